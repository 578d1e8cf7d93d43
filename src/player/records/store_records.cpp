/*
 * Converts the store, package and rewarded-ad records to and from their backend rows. Each record
 * has one column list, which GetParam runs to write and Load runs to read; the shared helpers add
 * the last transaction id when there is one. The columns listed here are all required, inside list
 * entries too, so a single incomplete entry makes the read throw and the record keeps its former
 * state. The lookups hand out pointers into the lists for changes in place.
 */
#include "player/records/store_records.h"

#include "data/find_row.h"
#include "player/records/columns.h"

namespace skewer {
namespace {

void ListStoreColumns(Columns& columns, UserStoreData& store) {
  columns.Required("storeResetTimeStamp", store.storeResetTimeStamp);
  columns.Required("adsItemstoreResetTimeStamp", store.adsItemstoreResetTimeStamp);
  columns.Required("adsGoodsstoreResetTimeStamp", store.adsGoodsstoreResetTimeStamp);
  columns.List("itemList", store.itemList, [](Columns& entry, UserStoreItemData& item) {
    entry.Required("id", item.id);
    entry.Required("targetId", item.targetId);
    // Both prices are written although one of them is 0, because a later read throws when either
    // cell is missing.
    entry.Required("gold", item.gold);
    entry.Required("bill", item.bill);
    entry.Required("count", item.count);
    entry.Required("isPurchase", item.isPurchase);
  });
}

void ListPackageColumns(Columns& columns, UserPackageData& packages) {
  columns.Required("storeResetTimeStamp", packages.storeResetTimeStamp);
  columns.List("BuyPackageItemDatas", packages.BuyPackageItemDatas, [](Columns& entry, UserPackageItemData& package) {
    // Cells are found by name, so the order here need not follow that of the fields in the struct.
    entry.Required("packageId", package.packageId);
    entry.Required("resetTimeStamp", package.resetTimeStamp);
  });
}

void ListRewardAdColumns(Columns& columns, UserRewardAdData& ladder) {
  columns.Required("resetTimeStamp", ladder.resetTimeStamp);
  columns.List("UserRewardAdDataList", ladder.UserRewardAdDataList, [](Columns& entry, UserDetailRewardAdData& step) {
    entry.Required("id", step.id);
    entry.Required("bCanReceive", step.bCanReceive);
    entry.Required("bIsReceived", step.bIsReceived);
  });
}

}  // namespace

void UserStoreData::Init() {
  *this = {};
  // Comes after the reset above, since a fresh record has an empty name along with its zero stamps
  // and empty list.
  tableName = "UserStoreData";
}

void UserStoreData::Load(const Json& rows) { ReadColumns(rows, *this, ListStoreColumns); }
BackendParam UserStoreData::GetParam() { return WriteColumns(*this, ListStoreColumns); }

void UserPackageData::Init() {
  tableName = "UserPackageData";
  BuyPackageItemDatas.clear();
}

void UserPackageData::Load(const Json& rows) { ReadColumns(rows, *this, ListPackageColumns); }
BackendParam UserPackageData::GetParam() { return WriteColumns(*this, ListPackageColumns); }

UserPackageItemData* UserPackageData::Find(int packageId) {
  return FindRow(BuyPackageItemDatas, &UserPackageItemData::packageId, packageId);
}

void UserRewardAdData::Init() {
  tableName = "UserRewardAdData";
  resetTimeStamp = 0;
  // An entry stands for a step taken, so an empty list means that the player has taken none.
  UserRewardAdDataList.clear();
}

// If the second step lacks bIsReceived, the new stamp and the first step are already in the copy.
// The throw discards them together, so a new stamp never ends up beside old steps.
void UserRewardAdData::Load(const Json& rows) { ReadColumns(rows, *this, ListRewardAdColumns); }
BackendParam UserRewardAdData::GetParam() { return WriteColumns(*this, ListRewardAdColumns); }

UserDetailRewardAdData* UserRewardAdData::Find(int stepId) {
  return FindRow(UserRewardAdDataList, &UserDetailRewardAdData::id, stepId);
}

}  // namespace skewer
