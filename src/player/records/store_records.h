#pragma once

#include <cstdint>
#include <vector>

#include "player/records/back_end_data.h"

// The player's state in the store. Stamps are Unix seconds of TimeManager, and a pointer from a `Find` lasts until its
// list changes.
namespace skewer {

// One item of the daily recommendation.
struct UserStoreItemData {
  int id = 0;
  int targetId = 0;
  int gold = 0;  // The price is one of these two; the other is 0.
  int bill = 0;
  int count = 0;
  bool isPurchase = false;

  SKEWER_RECORD(UserStoreItemData, (), id, targetId, gold, bill, count, isPurchase);
};

class UserStoreData final : public BackEndData {
 public:
  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;

  // Draws a new daily list that lasts until midnight, without saving. It lies with the store's other rules, in store/.
  void CreateNewStoreItems();

  std::int64_t storeResetTimeStamp = 0;          // When the daily list expires.
  std::int64_t adsItemstoreResetTimeStamp = 0;   // When the ad-funded box is ready again.
  std::int64_t adsGoodsstoreResetTimeStamp = 0;  // When the ad-funded bills are.
  std::vector<UserStoreItemData> itemList;

  SKEWER_RECORD(UserStoreData, (BackEndData), storeResetTimeStamp, adsItemstoreResetTimeStamp,
                adsGoodsstoreResetTimeStamp, itemList);
};

struct UserPackageItemData {
  std::int64_t resetTimeStamp = 0;  // When it was bought.
  int packageId = 0;

  SKEWER_RECORD(UserPackageItemData, (), resetTimeStamp, packageId);
};

// The real-money packages the player has bought.
class UserPackageData final : public BackEndData {
 public:
  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;

  UserPackageItemData* Find(int packageId);

  std::vector<UserPackageItemData> BuyPackageItemDatas;
  std::int64_t storeResetTimeStamp = 0;  // Repurchasable packages are not recommended before this.

  SKEWER_RECORD(UserPackageData, (BackEndData), BuyPackageItemDatas, storeResetTimeStamp);
};

struct UserDetailRewardAdData {
  bool bCanReceive = false;
  bool bIsReceived = false;
  int id = 0;

  SKEWER_RECORD(UserDetailRewardAdData, (), bCanReceive, bIsReceived, id);
};

// The steps of the rewarded-ad ladders taken today.
class UserRewardAdData final : public BackEndData {
 public:
  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;

  UserDetailRewardAdData* Find(int stepId);

  std::int64_t resetTimeStamp = 0;
  std::vector<UserDetailRewardAdData> UserRewardAdDataList;

  SKEWER_RECORD(UserRewardAdData, (BackEndData), resetTimeStamp, UserRewardAdDataList);
};

}  // namespace skewer
