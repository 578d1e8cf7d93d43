/*
 * Checks and changes the goods amounts held in the player's `m_UserGoodsData`. `AfterPaying` works
 * a price out on a copy, which `CanAfford` discards and `Charge` writes back, so both judge a
 * price by the same rule. `Charge` and `Add` change the amounts first and call `SaveGoodsInfo`
 * after.
 */
#include "player/wallet.h"

#include <algorithm>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "player/action.h"
#include "player/user_manager.h"

namespace skewer::wallet {
namespace {

UserManager& Player() { return Game().UserManager(); }

// The goods after paying; nothing when one of them runs short.
std::optional<UserGoodsData> AfterPaying(std::initializer_list<Amount> price) {
  UserGoodsData goods = Player().m_UserGoodsData;
  for (const auto& [type, value] : price) {
    // Taken from the running copy, so a currency listed twice pays twice: of 10, entries of 6 and
    // 5 leave 4, then -1, and the price is refused.
    const Money left = Money(goods.Amount(type)) - value;
    if (left < Money()) return std::nullopt;
    goods.Amount(type) = left.ToDouble();
  }
  return goods;
}

}  // namespace

std::int64_t Balance(EGOODS_TPYE type) { return Held(type).Whole(); }
Money Held(EGOODS_TPYE type) { return Money(Player().m_UserGoodsData.Amount(type)); }

bool CanAfford(EGOODS_TPYE type, Money price) { return CanAfford({{type, price}}); }
bool CanAfford(std::initializer_list<Amount> price) { return AfterPaying(price).has_value(); }

bool Charge(const PlayerAction&, std::initializer_list<Amount> price) {
  const auto goods = AfterPaying(price);
  if (!goods) return false;
  Player().m_UserGoodsData = *goods;
  Player().SaveGoodsInfo();
  return true;
}

void Add(EGOODS_TPYE type, Money amount) { Add({{type, amount}}); }

void Add(std::initializer_list<Amount> amounts) {
  // Order matters for a repeated type, since each step is clamped: from 5, -10 and then +3 ends at
  // 3.
  for (const auto& [type, value] : amounts) {
    // Earnings stop at the most that the wallet holds, as a penalty stops at nothing.
    Player().m_UserGoodsData.Amount(type) = std::clamp(Held(type) + value, Money(), Money::Most()).ToDouble();
  }
  Player().SaveGoodsInfo();
}

bool AddById(int goodsId, Money amount) {
  const GoodsItemData* goods = Game().DataManager().GetGoodsData(goodsId);
  if (goods) Add(goods->goods_type, amount);
  return goods != nullptr;
}

}  // namespace skewer::wallet
