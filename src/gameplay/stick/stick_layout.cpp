#include "gameplay/stick/stick_layout.h"

#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stick/in_game_stick_center.h"
#include "gameplay/stick/stick.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"
#include "platform/physics.h"

namespace skewer {
namespace {

// A stick's node is its tip. These are the tip's places in the field: at the hold the whole stick shows, and at the
// collection point none of it does.
constexpr float kStartX = -11.5f;
constexpr float kHoldX = 10.6f;
constexpr float kCollectionX = 33;

// From the tip.
constexpr float kPictureX = -9.29f;
constexpr float kAccessoryX = -16.8f;
constexpr float kFirstSlotX = -14.8f;
constexpr float kSlotSpacing = 2.3f;

// The fastest stick moves 2 units a step and catches two foods at each stop, so five in a heap must stay within reach
// for three stops. Most of the ray lies along the shaft, or foods would be caught well before the tip arrives.
constexpr float kReach = 6.1f;
constexpr float kRayX = -3.4f;

// Behind the foods, so that the shaft seems to run through them.
constexpr int kShaftOrder = -2;
constexpr int kAccessoryOrder = -1;

Node& AddAt(Node& parent, std::string name, Vec2 position) {
  Node& node = parent.AddChild(std::move(name));
  node.SetPosition(position);
  return node;
}

Node& BuildSpeedLines(Node& stick) {
  Node& effect = stick.AddChild("ShootEffect");
  for (const Vec2 at : {Vec2(-3, 0.8f), Vec2(-6, -0.9f), Vec2(-9, 1.5f), Vec2(-13, -1.4f), Vec2(-19, 0.9f)}) {
    Node& line = AddAt(effect, "Line", at);
    line.SetScale({1.4f, 1});
    line.Add<SpriteRenderer>(Sprites::Get("speed_line"), kShaftOrder).color = Color::White().WithAlpha(0.6f);
  }
  return effect;
}

Node& BuildStick(Node& parent) {
  Node& node = parent.AddChild("Stick");
  node.SetLayer(Layer(kStickLayer));
  node.Add<CircleCollider>(0.1f);

  auto& stick = node.Add<Stick>();
  stick.m_LayerMask = Layer(kFoodLayer);
  stick.m_fminDest = kReach;
  stick.Delay = 0.75f;
  stick.NoDelay = 0.2f;
  stick.RayPos = AddAt(node, "RayPos", {kRayX, 0});
  stick.m_ShootEffect = BuildSpeedLines(node);
  stick.m_bNoEffect = false;

  Node& pictures = node.AddChild("Texture");
  stick.TextureTransform = pictures;
  AddAt(pictures, "Shaft", {kPictureX, 0}).Add<SpriteRenderer>(nullptr, kShaftOrder);
  AddAt(pictures, "Accessory", {kAccessoryX, 0}).Add<SpriteRenderer>(nullptr, kAccessoryOrder);

  for (int i = 0; i < kVolleySize; ++i) AddAt(node, "Cather", {kFirstSlotX + float(i) * kSlotSpacing, 0}).Add<Cather>();
  return node;
}

}  // namespace

InGameStickCenter& BuildStickCenter(Node& stage) {
  Node& node = AddAt(stage, "StickCenter", {kCollectionX, 0});
  node.Add<CircleCollider>(0.1f);
  AddAt(node, "StartPos", {kStartX - kCollectionX, 0});

  auto& pool = node.Add<InGameStickCenter>();
  pool.centerPos = AddAt(stage, "CenterPos", {kHoldX, 0});
  pool.sticksprefabs = BuildStick;
  pool.m_ScoreCombo = stage.Find<ScoreAndComboManager>();
  return pool;
}

}  // namespace skewer
