/*
 * Plays a short house clip in place of a network's advert and reports whether it was watched to
 * its end. Both ad services hand their requests to a HouseClip, which ends through End, by the
 * timer, the skip button or the back key. Rewarded ads also pass their loading and opening events
 * through m_due, so that these arrive in a later frame than the call.
 */
#include "services/stand_ins/house_ads.h"

#include <cmath>

#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "platform/ui.h"

namespace skewer {
namespace {

constexpr char kBackKeyEntry[] = "HouseClip";
constexpr char kPicture[] = "bg_market";

}  // namespace

void HouseClip::OnCreate() {
  m_skipButton->onClick.Subscribe(this, [this] { End(false); });
}

void HouseClip::Play(Completion<bool> done) {
  m_done = std::move(done);
  m_screen->Get<ui::Image>().sprite = Sprites::Get(kPicture);
  m_screen->SetActive(true);
  Game().InputManager().AddCallBack(kBackKeyEntry, {this, [this] { End(false); }}, 0);
  StartRoutine(Run());
}

Routine HouseClip::Run() {
  // With 5 seconds in all and 1.2 gone, the gauge stands at 0.24 and the countdown at 4, as 3.8 is
  // rounded up.
  for (float seconds = 0; seconds < m_seconds; seconds += Time::RealDelta()) {
    m_progress->fillAmount = seconds / m_seconds;
    m_countdown->text = Localize("ui_house_ad_reward_in", std::ceil(m_seconds - seconds));
    co_await NextFrame();
  }
  End(true);
}

void HouseClip::End(bool watched) {
  // A skip has to stop Run, or it would go on to call End(true) and report the clip a second time.
  StopAllRoutines();
  m_screen->SetActive(false);
  Game().InputManager().RemoveCallBack(kBackKeyEntry);
  // m_done is emptied before the call, so a handler that plays another clip at once does not lose
  // its new completion.
  std::exchange(m_done, {})(watched);
}

class HouseRewardedAds::Ad final : public RewardedAd {
 public:
  explicit Ad(HouseRewardedAds& service) : m_service(service) {}

  bool IsLoaded() const override { return m_loaded; }

  void Load() override {
    m_service->m_due.Subscribe(this, [this] {
      m_loaded = true;
      onLoaded.Raise();
    });
  }

  void Show() override {
    // Each showing uses up the load, so Load is needed again before the ad counts as loaded.
    m_loaded = false;
    m_service->m_due.Subscribe(this, [this] { onOpening.Raise(); });
    m_service->m_clip->Play({this, [this](bool watched) { Close(watched); }});
  }

 private:
  void Close(bool watched) {
    // The reward is told before the closing, so a listener to onClosed already knows whether it
    // was earned.
    if (watched) onUserEarnedReward.Raise();
    onClosed.Raise();
  }

  Ref<HouseRewardedAds> m_service;
  bool m_loaded = false;
};

std::unique_ptr<RewardedAd> HouseRewardedAds::CreateAd(const std::string&) { return std::make_unique<Ad>(*this); }

// The event is swapped out before it is raised, so whatever a handler subscribes meanwhile waits
// for the next frame.
void HouseRewardedAds::OnFrame() { std::exchange(m_due, {}).Raise(); }

void HouseFallbackAds::Show(std::string_view, Completion<ShowResult> done) {
  m_clip->Play({this, [done](bool watched) { done(watched ? ShowResult::Finished : ShowResult::Skipped); }});
}

}  // namespace skewer
