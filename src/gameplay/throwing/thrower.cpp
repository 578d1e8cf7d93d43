/*
 * Works out fans of ballistic arcs without moving anything. A launch picks a range of angles,
 * SetPerAngleVelocity turns it into one velocity per arc, and AngleCalculatePosition samples each
 * arc to find when it comes down to y = 0. In a sorted fan, an index is a rank of arrival, not an
 * angle. ThrowerInit must run before a launch, since it sizes the fans, and SetTrowData must
 * supply the gravity and the ranges.
 */
#include "gameplay/throwing/thrower.h"

#include "data/tables/stage_tables.h"
#include "platform/random.h"

namespace skewer {

void Thrower::ThrowerInit() {
  ThrowPosition = GetNode().WorldPosition();
  for (Fan* fan : {&_ListAnglePerVelocity, &_ListAnglePerVelocity_Straight_line, &_ListAnglePerVelocity_Random}) {
    fan->resize(std::max(perAngleCnt, 0));
  }
}

void Thrower::SetTrowData(const ThrowTableData& row) {
  currentGravity = row.Gravity;
  throwPowerMin = row.PowerMin;
  throwPowerMax = row.PowerMax;
  throwAngleMin = row.AngleMin;
  throwAngleMax = row.AngleMax;
  perCount = row.PerCount;
}

void Thrower::Launch() {
  IsStraightline = false;
  const float halfWidth = Random::Range(throwAngleMin, throwAngleMax);
  LaunchFan(halfWidth, -halfWidth, false);
}

void Thrower::RandomLaunch() {
  const float halfWidth = Random::Range(throwAngleMin, throwAngleMax);
  LaunchFan(-halfWidth, halfWidth, true);
}

void Thrower::Launch(int) { SetPerAngleVelocity(-throwAngleLength, 2 * throwAngleLength / float(perAngleCnt)); }

// The flag is set first, as it decides whether the random fan gets filled. From 30 to -30 with 5
// arcs, the step is -12 and the arcs take the middle of each slice: 24, 12, 0, -12 and -24
// degrees.
void Thrower::LaunchFan(float from, float to, bool random) {
  IsRandomLine = random;
  SetPerAngleVelocity(from, (to - from) / float(perAngleCnt));
  SortingVelocityList(random ? _ListAnglePerVelocity_Random : _ListAnglePerVelocity);
}

const Thrower::Fan& Thrower::ActiveFan() const {
  if (IsRandomLine) return _ListAnglePerVelocity_Random;
  return IsStraightline ? _ListAnglePerVelocity_Straight_line : _ListAnglePerVelocity;
}

void Thrower::SetPerAngleVelocity(float start, float step) {
  if (perAngleCnt < 1) return;
  ThrowPosition = GetNode().WorldPosition();
  const auto setArc = [this](PositionData& arc, Vec2 velocity) {
    arc.SetPerVelocity(velocity);
    AngleCalculatePosition(arc);
  };

  const float throwPower = Random::Range(throwPowerMin, throwPowerMax);
  float fastestRise = -throwPower;
  for (int i = 0; i < perAngleCnt; ++i) {
    setArc(_ListAnglePerVelocity[i], FanDirection(start + (float(i) + 0.5f) * step) * throwPower);
    fastestRise = std::max(fastestRise, _ListAnglePerVelocity[i].perVelocity.y);
  }
  // A second pass, because the straight-line fan needs the fastest rise of the whole regular fan.
  for (int i = 0; i < perAngleCnt; ++i) {
    const Vec2 regular = _ListAnglePerVelocity[i].perVelocity;
    if (IsStraightline) setArc(_ListAnglePerVelocity_Straight_line[i], {regular.x, fastestRise});
    if (IsRandomLine) {
      setArc(_ListAnglePerVelocity_Random[i], {regular.x * throwAngleDir, regular.y + throwRandomPower * float(i)});
    }
  }
}

Vec2 Thrower::CalculatePosition(float elapsed, Vec2 velocity) const {
  return currentGravity * elapsed * elapsed * 0.5f + velocity * elapsed + ThrowPosition;
}

void Thrower::AngleCalculatePosition(PositionData& arc) const {
  arc.PerPositionClear();
  // The time to return to launch height: a rise of 10 under a gravity of -20 takes 1 second.
  // Gravity's y must not be zero.
  arc.SetTotalFlightTime(2 * std::abs(arc.perVelocity.y / currentGravity.y));
  if (perCount < 1) return;

  const float step = arc.totalFlightTime / float(perCount);
  float nearest = 100;
  for (int sample = 1; sample <= perCount; ++sample) {
    const Vec2 position = CalculatePosition(float(sample) * step, arc.perVelocity);
    arc.PerPositionAdd(position);
    // A sample counts as arriving when the next is taken, and only on the way down.
    const float arrival = float(sample + 1) * step;
    // Ties keep the earlier sample, and one that is 100 or more from the line is never taken.
    if (arrival < arc.totalFlightTime / 2 || std::abs(position.y) >= nearest) continue;
    nearest = std::abs(position.y);
    arc.CenterPosition = position;
    arc.SetCenterArriveTime(arrival);
  }
}

void Thrower::SortingVelocityList(Fan& fan) {
  // Stable, so arcs that arrive together keep their order in the fan.
  std::ranges::stable_sort(fan, std::greater(), &PositionData::CenterArriveTime);
}

}  // namespace skewer
