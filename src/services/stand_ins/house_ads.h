#pragma once

#include "platform/ads.h"

// The desktop has no ad networks. Both services show the game's own short clip, which needs no loading.
namespace skewer {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// It covers the screen and runs in real time, so in a pause too.
class HouseClip final : public Component {
 public:
  // Answers whether it was watched to its end.
  void Play(Completion<bool> done);

  float m_seconds = 5;
  Ref<Node> m_screen;
  Ref<ui::Image> m_progress;
  Ref<ui::Label> m_countdown;
  Ref<ui::Button> m_skipButton;

 protected:
  void OnCreate() override;

 private:
  Routine Run();
  void End(bool watched);

  Completion<bool> m_done;
};

class HouseRewardedAds final : public RewardedAdService {
 public:
  std::unique_ptr<RewardedAd> CreateAd(const std::string& unitId) override;

  Ref<HouseClip> m_clip;

 protected:
  void OnFrame() override;

 private:
  class Ad;

  // What its ads have to tell in the next frame.
  Event<> m_due;
};

class HouseFallbackAds final : public FallbackAdService {
 public:
  void Initialize(const std::string&, bool) override { m_initialized = true; }
  bool IsReady(std::string_view) const override { return m_initialized; }
  void Show(std::string_view placement, Completion<ShowResult> done) override;

  Ref<HouseClip> m_clip;

 private:
  bool m_initialized = false;
};

}  // namespace skewer
