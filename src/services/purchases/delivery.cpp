#include "services/purchases/delivery.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/time_manager.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "player/wallet.h"

namespace skewer {
namespace {

void DeliverBox(int boxId, Delivery& delivery) {
  const StoreBoxData* box = Game().DataManager().GetStoreBoxData(boxId);
  if (!box) return;
  const BoxPrize prize = RollBox(*box, RatingWeights(*box));
  GrantBoxPrize(prize);
  if (const StoreItemData* offer = FindBoxOffer(boxId)) delivery.boxes.push_back({offer, prize});
}

void DeliverPackage(const InAppPackageData& package, Delivery& delivery) {
  delivery.package = &package;
  for (const PackagePerItemData& line : package.item_list) {
    // A box line is one draw, whatever its amount.
    if (line.item_type == IT_BOX) {
      DeliverBox(line.item_id, delivery);
    } else if (line.item_type <= IT_EMOJI || line.item_type == IT_GOODS) {
      belongings::Grant(line.item_id, line.item_amount);
    }
  }
  UserManager& player = Game().UserManager();
  if (player.m_UserPackageData.Find(package.id)) return;
  player.m_UserPackageData.BuyPackageItemDatas.push_back(
      {.resetTimeStamp = Game().TimeManager().GetTimeStamp(), .packageId = package.id});
  player.SaveUserPackageData();
}

void DeliverBills(const InAppGoodsData& pack) {
  const auto& offers = Game().DataManager().serializableStoreItemData.StoreItemDatas;
  if (const auto* offer = FindRow(offers, &StoreItemData::target_inapp_id, pack.id)) wallet::Add(GT_BILL, offer->bill);
}

}  // namespace

Delivery DeliverProduct(const std::string& productId) {
  const DataManager& tables = Game().DataManager();
  const auto& packages = tables.serializableInAppPackageData.InAppPackageDatas;
  const auto& billPacks = tables.serializableInAppGoodsData.InAppGoodsDatas;
  Delivery delivery{.productId = productId};
  if (const auto* package = FindRow(packages, &InAppPackageData::in_app_id, productId)) {
    DeliverPackage(*package, delivery);
  } else if (const auto* pack = FindRow(billPacks, &InAppGoodsData::in_app_id, productId)) {
    DeliverBills(*pack);
  }
  return delivery;
}

void GrantRestoredPackage(const InAppPackageData& package) {
  for (const PackagePerItemData& line : package.item_list) {
    if (line.item_type <= IT_EMOJI) belongings::Grant(line.item_id, line.item_amount);
  }
}

}  // namespace skewer
