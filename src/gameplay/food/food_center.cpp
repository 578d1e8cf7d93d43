/*
 * Turns the throw table and the food rows into volleys, and follows each launched food until the
 * pool has it back. The rating drawn from the current level's bands picks the list from which a
 * row is drawn, except in a match, where the whole throw list is used. Foods on the in-flight list
 * return through GiveBack, either from FoodUpdate or from the trigger, and their release event
 * takes them off the list. Rows have to be set before LevelUp, which tells the level's bands which
 * ratings have foods.
 */
#include "gameplay/food/food_center.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/dormant/sprite_food/food.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/food/charater_bomb.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/pacing/level_manager.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace skewer {
namespace {

FoodManager& Pool() { return InGameManager::Instance()->FoodManager(); }
AmorFati& Fever() { return InGameManager::Instance()->EventManager().AmorFatiEvent(); }
int DrawPercent() { return Random::Range(0, 100); }

}  // namespace

void FoodCenter::InitCenter() {
  // BuildBands appends to the table, so a second run would double every level. The flag is set
  // before anything else happens, which lets both OnStart and an outside caller come here.
  if (std::exchange(m_bInitalized, true)) return;
  DataManager& data = Game().DataManager();
  if (data.m_bIsLoadInGameData) {
    BuildBands();
  } else {
    data.OnInGameDataLoaded.Subscribe(this, &FoodCenter::BuildBands);
  }
}

void FoodCenter::BuildBands() {
  for (const FoodStageTableData& row : Game().DataManager().serializableFoodStageTableDatas.datas) {
    FoodStagedataAdd(StageFoodData(row));
  }
}

void FoodCenter::SetThrowItemData(const FoodItemData& row) {
  // The throw list keeps repeats, so a row set twice has two entries to be drawn from. The list of
  // its rating holds it once. The rows are kept by address and must outlive this component.
  m_ThrowFoodItemData.push_back(&row);
  if (row.item_rating == RT_NONE) return;
  auto& ofItsRating = m_LevelPerThrowFoodItemData.at(row.item_rating);
  if (std::ranges::count(ofItsRating, &row) == 0) ofItsRating.push_back(&row);
}

void FoodCenter::LevelUp(int level) {
  if (level < 0 || level >= std::ssize(m_LevelStageFoodData)) return;
  m_iLevel = level;
  // A snapshot of the ratings that have a row now. A rating that gets its first row later counts
  // as empty until LevelUp runs again.
  StageFoodData::PerRating<bool> hasFoods;
  std::ranges::transform(m_LevelPerThrowFoodItemData, hasFoods.begin(), [](auto& foods) { return !foods.empty(); });
  m_LevelStageFoodData[level].SetFoodData(hasFoods);
}

ERATING_TYPE FoodCenter::GetLevelPerIndest(int draw) const {
  // The index holds once the table has rows: m_iLevel starts at 0, LevelUp accepts only levels
  // inside the table, and the table never shrinks.
  return m_LevelStageFoodData.empty() ? RT_NORMAL : m_LevelStageFoodData[m_iLevel].RatingOf(draw);
}

const FoodItemData* FoodCenter::GetRandomInListFood() const {
  return m_ThrowFoodItemData.empty() ? nullptr : Random::Pick(m_ThrowFoodItemData);
}

std::vector<Ref<NewFood>> FoodCenter::GetFood() {
  std::vector<Ref<NewFood>> volley;
  while (volley.size() < kVolleySize) {
    const Ref<NewFood> food = GetFood(GetLevelPerIndest(DrawPercent()));
    // An empty list or an exhausted pool ends the whole volley. The foods already taken are marked
    // as in use, so they have to go back here or the pool would lose them. The pending effects
    // stay in store for the next try.
    if (!food) {
      for (const Ref<NewFood>& taken : volley) GiveBack(*taken);
      return {};
    }
    food->SetScaleMutiply(m_fMultiplyScale);
    food->SetRigelAlpha(m_fRigelAlpha);
    food->SetFakeSkin(m_strFakeSkinNames);
    volley.push_back(food);
  }
  ClearPendingEffects();
  return volley;
}

Ref<NewFood> FoodCenter::GetFood(ERATING_TYPE rating) {
  const bool match = InMatch();
  // A match ignores the rating, and returns below before a letter can be handed out.
  const auto& choice = match ? m_ThrowFoodItemData : m_LevelPerThrowFoodItemData[rating];
  if (choice.empty()) return nullptr;
  const Ref<NewFood> food = Pool().GetNewFood(*Random::Pick(choice));
  if (!food || match) return food;

  const LevelManager& level = InGameManager::Instance()->LevelManager();
  // The comparison is strict: at 30 percent a draw of 29 gives a letter and a draw of 30 does not,
  // and at 0 percent even a draw of 0 gives none.
  if (!level.m_bThrewBomb && level.CurrentAmorFatiPercent() > float(DrawPercent())) Fever().GetAmorFatiUnit(*food);
  return food;
}

Ref<NewFood> FoodCenter::GetAmorFatiFood() {
  // With a row in the list, the random draw below cannot be null. It is needed only for a food
  // that has never had a row.
  if (m_ThrowFoodItemData.empty()) return nullptr;
  NewFood& food = Pool().GetAmorFatiNewFood();
  // Giving it its last row again makes it forget how that flight ended.
  food.SetFoodItemData(food.m_CurFoodItemData ? *food.m_CurFoodItemData : *GetRandomInListFood());
  return food;
}

void FoodCenter::ClearPendingEffects() {
  m_fMultiplyScale = 1;
  m_fRigelAlpha = 1;
  m_strFakeSkinNames.clear();
}

void FoodCenter::GiveBack(NewFood& food) {
  // The letter goes first, because the pool's Release resets eAmorFati and the fever could no
  // longer be told which one came back.
  if (food.CarriesLetter()) Fever().ReleaseAmorFatiUnit(food.eAmorFati);
  Pool().ReceiveFood(food);
}

void FoodCenter::UsedNewFoodAdd(NewFood& food) {
  UsedNewFoods.emplace_back(food);
  // Release empties the event as it raises it, so this subscription lasts for one flight and each
  // launch has to add the food again.
  food.onReleased.Subscribe(this, [this, &food] { UsedNewFoodRemove(food); });
}

void FoodCenter::UsedNewFoodRemove(NewFood& food) { std::erase(UsedNewFoods, &food); }

void FoodCenter::FoodUpdate() {
  InGameManager& game = *InGameManager::Instance();
  if (game.GAME_STATE == GAME_STATE_PARTY) return;
  const Vec2 centre = GetNode().WorldPosition();
  // Backwards, because giving a food back takes it off the list.
  for (auto i = std::ssize(UsedNewFoods) - 1; i >= 0; --i) {
    NewFood& food = *UsedNewFoods[i];
    // The stage rectangle is measured from this node, hence the subtraction. Caught foods are left
    // alone wherever their stick carries them.
    if (food.m_bCatched || game.LocalStage().StageRect().Contains(food.GetNode().WorldPosition() - centre)) continue;
    GiveBack(food);
  }
}

void FoodCenter::AllFoodSetBlackHall(Node& hole, float radius, int /*deadLine*/) {
  // Emptying the list first means that FoodUpdate no longer tests these foods against the stage
  // while they spiral. When one is released later, UsedNewFoodRemove simply finds nothing to
  // erase.
  for (const Ref<NewFood>& food : std::exchange(UsedNewFoods, {})) {
    if (!food->m_bCatched) food->SetBlackHall(hole, radius, false);
  }
  SpriteFoodsSetBlackHall(hole, radius);
}

void FoodCenter::OnTriggerEnter(Collider& other) {
  const Node& fallen = other.GetNode();
  if (fallen.GetLayer() != Layer(kFoodLayer)) return;
  if (NewFood* food = fallen.Peek<NewFood>()) GiveBack(*food);
  if (CharaterBomb* bomb = fallen.Peek<CharaterBomb>()) bomb->BombRelease();
  if (const Ref<Food> older = fallen.FindAbove<Food>()) GiveBack(*older);
}

}  // namespace skewer
