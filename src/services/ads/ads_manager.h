#pragma once

#include <memory>
#include <string>

#include "platform/ads.h"

namespace skewer {

// Shows rewarded videos: the primary service's, of which it keeps one loaded, or else the fallback's.
//   if (Game().Ads().ShowRewardedAD()) Game().Ads().OnReceiveReward.Subscribe(this, &Screen::OnAdEnded);
class AdsManager final : public Component {
 public:
  static constexpr char VendraADRewardedVideoID[] = "rewardedVideo";

  void Init();
  void VendraAdInitialize();
  void RequestRewardedAd();
  // False when no ad is ready or one is showing already; then no answer follows.
  bool ShowRewardedAD();
  void ReleasRewardCallBackFunc();

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad();
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow();
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
  void HandleShowResult(ShowResult result);

  // Raised once for each ad, with whether it earned its reward, and then cleared.
  Event<bool> OnReceiveReward;
  Event<> OnRewardLoaded;
  Event<> OnRewardAdFailedToLoad;
  Event<> OnRewardOpening;
  Event<> OnRewardOnAdFailedToShow;

  Ref<RewardedAdService> m_primary;
  Ref<FallbackAdService> m_fallback;
  // The primary service's units for tests and for a release, and the game's id at the fallback.
  std::string RewordAdUnitID;
  std::string RewordAdRealUnitID;
  std::string VendraADGameID;
  bool m_bIsRealApp = false;

 protected:
  void OnStart() override { Init(); }

 private:
  Routine RequestLater(float seconds);
  void Answer(bool rewarded);

  std::unique_ptr<RewardedAd> rewardedAd;
  bool m_bGetReward = false;
  bool m_bIngShowAD = false;
  int m_failedLoadsInARow = 0;
};

}  // namespace skewer
