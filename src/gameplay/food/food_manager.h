#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_types.h"
#include "framework/manager.h"
#include "platform/scene.h"

namespace skewer {

class CharaterBomb;
class Food;
class NewFood;
struct FoodItemData;
struct Sprite;

// The pool of foods that both fields share, and the one bomb. Nothing is made or destroyed during a game.
class FoodManager final : public Component, public IManager {
 public:
  ~FoodManager() override;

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

  // ---- The older sprite foods, in dormant/sprite_food

  // Makes `m_iCreateCnt` foods of that row, from the template that the row names. The pool keeps its own copy of the
  // row, which its foods point to.
  void AddFoodItem(const FoodItemData& row);
  // A whole volley of normal foods, or nothing at all.
  std::vector<Ref<Food>> GetFood();
  void ReceiveFood(Food& food);
  const Sprite* GetFoodSprite(std::string_view name) const;
  const std::vector<const Sprite*>& FoodFaces() const { return m_FoodFaces; }

  std::map<std::string, Template> foodsprefabs;
  std::vector<const Sprite*> m_FoodFaces;
  int m_iCreateCnt = 5;

 protected:
  void OnStart() override { ManagerInit(); }

 private:
  std::vector<Ref<NewFood>> newFoods;
  Ref<CharaterBomb> m_bomb;
  // All sprite foods, and the free ones in the order they go out.
  std::map<ERATING_TYPE, std::vector<Ref<Food>>> foods;
  std::map<ERATING_TYPE, std::vector<Ref<Food>>> m_QueueFoods;
  // A list, so that a row stays where it is when more are added.
  std::list<FoodItemData> m_ListFoodItem;
};

}  // namespace skewer
