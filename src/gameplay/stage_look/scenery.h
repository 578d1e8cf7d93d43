#pragma once

#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/particles.h"
#include "platform/scene.h"

// What the layouts of a field's three looks share.
namespace skewer {

class StageBackGroundEffect;

namespace scenery {

// From back to front. Foods and sticks lie between kBehindFoods and kBeforeFoods.
inline constexpr int kPictureOrder = -1000;
inline constexpr int kLightsOrder = -900;
inline constexpr int kGuideOrder = -800;
inline constexpr int kWaitingStickOrder = -700;
inline constexpr int kWhirlOrder = -500;
inline constexpr int kHoleOrder = -400;
inline constexpr int kBehindFoods = -200;
inline constexpr int kBeforeFoods = 5000;

// What the camera sees, in units. Whatever covers it is larger by kBleed, so that a shake shows no edge.
inline const Vec2 kView = Screen::Size() / kPixelsPerUnit;
inline constexpr float kBleed = 1.05f;

inline SpriteRenderer& AddPicture(Node& parent, std::string name, std::string_view sprite, int order) {
  return parent.AddChild(std::move(name)).Add<SpriteRenderer>(Sprites::Get(sprite), order);
}

inline SpriteRenderer& AddCover(Node& parent, std::string name, std::string_view sprite, int order) {
  SpriteRenderer& cover = AddPicture(parent, std::move(name), sprite, order);
  cover.size = kView * kBleed;
  return cover;
}

inline ParticleSystem& AddParticles(Node& parent, std::string name, Vec2 position, int order,
                                    ParticleSettings settings) {
  Node& node = parent.AddChild(std::move(name));
  node.SetPosition(position);
  return node.Add<ParticleSystem>(std::move(settings), order);
}

void BuildFeverLayer(Node& root, StageBackGroundEffect& background);

}  // namespace scenery
}  // namespace skewer
