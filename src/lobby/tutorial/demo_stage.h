#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animator.h"
#include "platform/ui/builder.h"

namespace skewer {

// Scripts one of the tutorial's moving pictures: a small playing field on which a few seconds repeat. Times are
// seconds into that loop, and positions are pixels from the middle of the field, where its centre line runs.
class DemoStage {
 public:
  static constexpr float kFoodSize = 96;
  // From leaving its rest to reaching the far side.
  static constexpr float kShotSeconds = 0.3f;

  DemoStage(ui::Builder parent, std::string name, const ui::Place& place, float loopSeconds);

  // The field. Whatever is added to it is drawn over what came before.
  ui::Builder Field() const { return m_field; }
  void Animate(AnimationTrack track) { m_clip.tracks.push_back(std::move(track)); }
  void At(float time, Action action) { m_clip.events.push_back({time, std::move(action)}); }

  // The centre line, and a stick that is fired at `shotAt` and leaves to the right at `leaveAt`.
  void Stick(float shotAt, float leaveAt);
  // Foods that rise from below and cross the line together at `meetAt`. Caught ones stay there and leave with the
  // stick; the others fall back. It returns their nodes from left to right.
  std::vector<ui::Builder> Volley(const std::vector<std::string>& skins, float meetAt, bool caught);
  // A hand that taps at each of those times.
  void Hand(Vec2 position, const std::vector<float>& taps);
  // Makes a child of the field pop in at `from` and vanish at `until`.
  void Show(ui::Builder child, float from, float until);

  // Starts the loop. Call it last.
  void Finish();

 private:
  float Width() const { return m_field.GetNode().Size().x; }

  ui::Builder m_field;
  AnimationClip m_clip;
  float m_leaveAt = 0;
};

// A food with arms and legs.
ui::Builder BuildDancer(ui::Builder parent, std::string name, std::string skin, std::string_view animation,
                        Vec2 position, float scale = 1);

}  // namespace skewer
