/*
 * Holds the movement and the catch arithmetic that do not depend on the kind of food. The catch
 * tests and the slide keep no state, while BlackHoleSpiral remembers its angle and distance
 * between steps. A spiral circles inwards until it reaches its arrival distance, then shrinks the
 * food away and pays out the time and score.
 */
#include "gameplay/food/food_motion.h"

#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/fever/black_hall.h"
#include "gameplay/field/stage.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "platform/random.h"

namespace skewer {
namespace {

constexpr float kPraisedCloseness = 20;
constexpr float kSlideSpeed = 10;
constexpr float kSlideArriveDistance = 0.2f;

constexpr float kSpiralSeconds = 0.8f;
// Over the 0.8 seconds of a full spiral this makes about 634 degrees, or one and three quarter
// turns.
constexpr float kSpiralDegreesPerSecond = 792;
constexpr float kSpiralShrinkSpeed = 0.2f;
constexpr float kSwallowShrinkSpeed = 6.5f;
constexpr float kSwallowBonusSeconds = 0.05f;

}  // namespace

std::optional<float> CatchCircle(float rayY, const Node& food, float radius, float allowed) {
  // With a radius of 2, a food at height 3 and a stick at 2.5 the result is 0.5 / 2 * 100 = 25.
  // The cap of 100 below keeps a generous allowance from reaching past the edge.
  const float off = std::abs(std::abs(rayY) - std::abs(food.WorldPosition().y)) / radius * 100;
  if (off > std::min(allowed, 100.0f)) return std::nullopt;
  return off;
}

std::optional<float> CatchBox(float rayY, const Node& food, Vec2 size, float allowed) {
  const Affine turn = Affine::From(Vec2(0), food.WorldRotation(), Vec2(1));
  // The half height is that of the upright rectangle around the turned box. A box of 4 by 2 turned
  // by 90 degrees has a half height of 2, so a stick 1 unit off centre is 50 percent off.
  const float halfHeight = turn.Bounds(Rect::Around(Vec2(0), size)).max.y;
  const float off = std::abs(rayY - food.WorldPosition().y) / halfHeight * 100;
  if (off > allowed) return std::nullopt;
  return 100 - off;
}

bool DeservesPraise(float catchPercent, bool round) {
  // Both scales are brought to 100 at the centre first. The limit itself is not enough: a round
  // food caught at 79 is praised, one at 80 is not.
  return (round ? 100 - catchPercent : catchPercent) > kPraisedCloseness;
}

bool SlideTowardsSlot(Node& food, const Node& slot) {
  const Vec2 from = food.Position();
  // Each step covers a share of what is left, so the food slows down as it nears the slot: a step
  // of 0.02 seconds covers a fifth. Only x moves, and the test below uses the distance from before
  // this step.
  food.SetPosition(Lerp(from, {slot.Position().x, from.y}, kSlideSpeed * Time::Delta()));
  return std::abs(from.x - slot.Position().x) < kSlideArriveDistance;
}

BlackHoleSpiral::BlackHoleSpiral(const Node& food, Node& hole) : m_hole(hole) {
  const Vec2 fromHole = food.WorldPosition() - hole.WorldPosition();
  dist = Length(fromHole);
  angle = AngleOf(fromHole);
  // The speed follows from the starting distance, so far and near foods take equally long. From 8
  // units away it is 10 units a second, and an arrival distance of 2 is reached after 0.6 seconds.
  distSpeed = dist / kSpiralSeconds;
  m_fBlackHallArriveDist = Random::Range(0.5f, 2.5f);
}

bool BlackHoleSpiral::Step(Node& food, int score) {
  InGameManager& game = *InGameManager::Instance();
  const float step = Time::Delta();
  if (m_bArriveBlackHall) {
    food.SetScale(food.Scale() - step * kSwallowShrinkSpeed);
    // The bonus is paid on the step that returns true. The caller must stop stepping then, or it
    // would be paid again.
    if (food.Scale().x > 0) return false;
    game.InGameTimeManager().AddAmorFatiTime(kSwallowBonusSeconds);
    game.LocalStage().ScoreCenter().AddScore(score);
    return true;
  }

  if (dist <= m_fBlackHallArriveDist) {
    m_bArriveBlackHall = true;
    m_hole->Get<BlackHall>().ActiveEffectParticle(food.WorldPosition());
    game.LocalStage().BackGroundEffect().PlayAmorFatiEffect();
  } else {
    // Placed before the angle and distance advance, so the first step leaves the food where it was
    // and it does not jump.
    food.SetWorldPosition(m_hole->WorldPosition() + Direction(angle) * dist);
    food.SetScale(food.Scale() - step * kSpiralShrinkSpeed);
    angle += kSpiralDegreesPerSecond * step;
    dist -= distSpeed * step;
  }
  return false;
}

}  // namespace skewer
