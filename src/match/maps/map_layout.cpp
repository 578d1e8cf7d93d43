/*
 * Builds the node trees of the map carousel, the map info popup and the medal, and hands their
 * parts to the components through public fields. One function builds the map card for both the
 * carousel's template and the popup's example. The card has an open and a locked face over a
 * shared title and picture, and the component shows one of them at a time. Some nodes are looked
 * up by name or path later, so renaming one means changing those strings too.
 */
#include "match/maps/map_layout.h"

#include "match/maps/map_card.h"
#include "match/maps/map_carousel.h"
#include "match/maps/map_info_popup.h"
#include "match/maps/match_medal.h"
#include "platform/animator.h"
#include "ui/common/language_text.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// Enlarged to 1.35, the card in the middle is 345.6 wide, 89.6 more than its place in the row.
const Vec2 kCardSize(256, 352);
// The card in the middle is enlarged into this gap.
constexpr float kCardGap = 66;
// Sets both the width of the scroll view and the padding at its ends, which have to agree.
constexpr float kCarouselWidth = 940;

// A band of the card, that far from its top.
ui::Place Line(float top, float height, float left = 16, float right = 16) {
  // On a card 256 wide, Line(45, 90, 17, 17) covers 45 to 135 from the top and is 222 wide.
  return ui::Band(ui::kTop, height, {left, top, right, 0});
}

// Shared by the picture's window and the locked face's shade, so that the shade covers just the
// picture.
const ui::Place kViewPlace = Line(45, 90, 17, 17);

// An icon and a number, centred together.
ui::Builder Amount(ui::Builder parent, std::string name, std::string_view icon, const ui::TextStyle& style,
                   const ui::Place& place) {
  const auto row = parent.Row(std::move(name), {.spacing = 3}, place);
  // The icon follows the text size: 16 gives a picture of 20 x 20.
  row.Image("Icon", icon, ui::Sized(style.size * 1.25f, style.size * 1.25f));
  return row.Label("ValueText", "", style.OneLine(), ui::Width(0)).With<ui::FitText>(ui::FitText::kWidth);
}

void BuildTrophy(ui::Builder open, UIMatchMapCard& card) {
  // The locked face puts its medal at the same place and size, so it does not jump when the map is
  // unlocked.
  const auto trophy = open.Child("Throphy", ui::At(ui::kTopLeft, Vec2(56), {14, -172}));
  card.m_LightImage = widgets::Sunburst(trophy, "LightImage", ui::Sized(104, 104));
  // One node is both the picture that rocks and the button that claims the prize.
  const auto medal = widgets::Tappable(trophy.Image("TrophyIcon", ""));
  card.m_MedalImage = medal;
  card.m_ThophyRewardBtn = medal;
  card.m_RedDotImage = widgets::RedDot(trophy, "RedDotImage").Put(ui::At(ui::kTopRight, Vec2(20), Vec2(2)));
  card.m_MedalCountText =
      trophy.Label("MedalCountText", "", theme::kTinyLabel.Sized(14).OneLine(), ui::At(ui::kBottom, {56, 20}, {8, -4}));

  const auto gauge = widgets::Gauge(open, "Gauge", "bar_gold", Line(176, 28, 78));
  card.m_MatchMapGrumeGaugeImage = gauge["Fill"];
  card.m_MatchMapGrumeGaugeText = gauge["Text"];

  // These replace the component's defaults: a swing between -12 and 12 takes 0.12 s, and a run of
  // six after a rest lasts about 0.7 s.
  card.m_fRotationZMin = -12;
  card.m_fRotationZMax = 12;
  card.m_fRotationTimeLength = 0.12f;
  card.m_iRotaionCycle = 5;
}

void BuildStakes(ui::Builder open, UIMatchMapCard& card) {
  const auto caption = theme::kFinePrint.Sized(14).OneLine();
  const auto value = theme::kBody.Sized(16);
  // The caption's 18 and the value's 24 add up to the height of 42 that both halves have.
  const ui::Place top = ui::Band(ui::kTop, 18), bottom = ui::Band(ui::kBottom, 24);

  const auto win = open.Child("RewardInfo", Line(234, 42, 16, 92));
  widgets::Text(win, "Caption", "map_victory", caption, top);
  // The win half reaches from 16 to 164, and its 148 are split into 84 for the gold and 64 for the
  // points. The loss half begins at 170, beyond the divider.
  const auto prizes = win.Row("Prizes", {}, bottom);
  card.m_GoldRewardText = Amount(prizes, "Gold", "coinB", value, ui::Width(84));
  card.m_WinGrumeValueText = Amount(prizes, "Gems", "coinA", value, ui::Width(64));

  open.Image("Divider", "white", ui::At(ui::kTopRight, {2, 36}, {-88, -238}), theme::kPaper);
  const auto loss = open.Child("LossInfo", Line(234, 42, 170, 12));
  widgets::Text(loss, "Caption", "map_defeat", caption, top);
  card.m_LoseGrumeValueText = Amount(loss, "Gems", "coinA", value.Colored(theme::kRed), bottom);
}

// A verb at the left and its price at the right.
ui::Builder PayButton(ui::Builder parent, std::string name, std::string_view textKey, std::string_view currency,
                      const theme::ButtonStyle& style) {
  const auto button = widgets::Button(parent, std::move(name), textKey, {style.sprite, theme::kSmallLabel.OneLine()},
                                      Line(280, 52, 18, 18));
  // The button is 220 wide. Its label leaves 108 free at the right, where the price goes.
  button["Label"].Put(ui::Fill({12, 2, 108, 9}));
  // The number's label is not returned, since callers need the button itself; they reach it as
  // "Value/ValueText".
  Amount(button, "Value", currency, theme::kSmallLabel.Sized(18), ui::Fill({108, 2, 8, 9}));
  return button;
}

void BuildOpenFace(ui::Builder root, UIMatchMapCard& card) {
  // Hidden at first, to match the component, which starts out locked until SetMatchMap looks up
  // the player's progress.
  const auto open = root.Child("UnLockPanel").Hidden();
  card.m_UnLockPanel = open;
  card.m_SignImage = open.Image("SignImage", "", ui::At(ui::kTop, {146, 86}, {0, -44}));
  card.m_InfoText = open.Label("DiscText", "", theme::kFinePrint.Sized(13), Line(139, 35));
  BuildTrophy(open, card);
  BuildStakes(open, card);
  const auto join = PayButton(open, "JoinButton", "map_join", "coinB", theme::kConfirm);
  card.m_JoinBtn = join;
  card.m_JoinGoldText = join["Value/ValueText"];
}

void BuildLockedFace(ui::Builder root, UIMatchMapCard& card) {
  const auto locked = root.Child("LockPanel");
  card.m_LockPanel = locked;
  locked.Image("Shade", "white", kViewPlace, theme::kShade).Image("Lock", "icon_lock", ui::Sized(60, 60));
  // Gets its sprite from SetMatchMap, together with the medal of the open face.
  card.m_lockedMedal = locked.Image("Medal", "", ui::At(ui::kTopLeft, Vec2(56), {14, -172}), theme::kDusk);
  widgets::Gauge(locked, "Gauge", "", Line(176, 28, 78));
  widgets::Text(locked, "Hint", "map_locked", theme::kFinePrint.Sized(13), Line(139, 35));
  card.m_lockedPrizeText = Amount(locked, "Prize", "coinB", theme::kBody.Sized(20), Line(250, 26));
  widgets::Text(locked, "Caption", "map_victory", theme::kFinePrint.Sized(14).OneLine(), Line(232, 18));
  const auto unlock = PayButton(locked, "LockBtn", "map_unlock", "coinA", theme::kInfo);
  card.m_UnLockBtn = unlock;
  card.m_NeedGrumePointText = unlock["Value/ValueText"];
}

ui::Builder BuildMapCard(ui::Builder parent) {
  const auto root = parent.Child("MapButton", ui::At(ui::kCentre, kCardSize));
  auto& card = root.Add<UIMatchMapCard>();
  // Lies behind the face and reaches 6 beyond it on all sides, so it shows as a rim round the
  // chosen card.
  card.m_SelectImage = root.Image("SelectImage", "card_select", ui::Fill(-6)).Hidden();
  root.Image("Face", "panel_cream");
  card.m_TitleText = root.Label("TitleText", "", theme::kHeading.Sized(22).OneLine(), Line(11, 30));
  // Leaves an edge of 4 round the picture: 41 to 139 from the top against 45 to 135.
  root.Image("Frame", "well_dark", Line(41, 98, 13, 13));
  card.m_view =
      root.Child("Window", kViewPlace).With<Mask>().Image("View", "", ui::At(ui::kCentre, {256, 144}, {0, 2}));
  BuildOpenFace(root, card);
  BuildLockedFace(root, card);
  // Belongs to the card and not to a face, so the prize can be read while the map is locked too.
  card.m_MedalRewardText = root.Label("MedalRewardText", "", theme::kBody.Sized(14).OneLine(), Line(205, 22, 78));

  auto& unlocking = root.Add<Animator>();
  // The track finds the sign by its path below the card, so it depends on the names that
  // BuildOpenFace gives.
  unlocking.AddState("Unlock",
                     {.tracks = {animate::Scale("UnLockPanel/SignImage", {{0, 0}, {0.3f, 1.3f}, {0.5f, 1}})}});
  // Left enabled, it would play before anything was unlocked; ShowUnlocked switches it on.
  unlocking.SetEnabled(false);
  card.m_Animator = unlocking;
  return root;
}

void BuildExplanation(ui::Builder column, std::string name, std::string_view icon, std::string_view textKey) {
  const auto row = column.Image(std::move(name), "panel_paper", ui::Fill());
  // The icon ends at 18 + 62 = 80, and the text starts at 94.
  row.Image("Icon", icon, ui::At(ui::kLeft, Vec2(62), {18, 3}));
  widgets::Text(row, "Text", textKey, theme::kBody.Sized(21).Left(), ui::Fill({94, 10, 18, 16}));
}

}  // namespace

ui::Builder BuildMapCarousel(ui::Builder parent) {
  const auto root = parent.Child("GameModeSubSelectPanel");
  auto& carousel = root.Add<UIGameModeSubSelectPanel>();

  // With this much room at both ends, the first and the last card can reach the middle.
  const float end = (kCarouselWidth - kCardSize.x) / 2;
  // The padding comes to (940 - 256) / 2 = 342 at either end.
  carousel.panel = widgets::ScrollRow(root, "Maps", {.spacing = kCardGap, .padding = {end, 0, end, 0}},
                                      ui::Sized(kCarouselWidth, 520));
  // The call above returns the row inside the scroll view, so the view itself is fetched by its
  // name.
  carousel.m_scrollView = root["Maps"];
  // Has no size because the carousel reads nothing but its position.
  carousel.center = root.Child("Center", ui::Sized(0, 0));
  // FillCards takes the UIMatchMapCard from the node returned here, so that has to be the card's
  // root.
  carousel.CardPrefabs = [](Node& row) -> Node& { return BuildMapCard(row).GetNode(); };

  carousel.m_backButton = widgets::IconButton(root, "MapsBackButton", "icon_back", theme::kInfo,
                                              ui::At(ui::kTopLeft, {68, 72}, {64, -theme::kSmallGap}));
  // A first text that SetUp replaces according to the game mode.
  carousel.m_modeText = widgets::Text(root, "Mode", "name_lobby_agility", theme::kTitle.Left().OneLine(),
                                      ui::At(ui::kTopLeft, {290, 56}, {148, -12}));
  return root;
}

ui::Builder BuildMapInfoPopup(ui::Builder parent) {
  const auto parts = widgets::Popup(parent, "MapInfoPopup", "map_info_title", {960, 570});
  auto& popup = parts.root.Hidden().Add<UIMapInfoPopup>();
  popup.m_CloseButton = widgets::CloseButton(parts.panel, "MapInfoCloseButton");

  const auto content = parts.body.Child("Content", ui::Band(ui::kLeft, 350));
  const auto example = BuildMapCard(content);
  // Enlarged, the card is 332.8 wide and still fits the 350 of its column.
  example.GetNode().SetScale(1.3f);
  popup.m_MatchMapCard = example;
  // The example is only there to be looked at.
  content.Child("Glass").With<ui::Blocker>();

  const auto notes = parts.body.Column("Notes", {.spacing = theme::kSmallGap}, ui::Fill({366, 10, 0, 8}));
  BuildExplanation(notes, "Fee", "coinB", "map_info_fee");
  BuildExplanation(notes, "Points", "coinA", "map_info_points");
  BuildExplanation(notes, "Medal", "medal_1", "map_info_medal");
  BuildExplanation(notes, "Unlock", "icon_lock", "map_info_unlock");
  return parts.root;
}

ui::Builder BuildMatchMedal(ui::Builder parent, const ui::Place& place) {
  const auto root = parent.Child("Medal", place);
  auto& medal = root.Add<UIMatchMedal>();
  const ui::Place picture = ui::Fill({0, 0, 0, 50});
  medal.m_iconImage = root.Image("Icon", "", picture);
  // Covers the icon with the same sprite in dark ink, which turns it into a shadow while the medal
  // is not owned.
  medal.m_nonHaveImage = root.Image("NonHave", "", picture, theme::kInk.WithAlpha(0.8f));
  const auto plate = root.Image("NamePlate", theme::kPlain.sprite, ui::Band(ui::kBottom, 52));
  medal.m_nameBGImage = plate;
  medal.m_nameInlayTR = plate.Image("Inlay", "round_rect", ui::Fill({4, 4, 4, 9}), theme::kCream);
  medal.m_nameText = plate.Label("Name", "", theme::kTinyLabel, ui::Fill({10, 5, 10, 10}));
  return root;
}

}  // namespace skewer
