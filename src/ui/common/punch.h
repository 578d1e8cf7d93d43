#pragma once

#include "platform/scene.h"

namespace skewer {

// Makes its node jump in size and settle, for a number or a card that has just changed.
class Punch : public Component {
 public:
  explicit Punch(float peakScale) : m_peakScale(peakScale) {}

  // Does nothing where the node has no Punch, so that a layout may leave it out.
  static void Play(Node& node);

 protected:
  void OnDisable() override { GetNode().SetScale(1); }

 private:
  Routine Bounce();

  float m_peakScale;
};

}  // namespace skewer
