#pragma once

#include <optional>

#include "platform/scene/node.h"

// How any kind of food is caught, slides down the stick and spirals into the black hole.
namespace skewer {

// How fast a missed food flies off, for each unit between it and the stick's tip.
inline constexpr float kMissKick = 12;

// The catch tests give the catch percent, or nothing where the stick is more than `allowed` percent off centre. A
// round food has 0 at its centre, and compares heights without their sign; a box has 100 there.
std::optional<float> CatchCircle(float rayY, const Node& food, float radius, float allowed);
std::optional<float> CatchBox(float rayY, const Node& food, Vec2 size, float allowed);
bool DeservesPraise(float catchPercent, bool round);

// One fixed step towards a slot that has the same parent. True once it was close enough to count as there.
bool SlideTowardsSlot(Node& food, const Node& slot);

class BlackHoleSpiral {
 public:
  BlackHoleSpiral() = default;
  // It starts wherever the food is. `hole` is the node of the BlackHall.
  BlackHoleSpiral(const Node& food, Node& hole);

  // One fixed step. True when the food has shrunk to nothing; the time it earns is then banked and `score` added.
  bool Step(Node& food, int score);

 private:
  Ref<Node> m_hole;
  float angle = 0;
  float dist = 0;
  float distSpeed = 0;
  float m_fBlackHallArriveDist = 0;
  bool m_bArriveBlackHall = false;
};

}  // namespace skewer
