/*
 * Builds the profile popup, the icon chooser and the nickname popup as trees of nodes, and links
 * the parts that change to their components. Labels whose text comes later start empty. The
 * profile popup is put together from small helpers: a titled section, a figure over its caption
 * and a row for a game mode. The three popups are returned hidden, to be shown by their
 * components.
 */
#include "lobby/profile/profile_layout.h"

#include "framework/language/localize.h"
#include "lobby/cards/card_layout.h"
#include "lobby/profile/badge_layout.h"
#include "lobby/profile/icon_popup.h"
#include "lobby/profile/nickname.h"
#include "lobby/profile/nickname_change_popup.h"
#include "lobby/profile/user_info_name.h"
#include "lobby/profile/user_info_popup.h"
#include "lobby/profile/user_info_records.h"
#include "match/maps/map_layout.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr float kSpacing = 12;

// A well with its title in the top left corner.
ui::Builder BuildSection(ui::Builder column, std::string name, std::string_view titleKey, const ui::Place& place) {
  // The title ends at 7 + 30 = 37, which is why the contents of most sections start at 38. Its
  // right inset of 56 leaves room for an info button, which takes 10 + 32 = 42.
  const auto section = column.Image(std::move(name), "well_paper", place);
  widgets::Text(section, "Title", titleKey, theme::kBody.Sized(22).Left().OneLine(),
                ui::Band(ui::kTop, 30, {16, 7, 56, 0}));
  return section;
}

// The handler keeps a reference to `profile`, so the button belongs inside that popup's own tree.
void BuildInfoButton(ui::Builder section, std::string name, UserInfoPopup& profile, std::string textKey) {
  const auto button =
      section.Image(std::move(name), "circle", ui::At(ui::kTopRight, Vec2(32), {-10, -8}), theme::kBlue);
  button.Image("Icon", "icon_info", ui::Fill(4));
  const Ref<Node> node = button;
  // The position and the translation are looked up at the tap, so the tip follows a moved button
  // and the current language.
  widgets::Tappable(button).Get<ui::Button>().onClick.Subscribe(
      &profile, [&profile, node, textKey] { profile.ShowToopTip(node->WorldPosition(), Localize(textKey)); });
}

// A number over its caption.
ui::Builder BuildFigure(ui::Builder row, std::string name, std::string_view captionKey) {
  // Returns the number's label rather than the column, so that callers can link it straight to a
  // member.
  const auto figure = row.Column(std::move(name));
  const auto value = figure.Label("Value", "", theme::kHeading.Sized(27).OneLine(), ui::Height(34));
  widgets::Text(figure, "Caption", captionKey, theme::kFinePrint.OneLine(), ui::Height(22));
  return value;
}

void BuildHeader(ui::Builder column, UserInfoPopup& profile) {
  const auto top = column.Image("Header", "well_paper", ui::Fill());
  auto& header = top.Add<UIUserInfoName>();
  profile.m_UIUserInfoName = header;

  // The icon ends at 14 + 112 = 126 from the left, and the name and level beside it start at 142.
  const auto icon = widgets::Tappable(BuildProfileIcon(top, "IconButton", ui::At(ui::kTopLeft, Vec2(112), {14, -14})));
  icon.Image("Edit", "sign_edit", ui::At(ui::kBottomRight, Vec2(40), {6, -2}));
  header.m_iconButton = icon;
  // This path is fixed by BuildProfileIcon and must change with it.
  header.m_iconImage = icon["Frame/Mask/IconImage"];

  const auto name = top.Child("Name", ui::Band(ui::kTop, 54, {142, 14, 14, 0}));
  // The right inset of 60 keeps a long name clear of the edit button, which is 52 wide.
  header.m_nicknameText =
      name.Label("Nickname", "", theme::kHeading.Left().OneLine().Verbatim(), ui::Fill({0, 0, 60, 0}));
  header.m_nickNameChangeButton =
      widgets::IconButton(name, "NicknameButton", "sign_edit", theme::kPlain, ui::At(ui::kRight, {52, 54}));

  const auto level = top.Row("Level", {.spacing = 4}, ui::Band(ui::kTop, 32, {142, 82, 14, 0}));
  widgets::Text(level, "Caption", "ui_profile_level_short", theme::kCaption.Left().OneLine(), ui::Width(36));
  header.m_levelText = level.Label("Number", "", theme::kBody.Left().OneLine(), ui::Width(36));
  const auto levelGauge = widgets::Gauge(level, "Gauge", "bar_green", ui::Fill());
  // The "Fill" child is the moving bar, while the gauge itself serves as the text on it. The rank
  // gauge below is linked in the same way.
  header.m_levelGaugeImage = levelGauge["Fill"];
  header.m_levelGaugeText = levelGauge;

  const auto rank = top.Child("Rank", ui::Band(ui::kBottom, 76, {14, 0, 14, 14}));
  header.m_rankIconImage = rank.Image("Icon", "", ui::At(ui::kLeft, Vec2(80), {16, 0}));
  profile.m_UIRankText = rank.Label("Name", "", theme::kBody.Left().OneLine(), ui::Band(ui::kTop, 34, {128, 2, 0, 0}));
  const auto rankGauge = widgets::Gauge(rank, "Gauge", "bar_gold", ui::Band(ui::kBottom, 32, {128, 0, 0, 4}));
  header.m_rankGaugeImage = rankGauge["Fill"];
  header.m_rankGaugeText = rankGauge;
}

void BuildMatchRecord(ui::Builder column, UserInfoPopup& profile) {
  const auto section = BuildSection(column, "Matches", "ui_profile_matches", ui::Height(108));
  const auto figures = section.Row("Figures", {}, ui::Fill({8, 38, 8, 8}));
  profile.m_UIWinInfoText = BuildFigure(figures, "Wins", "ui_profile_wins");
  profile.m_UILoseInfoText = BuildFigure(figures, "Losses", "ui_profile_losses");
  profile.m_UIOddsInfoText = BuildFigure(figures, "Ratio", "ui_profile_ratio");
}

void BuildEmojis(ui::Builder column, UserInfoPopup& profile) {
  const auto section = BuildSection(column, "Emojis", "name_emoji", ui::Height(124));
  // Three slots of 72 and two gaps of 12 make 240, so they end at 256 in a column 460 wide. The
  // button starts at 460 - 14 - 150 = 296, clear of them.
  const auto slots = section.Row("Slots", {.spacing = kSpacing, .align = ui::kLeft}, ui::Fill({16, 38, 16, 10}));
  for (int slot = 0; slot < 3; ++slot) {
    const auto ring = slots.Image("Slot", "circle", ui::Sized(72, 72), theme::kWood.WithAlpha(0.22f));
    // Added in slot order, so an index in m_Emojis is also the slot's number. Building twice for
    // one profile would append three more.
    profile.m_Emojis.push_back(ring.Image("Emoji", "", ui::Fill(4)));
  }
  profile.m_UIEmojiBtn =
      widgets::Button(section, "EmojiButton", "ui_profile_change", {theme::kInfo.sprite, theme::kSmallLabel},
                      ui::At(ui::kBottomRight, {150, 56}, {-14, 18}));
}

// Returns the row for its figures.
ui::Builder BuildMode(ui::Builder column, std::string name, std::string_view picture, std::string_view titleKey) {
  const auto mode = BuildSection(column, std::move(name), titleKey, ui::Fill());
  // Moves the title that BuildSection placed, to make room for the picture, which ends at 8 + 88 =
  // 96. The figures start there.
  mode["Title"].Put(ui::Band(ui::kTop, 28, {108, 6, 12, 0}));
  mode.Image("Picture", picture, ui::At(ui::kLeft, Vec2(88), {8, 0}));
  return mode.Row("Figures", {.spacing = 4}, ui::Fill({96, 32, 8, 6}));
}

// Takes the base type, so the agility and skill records can share it.
void BuildMatchFigures(ui::Builder figures, UIUserInfoMatchMode& mode) {
  mode.m_earnGoldCountText = BuildFigure(figures, "Gold", "name_gold");
  mode.m_maxComboCountText = BuildFigure(figures, "Combo", "ui_profile_best_combo");
  mode.m_victoryCountText = BuildFigure(figures, "Wins", "ui_profile_wins");
  mode.m_defeatCountText = BuildFigure(figures, "Losses", "ui_profile_losses");
}

void BuildModes(ui::Builder column, UserInfoPopup& profile) {
  const auto solo = BuildMode(column, "SoloRecord", "mode_solo", "name_lobby_solo");
  // The record's component sits on the row of figures, not on the section around it.
  auto& goldRush = solo.Add<UIUserInfoGoldRush>();
  goldRush.m_earnGoldCountText = BuildFigure(solo, "Gold", "name_gold");
  goldRush.m_maxComboCountText = BuildFigure(solo, "Combo", "ui_profile_best_combo");
  goldRush.m_maxStageCountText = BuildFigure(solo, "Stage", "ui_profile_best_level");
  // Keeps its figures in line with those of the match modes.
  solo.Child("Spare");
  profile.m_UIGoldRush = goldRush;

  const auto agility = BuildMode(column, "AgilityRecord", "mode_agility", "name_lobby_agility");
  profile.m_UIAgility = agility.Add<UIUserInfoAgility>();
  BuildMatchFigures(agility, *profile.m_UIAgility);

  const auto skill = BuildMode(column, "SkillRecord", "mode_skill", "name_lobby_skill");
  profile.m_UIMagicPower = skill.Add<UIUserInfoMagicPower>();
  BuildMatchFigures(skill, *profile.m_UIMagicPower);
}

void BuildMedals(ui::Builder column, UserInfoPopup& profile) {
  const auto section = BuildSection(column, "Medals", "ui_profile_medals", ui::Height(170));
  auto& medals = section.Add<UIUserInfoMatchMedal>();
  // The section's 170 less 38 above and 8 below leaves 124, enough for medals 122 high.
  medals.m_contentTR = widgets::ScrollRow(section, "List", {.spacing = theme::kSmallGap}, ui::Fill({12, 38, 12, 8}));
  // Stands in for a prefab: called with the list, it builds one more medal there and returns its
  // node.
  medals.m_matchMedalPrefab = [](Node& list) -> Node& { return BuildMatchMedal(list, ui::Sized(118, 122)).GetNode(); };
  BuildInfoButton(section, "MedalInfoButton", profile, "ui_profile_medals_tip");
  profile.m_UIMatchMedal = medals;
}

}  // namespace

ui::Builder BuildUserInfoPopup(ui::Builder parent) {
  const auto popup = widgets::Popup(parent, "UserInfoPopup", "ui_profile_title", {1180, kProfileHeight});
  auto& profile = popup.root.Add<UserInfoPopup>();
  const auto columns = popup.body.Row("Columns", {.spacing = theme::kGap});

  // The left column has a fixed width. In it the header fills the height that the match record and
  // the emojis leave.
  const auto left = columns.Column("Player", {.spacing = kSpacing}, ui::Width(460));
  BuildHeader(left, profile);
  BuildMatchRecord(left, profile);
  BuildEmojis(left, profile);

  const auto right = columns.Column("Records", {.spacing = kSpacing});
  // The three modes share the height left over by the medals, whose height is fixed.
  BuildModes(right, profile);
  BuildMedals(right, profile);

  profile.m_CloseBtn = widgets::CloseButton(popup.panel);
  return popup.root.Hidden();
}

ui::Builder BuildIconPopup(ui::Builder parent) {
  const auto popup = widgets::Popup(parent, "UIIconPopup", "ui_profile_icon_title", {920, kProfileHeight});
  auto& chooser = popup.root.Add<UIIconPopup>();
  // The 34 left free at the bottom holds the hint, which is 26 high.
  const auto well = popup.body.Image("Well", "well_paper", ui::Fill({0, 0, 0, 34}));
  chooser.m_IconListContentTR = widgets::ScrollGrid(
      well, "IconList", {.cell = Vec2(106), .spacing = Vec2(kSpacing), .padding = Insets::All(kSpacing)}, ui::Fill(4));
  // ScrollGrid returned the content, but revealing the current icon needs the scroll view, so that
  // is fetched by name.
  chooser.m_IconListTR = well["IconList"];
  // The builder function itself is the template from which the popup makes its cards.
  chooser.m_UIIconCardPref = BuildIconCard;
  widgets::Text(popup.body, "Hint", "ui_profile_icon_hint", theme::kCaption.OneLine(), ui::Band(ui::kBottom, 26));
  chooser.m_CloseButton = widgets::CloseButton(popup.panel);
  return popup.root.Hidden();
}

ui::Builder BuildNicknamePopup(ui::Builder parent) {
  const auto popup = widgets::Popup(parent, "NickNameChangePopup", "ui_nickname_title", {640, 340});
  // No members are linked here. The component looks up the field and both buttons by name when it
  // is first shown, so the names used below are part of its contract.
  popup.root.Add<NickNameChangePopup>();
  BuildNicknameEntry(popup.panel);
  widgets::CloseButton(popup.panel);
  return popup.root.Hidden();
}

// Everything is placed from the panel's bottom edge: the button from 38 to 108, the rule from 122
// to 186 and the field from 196 to 260. The panel must be at least 580 wide for the rule.
void BuildNicknameEntry(ui::Builder panel) {
  const auto field =
      widgets::InputField(panel, "InputField", "ui_nickname_placeholder", ui::At(ui::kBottom, {440, 64}, {0, 196}));
  // The limit holds back typing, but IsValid still has to check the length in its own units when
  // OK is pressed.
  field.Get<ui::InputField>().characterLimit = nickname::kLongest;
  // What the field itself takes, which is more than the service refuses.
  widgets::Text(panel, "Rule", "ui_nickname_rule", theme::kCaption, ui::At(ui::kBottom, {580, 64}, {0, 122}));
  widgets::Button(panel, "OkButton", "name_ok", theme::kConfirm, ui::At(ui::kBottom, {230, 70}, {0, 38}));
}

}  // namespace skewer
