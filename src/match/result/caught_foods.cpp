/*
 * Shows the foods with the highest catch counts in a centred run of slots, revealing their icons
 * one by one.
 */
#include "match/result/caught_foods.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "platform/ui.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

constexpr float kFirstSeconds = 0.3f;
constexpr float kStepSeconds = 0.12f;

}  // namespace

void CaughtFoods::Show(const std::map<int, int>& catches) {
  const DataManager& tables = Game().DataManager();
  if (const StickItemData* stick = tables.GetStickData(Game().UserManager().m_UserInfoData.EquipStickItem->id)) {
    m_stick->sprite = Sprites::Get(stick->prefab_sprite_name);
  }
  m_emptyNote->SetActive(catches.empty());

  std::vector<std::pair<int, int>> mostFirst(catches.begin(), catches.end());
  // The sort is stable, so foods caught equally often stay in the map's order, by ascending id.
  std::ranges::stable_sort(mostFirst, std::greater(), &std::pair<int, int>::second);
  const std::size_t shown = std::min(mostFirst.size(), m_slots.size());
  // With 7 slots and 4 foods, (7 - 4) / 2 gives 1: slots 1 to 4 are used, and the odd free slot
  // falls at the end.
  const std::size_t firstSlot = (m_slots.size() - shown) / 2;
  for (std::size_t i = 0; i < shown; ++i) {
    const auto [foodId, count] = mostFirst[i];
    const Slot& slot = m_slots[firstSlot + i];
    slot.icon->sprite = IconSprite(tables.GetFoodData(foodId)->icon_name);
    slot.count->text = "x" + std::to_string(count);
    // The icons appear after 0.3, 0.42, 0.54 seconds and so on.
    After(kFirstSeconds + kStepSeconds * i, [icon = slot.icon] { icon->GetNode().SetActive(true); });
  }
}

}  // namespace skewer
