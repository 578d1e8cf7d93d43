/*
 * Plays a running game by posting pointer events and stepping the driver one frame at a time.
 * Before each frame the player either taps at a steady pace, in a fever, or works out from the
 * flight of the foods whether this frame is the one to tap in. After the frame it releases the
 * pointer and copies the game's state into the report. A new throw resets the aim, and each volley
 * gets one decision: to tap or to hold back.
 */
#include "app/autoplay.h"

#include <limits>
#include <optional>

#include "data/tables/item_tables.h"
#include "gameplay/field/stage.h"
#include "gameplay/food/charater_bomb.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/pacing/level_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stick/in_game_stick_center.h"
#include "gameplay/stick/stick.h"
#include "gameplay/throwing/thrower_manager.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace skewer {
namespace {

// On the centre line, where no HUD has a button.
const Vec2 kLeftTap{-200, 0};
const Vec2 kRightTap{200, 0};
constexpr float kFeverTapsPerSecond = 7;
// A tap is read in the next frame, and on average the stick's first step began half a step before that.
constexpr float kTapLatency = Driver::kFrameSeconds - Time::kFixedStep / 2;
// About how far from its centre a food is still caught, in parts of its radius.
constexpr float kCatchShare = 0.8f;
// It holds back when the bomb's bad face would come this near the line.
constexpr float kBombClearance = 1.6f;

class Player : public Referable {
 public:
  Player(Driver& driver, float scatterSeconds)
      : m_driver(driver),
        m_scatter(scatterSeconds),
        m_nerves(driver.GetEngine().Settings().seed ^ RandomStream(Random::Stream()).Next()) {
    m_stage->OnThrowFoods.Subscribe(this, &Player::BeginVolley);
    // The foods may have been thrown before the subscription, and that volley would otherwise go
    // unrecorded.
    if (m_stage->CanStab) BeginVolley();
  }

  AutoplayReport Play(float limitSeconds, const std::function<bool()>& stop) {
    while (m_game && m_game->IngInGame() && m_report.seconds < limitSeconds && !(stop && stop())) {
      m_game->GAME_STATE == GAME_STATE_PARTY ? TapThroughFever() : Aim();
      m_driver.RunFrames();
      // Game time counted in frames, so the limit does not depend on how fast the frames are
      // computed.
      m_report.seconds += Driver::kFrameSeconds;
      // The frame just run may have ended the game.
      if (m_game) TakeNotes();
    }
    return m_report;
  }

 private:
  void BeginVolley() {
    const int level = InMatch() ? m_stage->Thrower_Manager().MatchThrowLevel() - 1 : m_report.level;
    m_report.volleys.push_back({.level = level});
    // Drawn once a volley, so the aim does not jitter from frame to frame. A scatter of 0 gives
    // the computed tap.
    m_lateness = m_nerves.Normal() * m_scatter;
    // Keeps the previous stick's catches from being counted for the new volley.
    m_stick = nullptr;
    m_decided = false;
  }

  void Aim() {
    const Ref<Stick> stick = m_stage->InGameStickCenter().GetStick();
    if (m_decided || !m_stage->CanStab || !stick) return;
    const std::optional<float> best = SecondsToBestTap(*stick);
    // Picks the frame nearest to the wanted time. If a frame took 20 ms, a tap due in 24 ms would
    // wait, and the next frame, with 4 ms left, would make it.
    if (!best || *best + m_lateness > Driver::kFrameSeconds / 2) return;

    // Set when it holds back as well, so that the volley is not judged again.
    m_decided = true;
    if (WouldHitBadFace(*stick, *best)) {
      m_report.volleys.back().disturbed = true;
    } else {
      m_stick = stick;
      Tap(kLeftTap);
    }
  }

  // From a tap until the stick's reach touches a thing of that radius, which goes on flying meanwhile.
  float SecondsToReach(const Stick& stick, float x, float speedX, float radius) const {
    const float start = m_stage->InGameStickCenter().startPos->WorldPosition().x;
    // The distance from the tip of the stick's reach to the near edge of the target.
    const float gap = x - radius - (start + stick.RayPos->Position().x + stick.m_fminDest);
    // A target moving away lowers the closing speed: a gap of 6 at speeds 20 and 5 takes 6 / 15 =
    // 0.4 s, plus the latency.
    return kTapLatency + gap / (stick.StickSpeed() - speedX);
  }

  // The middle of the time in which a tap catches every food on its way down.
  std::optional<float> SecondsToBestTap(const Stick& stick) const {
    const auto& foods = m_stage->FoodCenter().FoodsInFlight();
    if (foods.empty()) return std::nullopt;
    const float gravity = -Physics::Gravity().y;
    float earliest = std::numeric_limits<float>::lowest();
    float latest = std::numeric_limits<float>::max();
    for (const Ref<NewFood>& food : foods) {
      const Vec2 at = food->GetNode().WorldPosition();
      const Vec2 velocity = food->Velocity();
      const float radius = food->m_CurFoodItemData->collider_radius * food->m_fCurScaleMultiply;
      const auto tapToMeetAt = [&](float height) {
        // Clamped at 0 for a height that the food never reaches, which makes the meeting the top
        // of its flight.
        const float fallSpeed = std::sqrt(std::max(0.0f, velocity.y * velocity.y + 2 * gravity * (at.y - height)));
        // The later of the two times at that height, on the way down. Thrown up at 5 under a
        // gravity of 10, a food is back at its height after 1 s.
        const float meeting = (velocity.y + fallSpeed) / gravity;
        // The speed is 0 because x is already the food's place at the meeting.
        return meeting - SecondsToReach(stick, at.x + velocity.x * meeting, 0, radius * kCatchShare);
      };
      // Narrows the window to what suits all the foods: 0.30 to 0.40 s and 0.36 to 0.46 s leave
      // 0.36 to 0.40 s, with the middle at 0.38 s. Windows that do not overlap still give a time
      // between them.
      earliest = std::max(earliest, tapToMeetAt(radius * kCatchShare));
      latest = std::min(latest, tapToMeetAt(-radius * kCatchShare));
    }
    return (earliest + latest) / 2;
  }

  // Judged for the tap it meant to make, so a shaky hand can still hit the bomb.
  bool WouldHitBadFace(const Stick& stick, float secondsToTap) const {
    const CharaterBomb& bomb = m_game->FoodManager().Bomb();
    const Node& node = bomb.GetNode();
    if (!node.IsActive()) return false;
    const Vec2 velocity = node.Get<RigidBody>().Velocity();
    // Where the bomb will be at the tap; its movement after that is covered by the speed passed
    // below.
    const float x = node.WorldPosition().x + velocity.x * secondsToTap;
    const float meeting = secondsToTap + SecondsToReach(stick, x, velocity.x, node.Get<CircleCollider>().radius);
    const float height = node.WorldPosition().y + (velocity.y + Physics::Gravity().y * meeting / 2) * meeting;
    if (std::abs(height) > kBombClearance) return false;
    // Asks about a moment just before the meeting and one just after, as the estimate can be some
    // steps off.
    return bomb.ShowsBombFaceIn(std::max(0.0f, meeting - Time::kFixedStep)) ||
           bomb.ShowsBombFaceIn(meeting + 2 * Time::kFixedStep);
  }

  void TapThroughFever() {
    if (m_report.seconds < m_nextFeverTap) return;
    m_nextFeverTap = m_report.seconds + 1 / kFeverTapsPerSecond;
    Tap((m_tapRight = !m_tapRight) ? kRightTap : kLeftTap);
  }

  void Tap(Vec2 position) {
    Input::Post({.kind = InputEvent::Kind::PointerDown, .position = position});
    m_held = position;
  }

  void TakeNotes() {
    // Released only after a frame has run with the pointer down. The exchange empties m_held, so
    // each tap is released once.
    if (const auto held = std::exchange(m_held, {}))
      Input::Post({.kind = InputEvent::Kind::PointerUp, .position = *held});

    const GAME_STATE state = m_game->GAME_STATE;
    // Counts the change into the fever, not its frames.
    if (state == GAME_STATE_PARTY && m_lastState != state) ++m_report.fevers;
    m_lastState = state;
    m_report.exploded = state == GAME_STATE_BOOM;
    m_report.score = m_stage->ScoreCenter().m_iCurrentScore;
    m_report.level = m_game->LevelManager().m_CurrentLevel;

    if (m_report.volleys.empty()) return;
    AutoplayReport::Volley& volley = m_report.volleys.back();
    // Read only while the stick is in use; afterwards the last count stands.
    if (m_stick && m_stick->IsUsing()) volley.catches = m_stick->ComboCnt;
    // A volley cut short by a change of state or the game's end is marked, unless all its foods
    // were already caught.
    if (volley.catches < kVolleySize && (!IsNormalPlay(state) || !m_game->IngInGame())) volley.disturbed = true;
  }

  Driver& m_driver;
  const float m_scatter;
  RandomStream m_nerves;
  const Ref<InGameManager> m_game = InGameManager::Instance();
  // Taken from m_game, which has to be declared first.
  const Ref<Stage> m_stage = m_game->LocalStage();
  AutoplayReport m_report;

  float m_lateness = 0;
  bool m_decided = false;
  Ref<Stick> m_stick;
  std::optional<Vec2> m_held;
  GAME_STATE m_lastState = GAME_STATE_NONE;
  float m_nextFeverTap = 0;
  bool m_tapRight = false;
};

}  // namespace

AutoplayReport Autoplay(Driver& driver, float scatterSeconds, float limitSeconds, const std::function<bool()>& stop) {
  // Player reads the game and its stage as it is constructed, so both must exist by then.
  driver.Until([] { return InGameManager::Instance() && InGameManager::Instance()->IngInGame(); }, "a running game");
  return Player(driver, scatterSeconds).Play(limitSeconds, stop);
}

}  // namespace skewer
