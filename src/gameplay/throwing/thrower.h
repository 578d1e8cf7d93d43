#pragma once

#include <vector>

#include "platform/scene.h"

namespace skewer {

struct ThrowTableData;

// One arc of a fan.
struct PositionData {
  void PerPositionClear() { velocityPerPosition.clear(); }
  void PerPositionAdd(Vec2 position) { velocityPerPosition.push_back(position); }
  void SetCenterArriveTime(float seconds) { CenterArriveTime = seconds; }
  void SetTotalFlightTime(float seconds) { totalFlightTime = seconds; }
  void SetPerVelocity(Vec2 velocity) { perVelocity = velocity; }

  Vec2 perVelocity{0};
  // Where and when it comes down through the centre line.
  Vec2 CenterPosition{0};
  float CenterArriveTime = 0;
  std::vector<Vec2> velocityPerPosition;
  float totalFlightTime = 0;
};

// A launcher. It only computes: a fan of velocities, and when each comes down through the centre line. Its angles are
// degrees from straight up, towards +x.
class Thrower : public Component {
 public:
  void ThrowerInit();
  virtual void SetTrowData(const ThrowTableData& row);

  // Each draws a new fan and sorts it, latest arrival first.
  virtual void Launch();
  virtual void RandomLaunch();
  // The fixed fan of `throwAngleLength`, unsorted.
  virtual void Launch(int);

  Vec2 GetIndexOfVelocity(int index) const { return ActiveFan().at(index).perVelocity; }
  float GetIndexOfCenterArriveTime(int index) const { return ActiveFan().at(index).CenterArriveTime; }
  Vec2& Gravity() { return currentGravity; }

  // Leans all its fans.
  float tilt = 0;
  int perAngleCnt = 5;
  float throwAngleLength = 0;
  // The random fan multiplies each x speed by the first, and each of its arcs rises faster than the last by the second.
  float throwAngleDir = 1;
  float throwRandomPower = 0;
  // All arcs rise at one speed.
  bool IsStraightline = false;

 protected:
  Vec2 FanDirection(float degrees) const { return Direction(90 - degrees - tilt); }
  // Spreads the arcs evenly from one angle to the other, and sorts them.
  void LaunchFan(float from, float to, bool random);

 private:
  using Fan = std::vector<PositionData>;

  const Fan& ActiveFan() const;
  void SetPerAngleVelocity(float start, float step);
  Vec2 CalculatePosition(float elapsed, Vec2 velocity) const;
  void AngleCalculatePosition(PositionData& arc) const;
  static void SortingVelocityList(Fan& fan);

  Fan _ListAnglePerVelocity;
  Fan _ListAnglePerVelocity_Straight_line;
  Fan _ListAnglePerVelocity_Random;
  bool IsRandomLine = false;
  Vec2 ThrowPosition{0};
  Vec2 currentGravity{0};
  float throwPowerMin = 0;
  float throwPowerMax = 0;
  float throwAngleMin = 0;
  float throwAngleMax = 0;
  int perCount = 0;
};

class ThrowerUP final : public Thrower {};

// A launcher at the edge of the field. It throws half a fan, inwards, and feeds the black hole during the fever.
class SideThrower : public Thrower {
 public:
  using Thrower::Launch;
  void Launch() override { LaunchFan(Widest(), 0, false); }
  void RandomLaunch() override { LaunchFan(Widest(), 0, true); }
  Vec2 GetAmorFatiVelocity() const { return FanDirection(Widest() + AmorFatiAngle) * AmorFatiPower; }

  float AmorFatiAngle = 0;
  float AmorFatiPower = 0;

 private:
  virtual float Widest() const = 0;
};

class ThrowerLeft final : public SideThrower {
  float Widest() const override { return throwAngleLength; }
};

class ThrowerRight final : public SideThrower {
  float Widest() const override { return -throwAngleLength; }
};

}  // namespace skewer
