/*
 * Builds the widgets of the skill screens and wires them into the components that drive them. The
 * list card starts from the shared card and swaps its equip mark for a numbered tile, while the
 * slots are made from scratch and entered into the left panel's arrays by index. Child order
 * matters, since later children are drawn over earlier ones. The info popup and the slots'
 * overlays start hidden.
 */
#include "lobby/skills/skill_layout.h"

#include "lobby/cards/card_layout.h"
#include "lobby/inventory/inven_left.h"
#include "lobby/skills/skill_card.h"
#include "lobby/skills/skill_info_popup.h"
#include "lobby/skills/skill_slot.h"
#include "ui/common/punch.h"
#include "ui/common/scale_animations.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// A slot's number on a gold disc. It returns the label.
ui::Builder BuildNumber(ui::Builder parent, std::string number, const ui::Place& place) {
  // The gold disc is inset by 3, which leaves an ink rim. The label's -3 takes that inset back, so
  // the text gets the whole outer circle.
  const auto disc =
      parent.Image("Number", "circle", place, theme::kInk).Image("Disc", "circle", ui::Fill(3), theme::kGold);
  return disc.Label("Text", std::move(number), theme::kBody.Sized(21), ui::Fill(-3));
}

// Stacks the slot in layers: the plus and the empty text at the bottom, the skill's content over
// them, then the pick overlay, and the number last so that it stays readable on top. Index 0
// becomes SkillSlot1 with the number 1, but is entered in the arrays as 0.
void BuildSlot(ui::Builder column, UIInvenLeft& left, int index) {
  const std::string number = std::to_string(index + 1);
  const auto node = widgets::Tappable(column.Image("SkillSlot" + number, "well_paper", ui::Height(116)));
  auto& slot = node.Add<UICustomSlotSkill>();
  slot.m_Button = node;
  node.Image("Plus", "icon_plus", ui::At(ui::kLeft, Vec2(48), {32, 0}), theme::kWhite.WithAlpha(0.5f));
  widgets::Text(node, "Empty", "ui_skill_slot_empty", theme::kCaption, ui::Fill({106, 16, 24, 16}));

  // What describes the skill hangs under this one node, so SetupCardSlot() can hide it in one go
  // and uncover the plus and the text.
  const auto content = node.Child("Content").With<Punch>(1.08f);
  slot.m_ContentTR = content;
  slot.m_backgroundImage = content.Image("Frame", "item_1");
  const ui::Place picture = ui::At(ui::kLeft, Vec2(80), {16, 3});
  slot.m_iconImage = content.Image("Icon", "", picture);
  left.m_EquipSkillNumImages[index] = content.Image("Tile", "", picture);
  slot.m_ItemNameText =
      content.Label("Name", "", theme::kBody.Sized(22).Left().OneLine(), ui::Band(ui::kTop, 30, {106, 12, 42, 0}));
  slot.m_ratingText = content.Label("Rating", "", theme::kLabel, ui::At(ui::kTopRight, {32, 36}, {-8, -8}));
  slot.m_descText = content.Label("Description", "", theme::kBody.Sized(16).Left().Top(), ui::Fill({106, 43, 12, 14}));

  // It fills the slot, so while it shows it takes the taps in place of m_Button below.
  const auto overlay =
      widgets::Tappable(node.Image("SelectSlot" + number, "item_1", ui::Fill(), theme::kShade.WithAlpha(0.2f)));
  overlay.Image("Ring", "card_select", ui::Fill(-5));
  const auto plate = overlay.Image("Plate", "panel_paper", ui::Fill({102, 8, 8, 10}));
  slot.m_selectText =
      plate.Label("Label", "", theme::kHeading.Sized(26), ui::Fill({18, 0, 18, 6})).With<UILoopScaleCtrl>();
  slot.m_SelectSlotButton = overlay.Hidden();

  BuildNumber(node, number, ui::At(ui::kTopLeft, Vec2(36), {-8, 6}));
  left.m_EquipSkillCard[index] = slot;
}

}  // namespace

Node& BuildSkillCard(Node& parent) {
  const auto node = card_parts::ListCard<UICustomCardSkill>(parent);
  auto& card = node.Get<UICustomCardSkill>();
  card_parts::Stars(node, card);
  // In place of the tick it shows the skill's tile, under the number of its slot.
  const auto mark = node["Equip"].Put(ui::At(ui::kCentre, Vec2(78), {0, 19}));
  mark["Disc"].Hidden();
  mark.Get<ui::Image>().color = theme::kWhite;
  // Puts the mark next to the icon, so it is drawn over the icon but under the parts that follow.
  mark.GetNode().SetSiblingIndex(node["Icon"].GetNode().SiblingIndex() + 1);
  card.m_EquipText = BuildNumber(mark, "", ui::At(ui::kLeft, Vec2(36), {-24, -6}));
  return node.GetNode();
}

void BuildSkillSlots(ui::Builder panel, UIInvenLeft& left) {
  const auto area = panel.Child("EquipSkill", ui::Fill({24, 14, 24, 34}));
  left.m_EquipSkillTR = area;
  widgets::Text(area, "Heading", "ui_skill_slots_title", theme::kHeading.Sized(26).Left().OneLine(),
                ui::Band(ui::kTop, 52, {4, 0, 60, 0}));
  left.m_skillInfoButton =
      widgets::IconButton(area, "SkillInfoButton", "icon_info", theme::kInfo, ui::At(ui::kTopRight, {50, 52}));
  const auto column = area.Column("Slots", {.spacing = 12}, ui::Fill({0, 60, 0, 0}));
  for (int i = 0; i < UIInvenLeft::kSlotCount; ++i) BuildSlot(column, left, i);
}

ui::Builder BuildSkillInfoPopup(ui::Builder parent) {
  constexpr std::pair<const char*, const char*> kLines[] = {{"mode_skill", "ui_skill_info_match"},
                                                            {"menu_fridge", "ui_skill_info_equip"},
                                                            {"sign_clock", "ui_skill_info_cooldown"}};
  const auto popup = widgets::Popup(parent, "SkillInfoPopup", "ui_inventory_skills", {780, 470});
  const auto lines = popup.body.Column("Lines", {.spacing = 12});
  for (const auto& [picture, key] : kLines) {
    const auto line = lines.Image("Line", "well_paper", ui::Height(114));
    line.Image("Picture", picture, ui::At(ui::kLeft, Vec2(84), {18, 0}));
    widgets::Text(line, "Text", key, theme::kBody.Left(), ui::Fill({122, 8, 18, 8}));
  }
  // OnCreate() subscribes to closeButton, so the button has to be assigned before that runs.
  popup.root.Add<UISkillInfoPopup>().closeButton = widgets::CloseButton(popup.panel);
  return popup.root.Hidden();
}

}  // namespace skewer
