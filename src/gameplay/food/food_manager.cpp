/*
 * Fills the pool once with resting foods and a single bomb, then lends the foods out by flipping
 * their m_bIngUse flag. GetNewFood sets the flag and ReceiveFood clears it through
 * NewFood::Release, so the list itself never changes during play.
 */
#include "gameplay/food/food_manager.h"

#include <stdexcept>

#include "data/tables/item_tables.h"
#include "gameplay/food/charater_bomb.h"
#include "gameplay/food/new_food.h"

namespace skewer {

// Defined here because the list of FoodItemData needs the complete type to be destroyed, and the
// header only declares it.
FoodManager::~FoodManager() = default;

void FoodManager::ManagerInit() {
  m_bomb = Instantiate(m_BombPrefab, GetNode()).Get<CharaterBomb>();
  m_bomb->BombInit();
  while (std::ssize(newFoods) < m_iCreatCount) {
    NewFood& food = Instantiate(newFoodsPrefab, GetNode()).Get<NewFood>();
    food.InitFood();
    food.GetNode().SetActive(false);
    newFoods.emplace_back(food);
  }
}

void FoodManager::ManagerRelease() { throw std::logic_error("FoodManager::ManagerRelease is not implemented"); }

Ref<NewFood> FoodManager::GetNewFood() {
  // The first resting food wins. It is marked before it is returned, so two calls in a row cannot
  // hand out the same one.
  const auto resting = std::ranges::find(newFoods, false, &NewFood::m_bIngUse);
  if (resting == newFoods.end()) return nullptr;
  (*resting)->m_bIngUse = true;
  return *resting;
}

Ref<NewFood> FoodManager::GetNewFood(const FoodItemData& row) {
  const Ref<NewFood> food = GetNewFood();
  if (food) food->SetFoodItemData(row);
  return food;
}

NewFood& FoodManager::GetAmorFatiNewFood() {
  // Releasing the last food clears its flag, so the call below finds one to return as long as the
  // pool is not empty.
  if (std::ranges::all_of(newFoods, &NewFood::m_bIngUse)) ReceiveFood(*newFoods.back());
  return *GetNewFood();
}

void FoodManager::ReceiveFood(NewFood& food) {
  food.Release();
  food.GetNode().SetParent(GetNode());
  // The position is local, so it is set after the change of parent and puts the food on the pool's
  // own node.
  food.GetNode().SetPosition(Vec2(0));
}

void FoodManager::ReceiveFood(const std::vector<Ref<NewFood>>& foods) {
  for (const Ref<NewFood>& food : foods) {
    if (food) ReceiveFood(*food);
  }
}

}  // namespace skewer
