/*
 * Swells a node and lets it settle within 0.26 seconds, from the start again for a new play.
 */
#include "ui/common/punch.h"

#include "base/curve.h"

namespace skewer {

void Punch::Play(Node& node) {
  if (Punch* punch = node.Peek<Punch>()) punch->RestartRoutine(punch->Bounce(), "Bounce");
}

Routine Punch::Bounce() {
  // A peak of 1.2 dips to 0.96 before it rests at 1.
  const Curve scale{{0, m_peakScale}, {0.14f, 1 - (m_peakScale - 1) / 5}, {0.26f, 1}};
  for (float time = 0; time < scale.Length(); time += Time::Delta()) {
    GetNode().SetScale(scale.Evaluate(time));
    co_await NextFrame();
  }
  GetNode().SetScale(1);
}

}  // namespace skewer
