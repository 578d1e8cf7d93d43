/*
 * Prices, checks and buys one level for an owned item. Buy relies on Check, and Check on Price, so
 * the popup can show the same verdict that a purchase will meet.
 */
#include "lobby/upgrade/upgrade.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "player/action.h"
#include "player/user_manager.h"
#include "player/wallet.h"

namespace skewer::upgrade {

const LevelPerBase* Price(const UserItemData& item) {
  const DataManager& tables = Game().DataManager();
  // At level 20 an item can still rise if rows 20 and 21 both exist; at 21 it is past maxLevel and
  // has no price.
  if (item.level > maxLevel || !tables.GetLevelPerData(item.Item_Type, item.id, item.level + 1)) return nullptr;
  return tables.GetLevelPerData(item.Item_Type, item.id, item.level);
}

Verdict Check(const UserItemData& item) {
  const LevelPerBase* price = Price(item);
  if (!price) return Verdict::AtTop;
  if (item.count < price->need_card_amount) return Verdict::ShortOfCards;
  if (!wallet::CanAfford(GT_GOLD, price->need_gold_amount)) return Verdict::ShortOfGold;
  if (!wallet::CanAfford(GT_GRUME_POINT, price->need_grumePoint_amount)) return Verdict::ShortOfGrumePoints;
  return Verdict::Allowed;
}

Verdict Buy(const UserItemData& item, Completion<bool> onDurable) {
  if (const Verdict verdict = Check(item); verdict != Verdict::Allowed) return verdict;
  // Looked up before LevelUpItem, since the row depends on the level: afterwards the same call
  // would find the next, different price.
  const LevelPerBase& price = *Price(item);
  PlayerAction action;
  if (!wallet::Charge(action, {{GT_GOLD, price.need_gold_amount}, {GT_GRUME_POINT, price.need_grumePoint_amount}})) {
    return Verdict::ShortOfGold;
  }
  UserManager& player = Game().UserManager();
  player.ItemList(item.Item_Type)->LevelUpItem(item.id, price.need_card_amount);
  player.SaveItemList(item.Item_Type);
  action.OnDurable(std::move(onDurable));
  return Verdict::Allowed;
}

}  // namespace skewer::upgrade
