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
  std::ranges::stable_sort(mostFirst, std::greater(), &std::pair<int, int>::second);
  for (std::size_t i = 0; i < std::min(mostFirst.size(), m_slots.size()); ++i) {
    const auto [foodId, count] = mostFirst[i];
    m_slots[i].icon->sprite = IconSprite(tables.GetFoodData(foodId)->icon_name);
    m_slots[i].count->text = "x" + std::to_string(count);
    After(kFirstSeconds + kStepSeconds * i, [this, i] { m_slots[i].icon->GetNode().SetActive(true); });
  }
}

}  // namespace skewer
