#pragma once

#include <vector>

#include "framework/manager.h"
#include "platform/scene.h"

namespace skewer {

class CharaterBomb;
class NewFood;
struct FoodItemData;

// The pool of foods that both fields share, and the one bomb. Nothing is made or destroyed during a game.
class FoodManager final : public Component, public IManager {
 public:
  void ManagerInit() override;
  // A hook for a new game; foods come back by themselves.
  void ManagerReset() override {}
  void ManagerRelease() override;

  // Empty while every food is in use.
  Ref<NewFood> GetNewFood();
  Ref<NewFood> GetNewFood(const FoodItemData& row);
  // The fever never runs dry: if need be the last food is taken out of its flight.
  NewFood& GetAmorFatiNewFood();
  void ReceiveFood(NewFood& food);
  void ReceiveFood(const std::vector<Ref<NewFood>>& foods);

  CharaterBomb& Bomb() const { return *m_bomb; }

  Template newFoodsPrefab;
  Template m_BombPrefab;
  int m_iCreatCount = 30;

 protected:
  void OnStart() override { ManagerInit(); }

 private:
  std::vector<Ref<NewFood>> newFoods;
  Ref<CharaterBomb> m_bomb;
};

}  // namespace skewer
