/*
 * Runs the cycle of a rewarded video: load, show, answer, load again. `RequestRewardedAd` puts a
 * new ad of the primary service in place and listens to its events; a failed load leads back to it
 * after a wait, a closed ad or a failed show at once. The fallback reports by a single completion
 * instead. Both ways end in `Answer`, which clears `m_bIngShowAD` so that another ad can be shown.
 * `RequestRewardedAd` must have run before `ShowRewardedAD`, which uses `rewardedAd` without a
 * null check.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "player/action.h"
#include "player/mission_manager.h"

namespace skewer {
namespace {

constexpr char kRetry[] = "Retry";
// The wait after a failed load doubles each time, up to the longest.
constexpr float kFirstRetrySeconds = 2;
constexpr float kLongestRetrySeconds = 64;

void CountForMission() { MissionManager::Instance()->CheckMission(kWatchAdMissionId, 1); }

}  // namespace

void AdsManager::Init() {
  RequestRewardedAd();
  VendraAdInitialize();
}

void AdsManager::VendraAdInitialize() { m_fallback->Initialize(VendraADGameID, !m_bIsRealApp); }

void AdsManager::RequestRewardedAd() {
  StopRoutine(kRetry);
  // The ad about to be replaced loses its handlers first, so that a late event of its own cannot
  // change the state kept for the new one.
  ReleasRewardCallBackFunc();
  rewardedAd = m_primary->CreateAd(m_bIsRealApp ? RewordAdRealUnitID : RewordAdUnitID);
  rewardedAd->onLoaded.Subscribe(this, &AdsManager::HandleRewardedAdLoaded);
  rewardedAd->onFailedToLoad.Subscribe(this, &AdsManager::HandleRewardedAdFailedToLoad);
  rewardedAd->onOpening.Subscribe(this, &AdsManager::HandleRewardedAdOpening);
  rewardedAd->onFailedToShow.Subscribe(this, &AdsManager::HandleRewardedAdFailedToShow);
  rewardedAd->onUserEarnedReward.Subscribe(this, &AdsManager::HandleUserEarnedReward);
  rewardedAd->onClosed.Subscribe(this, &AdsManager::HandleRewardedAdClosed);
  rewardedAd->Load();
  m_bGetReward = false;
}

void AdsManager::ReleasRewardCallBackFunc() {
  if (!rewardedAd) return;
  RewardedAd& ad = *rewardedAd;
  for (Event<>* event :
       {&ad.onLoaded, &ad.onFailedToLoad, &ad.onOpening, &ad.onFailedToShow, &ad.onUserEarnedReward, &ad.onClosed}) {
    event->Unsubscribe(this);
  }
}

bool AdsManager::ShowRewardedAD() {
  if (m_bIngShowAD) return false;
  if (rewardedAd->IsLoaded()) {
    rewardedAd->Show();
  } else if (m_fallback->IsReady(VendraADRewardedVideoID)) {
    m_fallback->Show(VendraADRewardedVideoID, {this, [this](ShowResult result) { HandleShowResult(result); }});
  } else {
    return false;
  }
  m_bIngShowAD = true;
  return true;
}

void AdsManager::HandleRewardedAdLoaded() {
  m_failedLoadsInARow = 0;
  OnRewardLoaded.Raise();
}

void AdsManager::HandleRewardedAdFailedToLoad() {
  OnRewardAdFailedToLoad.Raise();
  ReleasRewardCallBackFunc();
  // The count is raised after its use: the first failure in a row waits 2 seconds, the second 4,
  // the sixth 64, and the seventh would give 128 but is cut to 64. A successful load sets the
  // count back to 0.
  const float seconds = std::min(std::ldexp(kFirstRetrySeconds, m_failedLoadsInARow++), kLongestRetrySeconds);
  RestartRoutine(RequestLater(seconds), kRetry);
}

Routine AdsManager::RequestLater(float seconds) {
  co_await RealSeconds(seconds);
  RequestRewardedAd();
}

void AdsManager::HandleRewardedAdOpening() { OnRewardOpening.Raise(); }

void AdsManager::HandleRewardedAdFailedToShow() {
  OnRewardOnAdFailedToShow.Raise();
  RequestRewardedAd();
  Answer(false);
}

// Only noted here; the answer waits until the ad is closed.
void AdsManager::HandleUserEarnedReward() { m_bGetReward = true; }

void AdsManager::HandleRewardedAdClosed() {
  // Copied first, because `RequestRewardedAd` clears `m_bGetReward` for the next ad.
  const bool rewarded = m_bGetReward;
  RequestRewardedAd();
  Answer(rewarded);
}

void AdsManager::HandleShowResult(ShowResult result) {
  const bool finished = result == ShowResult::Finished;
  log::Debug("{}", finished ? "Finished" : result == ShowResult::Skipped ? "Skipped" : "Failed");
  Answer(finished);
}

// A handler may ask for the next ad at once, so this one is wholly over by then. The video's step of the missions and
// what the handlers grant for it are one action.
void AdsManager::Answer(bool rewarded) {
  m_bIngShowAD = false;
  PlayerAction action;
  if (rewarded) CountForMission();
  // The handlers are moved out before they run, so one that subscribes for the next ad lands in
  // the emptied event and is not called for this one.
  std::exchange(OnReceiveReward, {}).Raise(rewarded);
}

}  // namespace skewer
