// What the pool, the chooser, the stick and the fever do with sprite foods. No shipped scene makes any, so it is kept
// apart from their own files.

#include "data/tables/item_tables.h"
#include "gameplay/dormant/sprite_food/food.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/hud/multiple_event_ui.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/stick/stick.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace skewer {
namespace {

// Each swap mixes the older half of the list with the newer.
void MixHalves(std::vector<Ref<Food>>& foods) {
  // With five foods the split is at 2, so each swap exchanges index 0 or 1 with one of 2 to 4. An
  // empty list makes no swaps.
  const int count = static_cast<int>(foods.size());
  for (int swaps = 0; swaps < count; ++swaps) {
    const int older = Random::Range(0, count / 2);
    std::swap(foods[older], foods[Random::Range(count / 2, count)]);
  }
}

}  // namespace

// Registers an item and fills the pool with m_iCreateCnt foods of it. A row whose prefab name is
// unknown is still listed and its dance skin still registered, but it gets no foods.
void FoodManager::AddFoodItem(const FoodItemData& given) {
  const FoodItemData& row = m_ListFoodItem.emplace_back(given);
  InGameManager::Instance()->UI().InGame().MultipleEvent().AddFiveTimeRigelSkinName(row.dance_skin_name);
  const auto prefab = foodsprefabs.find(row.prefab_name);
  if (prefab == foodsprefabs.end()) return;

  std::vector<Ref<Food>>& ofItsRating = foods[row.item_rating];
  for (int i = 0; i < m_iCreateCnt; ++i) {
    Food& food = Instantiate(prefab->second, GetNode()).Get<Food>();
    // FoodStart comes first as the one-time setup, and Init last because it prepares a flight. The
    // food is given the row kept in the list, not the caller's.
    food.FoodStart();
    food.SetFoodItem(row);
    food.Init();
    food.GetNode().SetActive(false);
    ofItsRating.emplace_back(food);
  }
  MixHalves(ofItsRating);
  std::vector<Ref<Food>>& queue = m_QueueFoods[row.item_rating];
  // The queue is rebuilt from every food of this rating, so the new ones are mixed in with those
  // already waiting. Foods in use are taken out again, since ReceiveFood will queue them when they
  // return and they would otherwise stand in it twice.
  queue = ofItsRating;
  std::erase_if(queue, [](const Ref<Food>& food) { return food->IsUsing; });
}

// Takes a whole volley from the front of the normal rating's queue or nothing: with fewer than
// kVolleySize waiting, the result is empty and the queue is unchanged. Setting IsUsing is what
// lets ReceiveFood accept the foods later.
std::vector<Ref<Food>> FoodManager::GetFood() {
  std::vector<Ref<Food>>& queue = m_QueueFoods[RT_NORMAL];
  if (queue.size() < kVolleySize) return {};
  std::vector<Ref<Food>> volley(queue.begin(), queue.begin() + kVolleySize);
  queue.erase(queue.begin(), queue.begin() + kVolleySize);
  for (const Ref<Food>& food : volley) food->IsUsing = true;
  return volley;
}

void FoodManager::ReceiveFood(Food& food) {
  // Clearing the flag while testing it makes a second return of the same food do nothing, so it
  // can't be queued twice.
  if (!std::exchange(food.IsUsing, false)) return;
  food.GetNode().SetActive(false);
  food.GetNode().SetParent(GetNode());
  food.Init();
  m_QueueFoods[food.ItemData()->item_rating].emplace_back(food);
}

const Sprite* FoodManager::GetFoodSprite(std::string_view name) const {
  return InGameManager::Instance()->FindInGameSprites(name);
}

void FoodCenter::UsedFoodAdd(Food& food) { UsedFoods.emplace_back(food); }
void FoodCenter::UsedFoodRemove(Food& food) { std::erase(UsedFoods, &food); }

void FoodCenter::GiveBack(Food& food) {
  InGameManager& game = *InGameManager::Instance();
  // A food that was not caught frees its letter to go out again, while a caught one keeps it
  // taken. This comes before ReceiveFood, which resets the food with Init.
  if (!food.m_bToCatch) game.EventManager().AmorFatiEvent().ReleaseAmorFatiUnit(food.eAmorFati);
  UsedFoodRemove(food);
  game.FoodManager().ReceiveFood(food);
}

void FoodCenter::SpriteFoodsSetBlackHall(Node& hole, float radius) {
  // The list is emptied before the loop, so changes to UsedFoods during it can't disturb the
  // iteration. Caught foods leave the list too, though they are not sent to the hole.
  for (const Ref<Food>& food : std::exchange(UsedFoods, {})) {
    if (food->IsUsing && !food->m_bToCatch) food->SetBlackHall(hole, radius, false);
  }
}

// Returns the food only when this hit catches it. A bomb, a hit out of reach and a miss all give
// null.
Food* Stick::ExamineSpriteFood(const RayHit& hit) {
  const Node& met = hit.collider->GetNode();
  // The distance is tested first, so a bomb beyond m_fminDest is not set off.
  if (hit.distance > m_fminDest || SetOffBomb(met)) return nullptr;

  const Ref<Food> food = met.FindAbove<Food>();
  // Foods already caught or missed are passed over, which keeps one food from being counted as
  // missed twice.
  if (!food || food->m_bToCatch || food->IsMiss) return nullptr;
  if (food->ChecktoCatch(hit.point, m_fAccuracy)) return food.Get();
  // Miss is given the position of RayPos, not the point where the ray met the food.
  food->Miss(RayPos->WorldPosition());
  ShowMiss(food->GetNode());
  return nullptr;
}

void AmorFati::GetAmorFatiUnit(Food& fd) {
  // TakeLetter has already marked the letter as out, so it must go onto this food or be released.
  if (const AMORFATI_TYPE letter = TakeLetter(); letter != AMORFATI_NONE) fd.SetAmorFati(sprites[letter], letter);
}

}  // namespace skewer
