/*
 * Plays the celebration as a set of curves over one clock. Play starts sound, banner text and
 * bursts, and Animate then feeds the elapsed seconds to ShowAt, which sets the whole pose from
 * that one number.
 */
#include "lobby/upgrade/upgrade_cheer.h"

#include "base/curve.h"
#include "framework/language/localize.h"
#include "framework/sound/sound_manager.h"
#include "platform/particles.h"
#include "platform/ui.h"

namespace skewer {
namespace {

constexpr float kSeconds = 1.5f;

}  // namespace

// The pose at kSeconds is the resting one, so a newly shown popup has no banner or flash.
void UpgradeCheer::OnEnable() { ShowAt(kSeconds); }

void UpgradeCheer::Play(int level) {
  PlayEffect("Item_Upgrade");
  m_banner->text = Localize("ui_upgrade_done", level);
  for (const auto& burst : m_bursts) burst->Restart();
  // Restarted under one name, so a second level starts the cheer afresh instead of running two at
  // once.
  RestartRoutine(Animate(), "Cheer");
}

Routine UpgradeCheer::Animate() {
  for (float seconds = 0; seconds < kSeconds; seconds += Time::RealDelta()) {
    ShowAt(seconds);
    co_await NextFrame();
  }
  // The last frame of the loop falls somewhat short of kSeconds, which would leave the banner on.
  ShowAt(kSeconds);
}

void UpgradeCheer::ShowAt(float seconds) {
  static const Curve kCardScale{{0, 0.85f}, {0.14f, 1.22f}, {0.32f, 0.96f}, {0.45f, 1}};
  static const Curve kCardTilt{{0, 0}, {0.12f, -7}, {0.26f, 4}, {0.42f, 0}};
  static const Curve kFlash{{0, 1}, {0.35f, 0}};
  static const Curve kRaysScale{{0, 0.8f}, {0.2f, 1.7f}, {1.1f, 1}};
  static const Curve kBannerScale{{0, 0}, {0.1f, 0}, {0.26f, 1.25f}, {0.4f, 1}};
  static const Curve kBannerOpacity{{1.2f, 1}, {kSeconds, 0}};
  static const Curve kStatsScale{{0.15f, 1}, {0.28f, 1.07f}, {0.45f, 1}};

  m_card->SetScale(kCardScale.Evaluate(seconds));
  m_card->SetRotation(kCardTilt.Evaluate(seconds));
  m_flash->SetOpacity(kFlash.Evaluate(seconds));
  m_rays->SetScale(kRaysScale.Evaluate(seconds));
  m_stats->SetScale(kStatsScale.Evaluate(seconds));
  Node& banner = m_banner->GetNode();
  banner.SetActive(seconds < kSeconds);
  banner.SetScale(kBannerScale.Evaluate(seconds));
  banner.SetOpacity(kBannerOpacity.Evaluate(seconds));
}

}  // namespace skewer
