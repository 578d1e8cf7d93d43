#include "gameplay/field/field_layout.h"

#include "framework/sound/audio_controller.h"
#include "gameplay/camera/camera_handle.h"
#include "gameplay/field/stage.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/food/food_center.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stage_look/stage_layout.h"
#include "gameplay/stick/stick_layout.h"
#include "gameplay/throwing/thrower.h"
#include "gameplay/throwing/thrower_manager.h"
#include "platform/graphics/sprite.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/screen.h"
#include "ui/common/theme.h"

namespace skewer {
namespace {

// So far apart that a food knocked out of one field lands before it reaches the other.
constexpr float kFieldSpacing = 1000;
// Just below the picture. The throw tables are tuned for this height.
constexpr float kLauncherY = -9;
constexpr int kBlindOrder = 6000;

template <typename T>
T& AddThrower(Node& parent, float x, float randomPower) {
  Node& node = parent.AddChild("Thrower");
  node.SetPosition({x, kLauncherY});
  T& thrower = node.Add<T>();
  thrower.throwRandomPower = randomPower;
  return thrower;
}

template <typename T>
T& AddSideThrower(Node& parent, float side) {
  T& thrower = AddThrower<T>(parent, 7.5f * side, 0.2f);
  thrower.throwAngleLength = 25;
  thrower.AmorFatiAngle = -9 * side;
  thrower.AmorFatiPower = 32;
  return thrower;
}

void BuildThrowers(Node& stage) {
  Node& node = stage.AddChild("Throwers");
  const auto& sounds = ThrowerManager::throw_sound_clips;
  node.Add<AudioController>(std::vector<std::string_view>(sounds.begin(), sounds.end()));
  auto& manager = node.Add<ThrowerManager>();

  // Each leans towards the middle, so that its fan comes down on screen. None leans all the way, so that the fans
  // interleave and the foods of a mixed volley seldom share a spot.
  struct Place {
    float x;
    float tilt;
  };
  for (const Place place : {Place{0, 0}, {-3, 3.3f}, {3, -3.3f}, {-5, 5.2f}, {5, -5.2f}}) {
    AddThrower<ThrowerUP>(node, place.x, 0.25f).tilt = place.tilt;
  }
  manager.throwerLeft = AddSideThrower<ThrowerLeft>(node, -1);
  manager.throwerRight = AddSideThrower<ThrowerRight>(node, 1);
}

void BuildFoodCenter(Node& stage) {
  Node& node = stage.AddChild("FoodCenter");
  node.Add<FoodCenter>();
  // A floor below the launchers. Nothing else takes back the bomb, or the foods on the copy of an opponent's field.
  node.Add<BoxCollider>(Vec2(0.9f * kFieldSpacing, 20)).offset = {0, kLauncherY - 14};
}

// Clouds of smoke that roll over the middle of the field for a few seconds.
void BuildBlind(Node& controller) {
  const ParticleSettings clouds{.sprite = Sprites::Get("smoke"),
                                .duration = 3,
                                .rate = 16,
                                .bursts = {{.count = 22}},
                                .shape = EmitterShape::Box({22, 6}, 90),
                                .life = {1.4f, 2},
                                .speed = {-0.6f, 0.6f},
                                .rotation = {0, 360},
                                .spin = {-30, 30},
                                .size = {5, 7.5f},
                                .sizeOverLife = {{0, 0.2f}, {0.15f, 1}, {1, 1.1f}},
                                .otherColor = theme::kPaper};
  controller.AddChild("Effect").AddChild("Smoke").Add<ParticleSystem>(clouds, kBlindOrder);
}

void BuildInsetCamera(Node& controller) {
  const auto fraction = [](Vec2 screen) { return screen / Screen::Size() + 0.5f; };
  auto& camera = controller.AddChild("Camera").Add<Camera>();
  camera.viewport = {fraction(kOpponentInset.min), fraction(kOpponentInset.max)};
  camera.depth = 1;
  camera.clearColor = theme::kInk;
}

}  // namespace

StageController& BuildField(Node& parent, FieldSide side) {
  const bool mine = side == FieldSide::Player;
  Node& node = parent.AddChild(mine ? "PlayerField" : "OpponentField");
  auto& controller = node.Add<StageController>();
  controller.m_bIsMine = mine;
  if (mine) {
    BuildMainCamera(node);
  } else {
    node.SetPosition({kFieldSpacing, 0});
    BuildInsetCamera(node);
  }

  Node& stage = node.AddChild(mine ? "Stage" : "OpponentStage");
  stage.Add<Stage>().stageRectLength = {.xMin = -16, .width = 32, .height = kLauncherY - 0.5f};
  stage.Add<ScoreAndComboManager>();
  BuildStageBackGround(stage);
  BuildThrowers(stage);
  BuildFoodCenter(stage);
  BuildStickCenter(stage);

  BuildBlind(node);
  return controller;
}

}  // namespace skewer
