/*
 * Builds the inventory's nodes and connects them to the components that fill them later.
 * BuildInvenPopup is the entry: it makes the left panel with the equipped item and the skill
 * slots, the right panel with two lists under a row of tabs, and the book button. Nothing here
 * reads the player's records; the components do so when the popup is shown. BuildStatGauges also
 * stands on its own, for any screen that needs the same gauges, with or without gains.
 */
#include "lobby/inventory/inventory_layout.h"

#include "lobby/cards/card_layout.h"
#include "lobby/cards/item_card.h"
#include "lobby/inventory/action_panel.h"
#include "lobby/inventory/base_gauge.h"
#include "lobby/inventory/inven_popup.h"
#include "lobby/inventory/item_view.h"
#include "lobby/inventory/stat_gauges.h"
#include "lobby/skills/skill_layout.h"
#include "lobby/skills/skill_view.h"
#include "ui/common/punch.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// Both panels are measured from this: the left one is this wide, and the right one begins a gap
// further on.
constexpr float kLeftWidth = 396;
// The book button has this height too, so that it lines up with the tabs.
constexpr float kTabHeight = 60;

// Makes one row of caption, bar and, if asked for, gain, and returns it with its BaseGauge
// attached.
ui::Builder BuildStat(ui::Builder group, std::string name, std::string_view captionKey, bool gains) {
  constexpr float kCaptionWidth = 132, kGainWidth = 74;
  const auto row = group.Child(std::move(name), ui::Height(36));
  widgets::Text(row, "Caption", captionKey, theme::kCaption.Left().OneLine(), ui::Band(ui::kLeft, kCaptionWidth - 6));
  // The bar gives up 132 on the left for the caption, and 74 on the right only if there is a gain.
  // The texts are 6 and 4 narrower than their columns, 126 and 70, which keeps them off the bar.
  const auto bar = widgets::Gauge(row, "Gauge", "bar_blue", ui::Fill({kCaptionWidth, 0, gains ? kGainWidth : 0, 0}));
  auto& gauge = row.Add<BaseGauge>();
  gauge.m_gaugeImage = bar["Fill"];
  gauge.m_gaugeText = bar["Text"];
  // Without this label m_gainText stays empty, and SetGain then does nothing.
  if (gains) {
    gauge.m_gainText =
        row.Label("Gain", "", theme::kBody.Sized(22).Colored(Lerp(theme::kGreen, theme::kInk, 0.4f)).Right().OneLine(),
                  ui::Band(ui::kRight, kGainWidth - 4));
  }
  return row;
}

void BuildEquippedItem(ui::Builder panel, UIInvenLeft& left) {
  const auto area = panel.Child("EquipItem", ui::Fill({26, 0, 26, 40}));
  left.m_EquipItemTR = area;
  // The Punch added here is the one that PopEquippedCard plays.
  left.m_EquipItemCard = BuildShowcaseCard(area, ui::kTop, {0, -146}, 1.4f).With<Punch>(1.18f);
  left.m_descText = area.Label("Description", "", theme::kBody.Sized(20), ui::Band(ui::kTop, 80, {0, 272, 0, 0}));
  left.m_stats = BuildStatGauges(area, ui::Band(ui::kBottom, 84), false);
}

ui::Builder BuildLeftPanel(ui::Builder popup) {
  const auto panel = popup.Image("EquipStatus", "panel_cream", ui::Band(ui::kLeft, kLeftWidth));
  auto& left = panel.Add<UIInvenLeft>();
  // Both areas go into the same panel, and UIInvenLeft shows one and hides the other.
  BuildEquippedItem(panel, left);
  BuildSkillSlots(panel, left);
  return panel;
}

// Over the picture, so that the card's name and count stay in sight; a tap on them is the card's second tap.
ui::Builder BuildActionPanel(ui::Builder list, EITEM_TYPE kind) {
  // As large as a card, so that it covers the card exactly once CardList has moved it there.
  const auto panel = list.Child("ActionPanel", ui::At(ui::kCentre, kCardSize)).With<widgets::PopIn>();
  auto& actions = panel.Add<UIItemActionButtonPanel>();
  actions.m_ItemType = kind;
  const auto button = [&](std::string name, std::string_view key, const theme::ButtonStyle& style, float y) {
    // The buttons are 42 high and their centres, at 47 and 1, are 46 apart, which leaves 4 between
    // them. They are 4 wider than the card.
    return widgets::Button(panel, std::move(name), key, {style.sprite, theme::kSmallLabel.OneLine()},
                           ui::At(ui::kCentre, {kCardSize.x + 4, 42}, {0, y}));
  };
  actions.m_EquipBtn = button("EquipButton", "name_equip", theme::kConfirm, 47);
  actions.m_UpGradeBtn = button("UpGradeButton", "name_upgrade", theme::kInfo, 1);
  // Stays hidden until CardList::PointAt puts it over a card.
  return panel.Hidden();
}

// Serves both lists: View needs the three members set below, which UIItemView and UISkillView
// share through CardList.
template <typename View>
View& BuildList(ui::Builder panel, std::string name, EITEM_TYPE kind, Template card) {
  const auto content = widgets::ScrollGrid(
      panel, name, {.cell = kCardSize, .spacing = {12, 14}, .columns = 5, .padding = {0, 14, 0, 16}},
      ui::Fill({6, 12, 6, 22}));
  // ScrollGrid returns the content, but the view belongs on the scroll view's node, where PointAt
  // looks for the ScrollView.
  const auto list = panel[name];
  auto& view = list.Add<View>();
  view.m_ContentTR = content;
  view.m_SlotPrefabs = std::move(card);
  // A child of the list and not of the content, or the grid would lay it out as one more card.
  // That is why it has to follow its card when the list scrolls.
  view.m_EquipRect = BuildActionPanel(list, kind);
  return view;
}

// The tabs are placed one by one, because the chosen one changes its place among its siblings.
void BuildTabs(ui::Builder panel) {
  constexpr float kWidth = 146;
  // The order matters: UIInvenRight takes a tab's position here as its index, which is the
  // EITEM_TYPE for the first three and kSkillTab for the last.
  constexpr std::pair<const char*, const char*> kTabs[] = {{"StickTab", "ui_inventory_sticks"},
                                                           {"AccTab", "ui_inventory_charms"},
                                                           {"GasTab", "name_gas"},
                                                           {"SkillTab", "ui_inventory_skills"}};
  const auto menu = panel.Child("MainMenu", ui::Band(ui::kTop, kTabHeight)).With<ui::ToggleGroup>();
  float x = 22;
  for (const auto& [name, key] : kTabs) {
    const auto tab = widgets::Tab(menu, name, key, ui::At(ui::kLeft, {kWidth, kTabHeight}, {x, 0}));
    widgets::RedDot(tab);
    tab.Add<UIInvenMenuToggle>().m_toggle = tab;
    // The first tab starts at 22, the second at 22 + 146 = 168 plus the small gap.
    x += kWidth + theme::kSmallGap;
  }
}

ui::Builder BuildRightPanel(ui::Builder popup) {
  const auto panel = popup.Child("EquipmentPanel", ui::Fill({kLeftWidth + theme::kGap, 0, 0, 0}));
  auto& right = panel.Add<UIInvenRight>();
  // Starts at 60 - 12 = 48, so the tabs overlap its upper edge by 12.
  const auto shelf = panel.Image("Shelf", "panel_cream", ui::Fill({0, kTabHeight - 12, 0, 0}));
  // The template makes one card under the given parent and returns its node; CardList calls it for
  // each card of a batch.
  right.m_UiItemView = BuildList<UIItemView>(shelf, "ItemView", IT_STICK, [](Node& parent) -> Node& {
    return card_parts::ListCard<UICustomCardItem>(parent).GetNode();
  });
  right.m_UiSkillView = BuildList<UISkillView>(shelf, "SkillView", IT_SKILL, BuildSkillCard);
  // Built after the shelf, so that the tabs lie in front of it where the two overlap.
  BuildTabs(panel);
  return panel;
}

}  // namespace

// Builds the gauges for all four kinds and hands StatGauges the node of each group, so that a
// group can be shown or hidden as a whole.
ui::Builder BuildStatGauges(ui::Builder parent, const ui::Place& place, bool gains) {
  const auto node = parent.Child("Stats", place);
  auto& stats = node.Add<StatGauges>();
  // A group holds at most two rows of 36. In the 84 that the left panel gives them, 12 remain for
  // the gap between.
  const auto group = [&](std::string name) { return node.Column(std::move(name), {.spacing = theme::kSmallGap}); };

  const auto stick = group("Stick");
  stats.m_stickTR = stick;
  stats.m_accGauge = BuildStat(stick, "Accuracy", "ui_stat_accuracy", gains);
  stats.m_speedGauge = BuildStat(stick, "Speed", "name_matching_speed", gains);

  const auto charm = group("Acc");
  stats.m_accTR = charm;
  stats.m_scoreGauge = BuildStat(charm, "Score", "ui_stat_score", gains);
  stats.m_comboGauge = BuildStat(charm, "Combo", "ui_stat_combo", gains);

  const auto gas = group("Gas");
  stats.m_gasTR = gas;
  stats.m_amorPartyGauge = BuildStat(gas, "Fever", "ui_stat_fever", gains);
  stats.m_5TimeGauge = BuildStat(gas, "Party", "ui_stat_party", gains);

  const auto skill = group("Skill");
  stats.m_skillTR = skill;
  stats.m_skillCollTimeGauge = BuildStat(skill, "CoolTime", "ui_stat_cooldown", gains);
  return node;
}

ui::Builder BuildInvenPopup(ui::Builder room) {
  const auto popup = room.Child("InvenPopup", ui::Fill({36, 6, 36, 10}));
  auto& inventory = popup.Add<UIInvenPopup>();
  inventory.m_invenLeft = BuildLeftPanel(popup);
  inventory.m_invenRight = BuildRightPanel(popup);

  // A child of the popup and not of the tab menu, so the search for tabs never meets it. It is
  // built last, to lie in front of the right panel.
  const auto book = widgets::PriceButton(popup, "BookButton", "menu_book", "ui_inventory_book",
                                         {theme::kInfo.sprite, theme::kSmallLabel},
                                         ui::At(ui::kTopRight, {140, kTabHeight}, {-16, 0}));
  widgets::RedDot(book);
  inventory.BookBtn = book;
  return popup;
}

}  // namespace skewer
