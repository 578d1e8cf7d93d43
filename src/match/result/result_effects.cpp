/*
 * Holds two effects for the result layouts: a burst of confetti and a delayed reveal of buttons.
 * Both only set up components, which then run by themselves.
 */
#include "match/result/result_effects.h"

#include "platform/animator.h"
#include "platform/particles.h"
#include "ui/common/widgets.h"

namespace skewer {

ui::Builder BuildConfetti(ui::Builder parent, const ui::Place& place, float width) {
  // One second at a rate of 70 gives about 70 pieces, and the last are gone after at most 3.8
  // seconds. Whether it plays on its own is left to the caller.
  return parent.Child("Confetti", place)
      .With<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("particle_confetti"),
                                             .duration = 1,
                                             .rate = 70,
                                             .shape = EmitterShape::Box({width, 20}, -90),
                                             .life = {2, 2.8f},
                                             .speed = {120, 420},
                                             .gravity = {0, -220},
                                             .drag = 0.6f,
                                             .rotation = {0, 360},
                                             .spin = {-360, 360},
                                             .size = {14, 24},
                                             .color = theme::kGold,
                                             .otherColor = theme::kPurple});
}

void RevealLate(ui::Builder buttons) {
  constexpr float kDelaySeconds = 0.8f;
  const Node& node = buttons.Hidden().With<widgets::PopIn>().GetNode();
  // The track runs on the parent, because the node itself starts hidden. It finds the node by
  // name, so the name should be unique among its siblings.
  node.Parent()->Add<Animator>().AddState(
      "Reveal", {.tracks = {animate::Active(node.Name(), {{0, false}, {kDelaySeconds, true}})}});
}

}  // namespace skewer
