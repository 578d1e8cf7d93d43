#pragma once

#include <string>
#include <vector>

#include "gameplay/food/stage_food_data.h"
#include "platform/scene.h"

namespace skewer {

class Food;
class NewFood;
struct FoodItemData;

// Chooses the foods that a field throws, and keeps track of those in flight. Whatever falls into the trigger area on
// its node has left the field.
class FoodCenter final : public Component {
 public:
  void InitCenter();
  void SetThrowItemData(const FoodItemData& row);
  void FoodStagedataAdd(StageFoodData bands) { m_LevelStageFoodData.push_back(bands); }
  // A level outside the table is ignored.
  void LevelUp(int level);

  // A whole volley, or nothing at all.
  std::vector<Ref<NewFood>> GetFood();
  Ref<NewFood> GetAmorFatiFood();
  // Null while the throw list is empty.
  const FoodItemData* GetRandomInListFood() const;
  // Returns a food that was not caught to the pool, and its letter to the fever.
  void GiveBack(NewFood& food);

  // A food is listed from its launch until it goes back to the pool, so also while it rides a stick.
  void UsedNewFoodAdd(NewFood& food);
  void UsedNewFoodRemove(NewFood& food);
  bool IsUsedFoodEmpty() const { return UsedNewFoods.empty(); }
  const std::vector<Ref<NewFood>>& FoodsInFlight() const { return UsedNewFoods; }
  void FoodUpdate();
  void AllFoodSetBlackHall(Node& hole, float radius, int deadLine = 0);

  // What skills have in store for the next volley.
  void SetOnceSizeMultiply(int /*count*/, float scale) { m_fMultiplyScale = scale; }
  void ClearPendingEffects();
  float m_fMultiplyScale = 1;
  float m_fRigelAlpha = 1;
  std::vector<std::string> m_strFakeSkinNames;

  // The same for the older sprite foods, in dormant/sprite_food.
  void UsedFoodAdd(Food& food);
  void UsedFoodRemove(Food& food);
  void GiveBack(Food& food);

  void OnTriggerEnter(Collider& other) override;

 protected:
  void OnStart() override { InitCenter(); }

 private:
  void BuildBands();
  void SpriteFoodsSetBlackHall(Node& hole, float radius);
  ERATING_TYPE GetLevelPerIndest(int draw) const;
  Ref<NewFood> GetFood(ERATING_TYPE rating);

  std::vector<StageFoodData> m_LevelStageFoodData;
  int m_iLevel = 0;
  std::vector<Ref<NewFood>> UsedNewFoods;
  std::vector<Ref<Food>> UsedFoods;
  StageFoodData::PerRating<std::vector<const FoodItemData*>> m_LevelPerThrowFoodItemData;
  std::vector<const FoodItemData*> m_ThrowFoodItemData;
  bool m_bInitalized = false;
};

}  // namespace skewer
