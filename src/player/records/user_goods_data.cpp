/*
 * Sets up a new player's currencies and moves them to and from the backend row, one column list
 * serving both directions.
 */
#include "player/records/user_goods_data.h"

#include "base/log.h"
#include "player/records/columns.h"

namespace skewer {
namespace {

constexpr double kStartingGold = 100;

void ListColumns(Columns& columns, UserGoodsData& goods) {
  columns.Amount("grumePoint", goods.grumePoint);
  columns.Amount("gold", goods.gold);
  columns.Amount("bill", goods.bill);
}

}  // namespace

// The blank record is assigned first, because it would wipe the name and the gold.
void UserGoodsData::Init() {
  *this = {};
  tableName = "UserGoodsData";
  gold = kStartingGold;
}

void UserGoodsData::Load(const Json& rows) {
  log::Debug("{}", FirstRow(rows).Cells().Dump());
  ReadColumns(rows, *this, ListColumns);
}

BackendParam UserGoodsData::GetParam() { return WriteColumns(*this, ListColumns); }

}  // namespace skewer
