/*
 * Builds the controls and popups of the screens out of plain nodes, images and labels. The buttons
 * share Face for their sprite and grey state, and Pressable for their feel; the scrolling lists
 * share Viewport, GrowingFrom and AsContent. Parts are wired to their control as they are made, so
 * the order inside a function matters wherever a later step looks up an earlier one. PopIn and
 * Spin animate in real time.
 */
#include "ui/common/widgets.h"

#include "base/curve.h"
#include "ui/common/button_effects.h"
#include "ui/common/language_text.h"

namespace skewer::widgets {
namespace {

// The dark lip at the foot of a button, which its content keeps clear of.
constexpr float kLip = 7;
constexpr float kRibbonHeight = 74;

// Gives a control the feel of being pressed. A wide one shrinks by a smaller share, so that its ends move no more.
Builder Pressable(Builder node) {
  // The size is read here, once, so the node must have its place before this. A button 230 wide
  // loses 9.2 at 0.96, and one 68 wide loses 6.8 at 0.9.
  node.Add<UIButtonScale>().m_buttonScale = Vec2(node.GetNode().Size().x > 120 ? 0.96f : 0.9f);
  return node.With<UIButton>();
}

// The common base of the buttons: the image is both the node that is tapped and the face whose
// sprite changes to grey. Callers add the icon and the label on top.
Builder Face(Builder parent, std::string name, const theme::ButtonStyle& style, const Place& place) {
  const Builder button = Tappable(parent.Image(std::move(name), style.sprite, place));
  auto& control = button.Get<ui::Button>();
  control.face = button;
  control.disabledSprite = Sprites::Get("button_grey");
  return button;
}

// A masked window that scrolls along one axis. It has no content until AsContent is called on a
// child of it.
Builder Viewport(Builder parent, std::string name, const Place& place, bool horizontal) {
  const Builder viewport = parent.Child(std::move(name), place).With<Mask>();
  auto& view = viewport.Add<ui::ScrollView>();
  view.horizontal = horizontal;
  view.vertical = !horizontal;
  return viewport;
}

Builder AsContent(Builder content) {
  // The view is looked up on the parent, so the content must be a direct child of its viewport.
  content.GetNode().Parent()->Get<ui::ScrollView>().content = content;
  return content;
}

// The band starts with no thickness and has its pivot on the given side, so that content fitted to
// its items grows away from that side and a list begins at its top or left.
Place GrowingFrom(Vec2 side) { return ui::Band(side, 0).Pivot(side); }

}  // namespace

Builder Text(Builder parent, std::string name, std::string_view textKey, const ui::TextStyle& style,
             const Place& place) {
  return parent.Label(std::move(name), "", style, place).With<UILanguageText>(textKey);
}

Builder Tappable(Builder node) { return Pressable(node.With<ui::Button>()); }

Builder Button(Builder parent, std::string name, std::string_view textKey, const theme::ButtonStyle& style,
               const Place& place) {
  const Builder button = Face(parent, std::move(name), style, place);
  // The foot has an inset of 4 + 7 = 11 against 4 at the top, which centres the caption on the
  // face above the lip.
  Text(button, "Label", textKey, style.text, ui::Fill({14, 4, 14, 4 + kLip}));
  return button;
}

Builder IconButton(Builder parent, std::string name, std::string_view icon, const theme::ButtonStyle& style,
                   const Place& place) {
  const Builder button = Face(parent, std::move(name), style, place);
  // The default size of 68 by 72 gives 9.52 on three sides and 14.52 at the foot. Taking the
  // shorter side keeps the icon from being squeezed on a long button.
  const float inset = std::min(button.GetNode().Size().x, button.GetNode().Size().y) * 0.14f;
  button.Image("Icon", icon, ui::Fill({inset, inset, inset, inset + kLip - 2}));
  return button;
}

Builder PriceButton(Builder parent, std::string name, std::string_view icon, std::string_view textKey,
                    const theme::ButtonStyle& style, const Place& place) {
  const Builder button = Face(parent, std::move(name), style, place);
  // At the default height of 70, 48 is cut to 44. The icon then ends at 12 + 44 = 56 and the label
  // starts at 60.
  const float iconSize = std::clamp(button.GetNode().Size().y - 22, 26.0f, 44.0f);
  button.Image("Icon", icon, ui::At(ui::kLeft, Vec2(iconSize), {12, kLip / 2}));
  Text(button, "Label", textKey, style.text.OneLine(), ui::Fill({iconSize + 16, 4, 12, 4 + kLip}));
  return button;
}

Builder MenuTile(Builder parent, std::string name, std::string_view icon, std::string_view textKey,
                 const Place& place) {
  const Builder tile = IconButton(parent, std::move(name), icon, theme::kPlain, place);
  // Wider than the default tile of 88, so the caption stands out by 24 at both sides and by 18
  // below; it must stay on one line to fit its height.
  Text(tile, "Label", textKey, theme::kSmallLabel.OneLine(), ui::At(ui::kBottom, {136, 28}, {0, -18}));
  return tile;
}

Builder Switch(Builder parent, std::string name, std::string_view textKey, const Place& place) {
  const Vec2 trackSize(96, 44);
  const Builder row = parent.Child(std::move(name), place);
  auto& toggle = row.Add<ui::Toggle>();
  // The label stops 96 + 8 = 104 short of the right end, where the track begins after a small gap.
  Text(row, "Label", textKey, theme::kBody.Left(), ui::Fill({0, 0, trackSize.x + theme::kSmallGap, 0}));

  const Builder track = row.Image("Track", "well_dark", ui::At(ui::kRight, trackSize));
  // The toggle belongs to the whole row, but the contents given to the UIButton are the track
  // alone.
  row.Add<UIButton>().m_contentsTR = track;
  const Builder off = track.Child("Off");
  // The knob is 48 on a track 44 high and stands 2 beyond its end. Both states have a knob of
  // their own, so switching swaps the graphics and moves nothing.
  off.Image("Knob", "knob", ui::At(ui::kLeft, Vec2(48), {-2, 0}));
  const Builder on = track.Child("On");
  on.Image("Fill", "bar_green", ui::Fill(4));
  on.Image("Knob", "knob", ui::At(ui::kRight, Vec2(48), {2, 0}));
  toggle.offGraphic = off;
  toggle.onGraphic = on;
  return row;
}

Builder TabRow(Builder parent, std::string name, const Place& place) {
  return parent.Row(std::move(name), {.spacing = theme::kSmallGap}, place).With<ui::ToggleGroup>();
}

Builder Tab(Builder parent, std::string name, std::string_view textKey, const Place& place) {
  const Builder tab = parent.Child(std::move(name), place);
  auto& toggle = tab.Add<ui::Toggle>();
  // A tab carries two complete faces, since sprite and lettering differ between the states. A
  // change to one label must be made to the other as well.
  const auto look = [&](std::string state, const theme::ButtonStyle& style) {
    const Builder face = tab.Image(std::move(state), style.sprite);
    Text(face, "Label", textKey, style.text.Sized(24), ui::Fill({12, 4, 12, 4 + kLip}));
    return face;
  };
  toggle.offGraphic = look("Off", theme::kCancel);
  toggle.onGraphic = look("On", theme::kHighlight);

  // A tab needs a toggle group on its parent or above, such as the one TabRow adds; the result is
  // used without a check.
  ui::ToggleGroup& group = *parent.GetNode().FindAbove<ui::ToggleGroup>();
  toggle.SetGroup(group);
  // The tab joins the group first and so counts itself: a size of 1 means that it is the first. It
  // is set silently, so that building a screen does not act like a player's choice.
  toggle.SetOnSilently(group.Toggles().size() == 1);
  // Pressable and not Tappable, because the toggle already takes the tap and needs no ui::Button
  // beside it.
  return Pressable(tab);
}

Builder InputField(Builder parent, std::string name, std::string_view placeholderKey, const Place& place) {
  const Builder box = parent.Image(std::move(name), "field", place);
  auto& field = box.Add<ui::InputField>();
  // Text, placeholder and caret all lie inside this mask, so that a long entry is cut at the
  // field's border.
  const Builder area = box.Child("Area", ui::Fill({18, 4, 18, 4})).With<Mask>();
  field.placeholder = Text(area, "Placeholder", placeholderKey,
                           theme::kBody.Colored(theme::kWood.WithAlpha(0.6f)).Left().OneLine(), ui::Fill({4, 0, 0, 0}));
  field.label = area.Label("Text", "", theme::kBody.Sized(26), ui::At(ui::kLeft, Vec2(0)));
  field.caret = area.Image("Caret", "white", ui::At(ui::kLeft, {2, 32}).Pivot(ui::kLeft), theme::kInk);
  return box;
}

Builder Gauge(Builder parent, std::string name, std::string_view bar, const Place& place) {
  const Builder gauge = parent.Image(std::move(name), "well_dark", place);
  gauge.Image("Fill", bar, ui::Fill(4));
  // The default height of 32 gives 19.84. Bars lower than about 23 keep 14, and those higher than
  // about 39 stay at 24.
  const float textSize = std::clamp(gauge.GetNode().Size().y * 0.62f, 14.0f, 24.0f);
  gauge.Label("Text", "", theme::Outlined(textSize).OneLine(), ui::Fill({8, 0, 8, 0}));
  return gauge;
}

Builder ScrollColumn(Builder parent, std::string name, ui::StackOptions options, const Place& place) {
  // Set whatever the caller chose, because the content starts with no height and has to grow with
  // its items for the view to scroll. The options are a copy, so the caller's stay as they were.
  options.fitContent = true;
  return AsContent(Viewport(parent, std::move(name), place, false).Column("Content", options, GrowingFrom(ui::kTop)));
}

Builder ScrollRow(Builder parent, std::string name, ui::StackOptions options, const Place& place) {
  options.fitContent = true;
  return AsContent(Viewport(parent, std::move(name), place, true).Row("Content", options, GrowingFrom(ui::kLeft)));
}

Builder ScrollGrid(Builder parent, std::string name, ui::GridOptions options, const Place& place) {
  options.fitContent = true;
  return AsContent(Viewport(parent, std::move(name), place, false).Grid("Content", options, GrowingFrom(ui::kTop)));
}

Builder Backdrop(Builder parent, std::string name) {
  return parent.Image(std::move(name), "white", ui::Fill(), theme::kBackdrop).With<ui::Blocker>();
}

PopupParts Popup(Builder parent, std::string name, std::string_view titleKey, Vec2 size) {
  const Builder root = Backdrop(parent, std::move(name));
  // A little below the middle, because the ribbon stands out above it.
  const Builder panel = root.Image("Panel", "panel_cream", ui::At(ui::kCentre, size, {0, -12})).With<PopIn>();
  // The ribbon is 74 high and raised by 28, so 46 of it hang into the panel. The inset of 56
  // leaves 10 free below it.
  const Builder body = panel.Child("Body", ui::Fill({28, 56, 28, 34}));
  // A panel 600 wide gets a ribbon of 450. Panels under 410 keep 260, and those over 630 keep 480.
  const float ribbonWidth = std::clamp(size.x - 150, 260.0f, 480.0f);
  const Builder ribbon = panel.Image("Ribbon", "ribbon", ui::At(ui::kTop, {ribbonWidth, kRibbonHeight}, {0, 28}));
  const Builder title = Text(ribbon, "Title", titleKey, theme::kTitle.Sized(30).OneLine(), ui::Fill({44, 2, 44, 20}));
  return {root, panel, title, body};
}

Builder CloseButton(Builder panel, std::string name) {
  return IconButton(panel, std::move(name), "icon_close", theme::kDanger, ui::At(ui::kTopRight, {62, 66}, {14, 18}));
}

Builder RedDot(Builder parent, std::string name) {
  // Without IgnoreLayout, a dot in a row or column would take up a slot and push the other items
  // aside.
  return parent.Image(std::move(name), "red_dot", ui::At(ui::kTopRight, Vec2(28), Vec2(6))).With<ui::IgnoreLayout>();
}

Builder Spinner(Builder parent, std::string name, const Place& place) {
  // One turn in 1.2 seconds; the sunburst's 18 degrees a second take 20.
  return parent.Image(std::move(name), "spinner", place).With<Spin>(-300.0f);
}

Builder Sunburst(Builder parent, std::string name, const Place& place, Color color) {
  return parent.Image(std::move(name), "rays", place, color).With<Spin>(-18.0f);
}

Builder EmptyNote(Builder parent, std::string name, std::string_view icon, std::string_view textKey) {
  const Builder note = parent.Column(std::move(name), {.spacing = theme::kSmallGap}, ui::Fill(theme::kMargin));
  note.Image("Icon", icon, ui::Sized(96, 96));
  Text(note, "Label", textKey, theme::kBody.Colored(theme::kWood), ui::Height(64));
  return note;
}

void PopIn::OnEnable() { RestartRoutine(Play(), "PopIn"); }

Routine PopIn::Play() {
  static const Curve kScale{{0, 0.78f}, {0.12f, 1.04f}, {0.2f, 1}};
  for (float seconds = 0; seconds < kScale.Length(); seconds += Time::RealDelta()) {
    GetNode().SetScale(kScale.Evaluate(seconds));
    co_await NextFrame();
  }
  // The loop ends once the time reaches 0.2, and the last frame drawn may fall short of that, so
  // the exact scale is set here.
  GetNode().SetScale(1);
}

}  // namespace skewer::widgets
