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
    if (goods.Amount(type) < static_cast<double>(value)) return std::nullopt;
    goods.Amount(type) -= static_cast<double>(value);
  }
  return goods;
}

}  // namespace

std::int64_t Balance(EGOODS_TPYE type) { return static_cast<std::int64_t>(Player().m_UserGoodsData.Amount(type)); }

bool CanAfford(EGOODS_TPYE type, std::int64_t price) { return CanAfford({{type, price}}); }
bool CanAfford(std::initializer_list<Amount> price) { return AfterPaying(price).has_value(); }

bool Charge(const PlayerAction&, std::initializer_list<Amount> price) {
  const auto goods = AfterPaying(price);
  if (!goods) return false;
  Player().m_UserGoodsData = *goods;
  Player().SaveGoodsInfo();
  return true;
}

void Add(EGOODS_TPYE type, std::int64_t amount) { Add({{type, amount}}); }

void Add(std::initializer_list<Amount> amounts) {
  for (const auto& [type, value] : amounts)
    Player().m_UserGoodsData.Amount(type) = static_cast<double>(std::max(Balance(type) + value, std::int64_t{0}));
  Player().SaveGoodsInfo();
}

bool AddById(int goodsId, std::int64_t amount) {
  const GoodsItemData* goods = Game().DataManager().GetGoodsData(goodsId);
  if (goods) Add(goods->goods_type, amount);
  return goods != nullptr;
}

}  // namespace skewer::wallet
