/*
 * Rolls, grants and shows the contents of a store box. RandomBoxDraw runs the whole path: it
 * charges the price, lets RollBox pick the prize, hands that to GrantBoxPrize, and leaves
 * ShowBoxPrize for when the save is through. Rolling changes no record and showing grants nothing,
 * so the steps can also be used apart. The weights passed along are indexed by rating, as
 * RatingWeights builds them, and RandomBoxHolder keeps such a set next to its row.
 */
#include "store/box/random_box.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/utils_class.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/random.h"
#include "player/action.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "store/box/box_open_popup.h"
#include "ui/common/goods/goods_counters.h"

namespace skewer {
namespace {

// A `most` below `least` counts as `least`, so 3 and 1 become Range(3, 4) and not a reversed
// range.
int RollBetween(int least, int most) { return Random::Range(least, std::max(least, most) + 1); }

// A rating's weight is shared equally among its items. The shares of the items that the player may not have fall away,
// which gives the odds of drawing again until an allowed one comes up, and always ends.
const ItemDataBase* RollItem(EITEM_TYPE kind, const std::vector<float>& weights) {
  const std::vector<const ItemDataBase*> items = Game().DataManager().GetItemDatas(kind);
  std::vector<const ItemDataBase*> allowed;
  std::vector<float> shares;
  for (const ItemDataBase* item : items) {
    const ERATING_TYPE rating = item->item_rating;
    // The size is checked before the weight is read, as the set may be shorter than the list of
    // ratings.
    if (rating >= std::ssize(weights) || weights[rating] <= 0) continue;
    if (item->is_pay && !belongings::Owns(item->id)) continue;
    allowed.push_back(item);
    // The count covers the whole kind, not just the allowed items. A weight of 60 over 4 items is
    // 15 each, and stays 15 for the other three when one is a paid item that the player lacks.
    shares.push_back(weights[rating] / std::ranges::count(items, rating, &ItemDataBase::item_rating));
  }
  return allowed.empty() ? nullptr : allowed[UtilsClass::GetRandomIndex(shares)];
}

std::vector<float> Only(ERATING_TYPE rating) {
  std::vector<float> weights(RT_LEGEND + 1);
  weights[rating] = 1;
  return weights;
}

}  // namespace

// The order must follow ERATING_TYPE, since RollItem uses an item's rating as the index.
std::vector<float> RatingWeights(const StoreBoxData& box) {
  return {box.probability_normal, box.probability_rare, box.probability_unique, box.probability_epic,
          box.probability_legend};
}

const StoreItemData* FindBoxOffer(int boxId) {
  return FindRow(Game().DataManager().serializableStoreItemData.StoreItemDatas, &StoreItemData::target_id, boxId);
}

BoxPrize RollBox(const StoreBoxData& box, const std::vector<float>& weights) {
  const struct {
    EITEM_TYPE kind;
    int least, most;
  } contents[] = {{IT_STICK, box.stick_min, box.stick_max}, {IT_ACC, box.acc_min, box.acc_max},
                  {IT_GAS, box.gas_min, box.gas_max},       {IT_SKILL, box.skill_min, box.skill_max},
                  {IT_EMOJI, box.emoji_min, box.emoji_max}, {IT_FOOD, box.food_min, box.food_max}};
  // As in every weighted pick, the last choice stands in when none has any weight.
  const bool weighted = std::ranges::any_of(weights, [](float weight) { return weight > 0; });
  // An empty set has no weight either, and so draws from the legend items.
  const std::vector<float> odds = weighted ? weights : Only(RT_LEGEND);

  BoxPrize prize;
  for (const auto& [kind, least, most] : contents) {
    // This is the number of copies of one item, not of separate picks: a roll of 5 gives one entry
    // with a count of 5.
    const int cards = RollBetween(least, most);
    if (cards < 1) continue;
    // Emoji ignore the box's odds and come from the normal rating alone.
    if (const ItemDataBase* item = RollItem(kind, kind == IT_EMOJI ? Only(RT_NORMAL) : odds))
      prize.items.emplace_back(kind, item->id, 0, cards);
  }
  prize.gold = RollBetween(box.gold_min, box.gold_max);
  prize.grumePoint = RollBetween(box.grume_point_min, box.grume_point_max);
  return prize;
}

void GrantBoxPrize(const BoxPrize& prize) {
  belongings::Grant(prize.items);
  wallet::Add({{GT_GOLD, prize.gold}, {GT_GRUME_POINT, prize.grumePoint}});
}

void ShowBoxPrize(const BoxPrize& prize, const StoreItemData& offer) {
  if (!Game().UILobbyPanel()) return;
  Lobby().UILobbyBottom().SetUpRedDotRefrigeratorMenuBtn();
  LobbyPopups().BoxOpenPopup().Setup(prize.gold, prize.grumePoint, offer, prize.items);
  RefreshGoodsCounters();
}

bool RandomBoxDraw(const StoreBoxData* box, const std::vector<float>& weights, const StoreItemData& offer,
                   std::optional<wallet::Amount> price, Completion<> onSaved) {
  if (!box) return false;
  PlayerAction action;
  // Charging comes before the roll, so a short balance leaves with nothing rolled or granted.
  // Without a price the box is free.
  if (price && !wallet::Charge(action, {*price})) return false;
  const BoxPrize prize = RollBox(*box, weights);
  GrantBoxPrize(prize);
  // The offer is a row of the tables, which outlive every screen.
  action.OnSaved({&Game().UserManager(), [prize, offer = &offer, onSaved] {
                    // Works on its own copy of the prize, since the local one is gone once the
                    // draw has returned.
                    ShowBoxPrize(prize, *offer);
                    onSaved();
                  }});
  return true;
}

void RandomBoxHolder::TakeBox(const StoreBoxData* box) {
  m_storeBoxData = box;
  SetupProbabilities();
}

void RandomBoxHolder::SetupProbabilities() {
  m_probabilities = m_storeBoxData ? RatingWeights(*m_storeBoxData) : std::vector<float>();
}

}  // namespace skewer
