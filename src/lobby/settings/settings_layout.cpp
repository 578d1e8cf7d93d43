/*
 * Builds the node trees of the settings popup and of the tooltip, and hands their parts to the
 * references of the components that work on them. BuildOptionPopup lays out a column of switches
 * beside a column with the account and buttons, and puts the outside links under the panel.
 * BuildToolTip makes a button that holds three bubbles round one movable anchor. Both return their
 * root hidden, so nothing shows until it is opened.
 */
#include "lobby/settings/settings_layout.h"

#include "lobby/settings/open_tool_tip.h"
#include "lobby/settings/option_popup.h"
#include "lobby/settings/option_toggle.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr float kRowHeight = 66;
constexpr float kRowGap = 12;
// The width at a switch's right that its label and note leave free when it has a note.
constexpr float kSwitchRoom = 104;

UIOptionToggle& BuildSwitch(ui::Builder list, const std::string& name, std::string_view icon,
                            std::string_view textKey) {
  const auto row = list.Image(name + "Row", "well_paper", ui::Height(kRowHeight));
  row.Image("Icon", icon, ui::At(ui::kLeft, Vec2(46), {12, 0}));
  const auto control = widgets::Switch(row, name, textKey, ui::Fill({68, 0, theme::kGap, 0}));
  // Added to the control itself, because UIOptionToggle takes the toggle from its own node when
  // m_toggle is unset. The two paths below must match the names that widgets::Switch gives its
  // parts.
  auto& toggle = control.Add<UIOptionToggle>();
  toggle.m_onTR = control["Track/On"];
  toggle.m_offTR = control["Track/Off"];
  return toggle;
}

// Under the label of a switch.
void BuildSwitchNote(UIOptionToggle& toggle, std::string_view textKey) {
  const ui::Builder control(toggle.GetNode());
  // In a row 66 high, the label spans 6 to 38 from the top and the note 37 to 59, so both fit.
  control["Label"].Put(ui::Band(ui::kTop, 32, {0, 6, kSwitchRoom, 0}));
  widgets::Text(control, "Note", textKey, theme::kFinePrint.Left().OneLine(),
                ui::Band(ui::kBottom, 22, {0, 0, kSwitchRoom, 7}));
}

// It takes whatever height the buttons below it leave.
void BuildAccount(ui::Builder column, OptionPopup& options) {
  // Three buttons and three gaps take 3 * 66 + 3 * 12 = 234 of the column's 300, which leaves 66
  // here.
  const auto account = column.Image("Account", "well_paper", ui::Fill());
  account.Image("Icon", "sign_account", ui::At(ui::kLeft, Vec2(46), {12, 0}));
  const auto lines = account.Column("Lines", {}, ui::Fill({68, 0, 12, 0}));
  widgets::Text(lines, "Caption", "ui_option_account", theme::kFinePrint.Left(), ui::Height(22));
  options.m_guestID = lines.Label("AccountId", "", theme::kBody.Sized(18).Left().OneLine().Verbatim(), ui::Height(28));
}

// Below the panel, which is whole without them.
void BuildLinks(ui::Builder panel, OptionPopup& options) {
  // The negative inset puts the foot of the 60 high row 76 below the panel's bottom edge, which
  // leaves a gap of 16 between them.
  const auto links = panel.Row("Links", {.spacing = theme::kGap}, ui::Band(ui::kBottom, 60, {0, 0, 0, -76}));
  const auto link = [&](std::string name, std::string_view icon, std::string_view textKey) {
    const theme::ButtonStyle quiet{theme::kCancel.sprite, theme::kCancel.text.Sized(22)};
    return widgets::PriceButton(links, std::move(name), icon, textKey, quiet, ui::Width(284));
  };
  options.m_homeBtn = link("HomeButton", "menu_notice", "ui_option_home");
  options.m_marketBtn = link("MarketButton", "menu_play", "ui_option_market");
  options.m_instaBtn = link("PhotoButton", "sign_share", "ui_option_photos");
}

ui::Builder BuildBubble(ui::Builder anchor, std::string name, Vec2 side) {
  // Points from the side that faces the anchor towards the bubble's centre. The bubble is moved 34
  // along it, off the point, and the tail 12 the other way, back towards the point.
  const Vec2 away = (ui::kCentre - side) * 2.0f;
  const auto bubble = anchor.Child(std::move(name), ui::At(side, {380, 120}, away * 34.0f)).With<widgets::PopIn>();
  // Turned by 45 degrees, the square shows a corner as the tail's tip. It shares the plate's
  // colour, so the two read as one shape.
  bubble.Image("Tail", "white", ui::At(side, Vec2(26), away * -12.0f), theme::kInk).Rotated(45);
  bubble.Image("Plate", "round_rect", ui::Fill(), theme::kInk);
  bubble.Label("Text", "", theme::kCaption.Colored(theme::kCream), ui::Fill(theme::kGap));
  return bubble.Hidden();
}

}  // namespace

ui::Builder BuildOptionPopup(ui::Builder parent) {
  const auto popup = widgets::Popup(parent, "OptionPopup", "ui_option_title", {940, 404});
  auto& options = popup.root.Add<OptionPopup>();
  // Room for four switches and the three gaps between them: 4 * 66 + 3 * 12 = 300.
  const auto columns = popup.body.Row("Columns", {.spacing = theme::kMargin},
                                      ui::Band(ui::kTop, 4 * kRowHeight + 3 * kRowGap, {0, 4, 0, 0}));
  const ui::StackOptions fromTop{.spacing = kRowGap, .align = ui::kTop};

  const auto switches = columns.Column("Switches", fromTop);
  options.m_bgmToggle = BuildSwitch(switches, "MusicSwitch", "sign_music", "ui_option_music");
  BuildSwitchNote(*options.m_bgmToggle, "ui_option_music_note");
  options.m_effectSoundToggle = BuildSwitch(switches, "SoundSwitch", "sign_sound", "ui_option_sound");
  options.m_vibrationToggle = BuildSwitch(switches, "VibrationSwitch", "sign_vibration", "ui_option_vibration");
  options.m_graphicToggle = BuildSwitch(switches, "GraphicSwitch", "star_on", "ui_option_graphic");

  const auto actions = columns.Column("Actions", fromTop);
  const auto action = [&](std::string name, std::string_view icon, std::string_view textKey, theme::ButtonStyle style) {
    style.text = style.text.Sized(24);
    return widgets::PriceButton(actions, std::move(name), icon, textKey, style, ui::Height(kRowHeight));
  };
  BuildAccount(actions, options);
  options.m_languageBtn = action("LanguageButton", "sign_language", "name_language", theme::kHighlight);
  options.m_purchaseRestoreBtn = action("RestoreButton", "menu_store", "ui_option_restore", theme::kInfo);
  options.m_linkBtn = action("LinkButton", "sign_gamepad", "ui_option_link", theme::kConfirm);

  BuildLinks(popup.panel, options);

  options.m_CloseBtn = widgets::CloseButton(popup.panel);
  return popup.root.Hidden();
}

ui::Builder BuildToolTip(ui::Builder parent) {
  // OpenToolTip subscribes to the button on its own node, so both must sit on this one.
  const auto screen = parent.Child("OpenToolTip").With<ui::Button>();
  auto& tip = screen.Add<OpenToolTip>();
  // It has no size, so that each bubble's offset counts from the very point the anchor is moved
  // to.
  const auto anchor = screen.Child("Anchor", ui::Sized(0, 0));
  tip.m_UIToolTipTR = anchor;
  // The side given is the bubble's own edge that faces the point: the bottom for the top bubble,
  // the right for the middle one.
  const auto top = BuildBubble(anchor, "TopBubble", ui::kBottom);
  const auto middle = BuildBubble(anchor, "MiddleBubble", ui::kRight);
  const auto bottom = BuildBubble(anchor, "BottomBubble", ui::kTop);
  tip.m_UIToolTipTop = top;
  tip.m_UITopText = top;
  tip.m_UIToolTipMiddle = middle;
  tip.m_UIMiddleText = middle;
  tip.m_UIToolTipBottom = bottom;
  tip.m_UIBottomText = bottom;
  return screen.Hidden();
}

}  // namespace skewer
