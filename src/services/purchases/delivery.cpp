#include "services/purchases/delivery.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/time_manager.h"
#include "platform/purchases.h"
#include "player/action.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "player/wallet.h"

namespace skewer {
namespace {

UserManager& Player() { return Game().UserManager(); }

bool IsCardLine(const PackagePerItemData& line) { return line.item_type <= IT_EMOJI; }

// Adds to those records that have not had their share of a transaction yet. It holds every save back until that record
// has all of its share.
class Shares {
 public:
  explicit Shares(std::string transactionId) : m_transactionId(std::move(transactionId)) {}

  void AddGoods(EGOODS_TPYE type, int amount) {
    UserGoodsData& goods = Player().m_UserGoodsData;
    if (IsOwed(goods)) goods.Amount(type) = (wallet::Money(goods.Amount(type)) + amount).ToDouble();
  }

  void AddCards(EITEM_TYPE kind, int id, int count) {
    UserItemDataList& list = *Player().ItemList(kind);
    if (IsOwed(list)) list.AddItem(id, count);
  }

  void SaveGoods() {
    if (Settle(Player().m_UserGoodsData)) Player().SaveGoodsInfo();
  }

  // The lists that got nothing too, or a box that is rolled again might add to them.
  void SaveCards() {
    for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_SKILL, IT_EMOJI}) {
      if (Settle(*Player().ItemList(kind))) Player().SaveItemList(kind);
    }
  }

  bool WasAnyOwed() const { return m_wasAnyOwed; }

 private:
  bool IsOwed(const BackEndData& record) const { return record.lastTransactionId != m_transactionId; }

  bool Settle(BackEndData& record) {
    if (!IsOwed(record)) return false;
    record.lastTransactionId = m_transactionId;
    return m_wasAnyOwed = true;
  }

  std::string m_transactionId;
  bool m_wasAnyOwed = false;
};

void ListAsBought(const InAppPackageData& package) {
  UserPackageData& record = Player().m_UserPackageData;
  if (record.Find(package.id)) return;
  record.BuyPackageItemDatas.push_back(
      {.resetTimeStamp = Game().TimeManager().GetTimeStamp(), .packageId = package.id});
  Player().SaveUserPackageData();
}

void DeliverBox(int boxId, Shares& shares, Delivery& delivery) {
  const StoreBoxData* box = Game().DataManager().GetStoreBoxData(boxId);
  if (!box) return;
  const BoxPrize prize = RollBox(*box, RatingWeights(*box));
  for (const UserItemData& item : prize.items) shares.AddCards(item.Item_Type, item.id, item.count);
  shares.AddGoods(GT_GOLD, prize.gold);
  shares.AddGoods(GT_GRUME_POINT, prize.grumePoint);
  if (const StoreItemData* offer = FindBoxOffer(boxId)) delivery.boxes.push_back({offer, prize});
}

void DeliverPackage(const InAppPackageData& package, Shares& shares, Delivery& delivery) {
  delivery.package = &package;
  for (const PackagePerItemData& line : package.item_list) {
    if (IsCardLine(line)) {
      shares.AddCards(line.item_type, line.item_id, line.item_amount);
    } else if (line.item_type == IT_BOX) {
      // One draw, whatever the line's amount.
      DeliverBox(line.item_id, shares, delivery);
    } else if (const GoodsItemData* goods = Game().DataManager().GetGoodsData(line.item_id)) {
      shares.AddGoods(goods->goods_type, line.item_amount);
    }
  }
  shares.SaveGoods();
  shares.SaveCards();
  ListAsBought(package);
}

void DeliverBills(const InAppGoodsData& pack, Shares& shares) {
  const auto& offers = Game().DataManager().serializableStoreItemData.StoreItemDatas;
  if (const auto* offer = FindRow(offers, &StoreItemData::target_inapp_id, pack.id))
    shares.AddGoods(GT_BILL, offer->bill);
  shares.SaveGoods();
}

}  // namespace

std::optional<Delivery> Deliver(const Purchase& purchase) {
  const DataManager& tables = Game().DataManager();
  const auto& packages = tables.serializableInAppPackageData.InAppPackageDatas;
  const auto& billPacks = tables.serializableInAppGoodsData.InAppGoodsDatas;

  // Every share is one commit, so that a failure leaves all of it owed.
  PlayerAction action;
  Shares shares(purchase.transactionId);
  Delivery delivery;
  if (const auto* package = FindRow(packages, &InAppPackageData::in_app_id, purchase.productId)) {
    DeliverPackage(*package, shares, delivery);
  } else if (const auto* pack = FindRow(billPacks, &InAppGoodsData::in_app_id, purchase.productId)) {
    DeliverBills(*pack, shares);
  }
  return shares.WasAnyOwed() ? std::optional(delivery) : std::nullopt;
}

void RestorePackage(const InAppPackageData& package) {
  // The cards and the mark that they were restored are one action, so that no restore pays twice.
  PlayerAction action;
  for (const PackagePerItemData& line : package.item_list) {
    if (IsCardLine(line)) belongings::Grant(line.item_id, line.item_amount);
  }
  ListAsBought(package);
}

}  // namespace skewer
