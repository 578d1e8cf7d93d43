/*
 * Builds the node tree of the fever: a whirl picture, particle streams, a black hole that foods
 * spiral into, and a flash, with the animator that moves them. BuildFeverLayer() calls the other
 * builders and stores what they make in `background`, which gives later code its access to the
 * parts. The animator finds its targets by path below the "AmorFati" node, so a name given in one
 * builder must match the tracks in BuildAnimator().
 */
#include "gameplay/fever/black_hall.h"
#include "gameplay/stage_look/particle_system_object.h"
#include "gameplay/stage_look/scenery.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "platform/animator.h"
#include "platform/physics.h"
#include "ui/common/theme.h"
#include "ui/common/widgets.h"

namespace skewer::scenery {
namespace {

// Foods begin their spiral this far from the hole's middle.
constexpr float kPullRadius = 4.5f;

Node& BuildGulp(Node& parent) {
  Node& gulp = parent.AddChild("Gulp");
  gulp.Add<ParticleSystemObject>();
  // The ring grows over its life of 0.3 s: 0.2 * 3.6 = 0.72 at birth, 2.88 after 0.12 s and 3.6 at
  // the end, by when it has faded out.
  gulp.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("particle_ring"),
                                            .duration = 0.1f,
                                            .bursts = {{.count = 1}},
                                            .life = 0.3f,
                                            .size = 3.6f,
                                            .sizeOverLife = {{0, 0.2f}, {0.4f, 0.8f}, {1, 1}},
                                            .color = theme::kCream,
                                            .alphaOverLife = {{0.3f, 1}, {1, 0}}},
                           kBeforeFoods);
  // The drag slows the six stars after a fast start. They keep their size for half their life and
  // then shrink away.
  gulp.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("rain_star"),
                                            .duration = 0.1f,
                                            .bursts = {{.count = 6}},
                                            .life = {0.5f, 0.9f},
                                            .speed = {9, 20},
                                            .drag = 3.5f,
                                            .spin = {-400, 400},
                                            .size = {0.5f, 1},
                                            .sizeOverLife = {{0.5f, 1}, {1, 0}}},
                           kBeforeFoods);
  return gulp;
}

// Only "Look" is animated: the node itself is the middle of the foods' spirals, and carries the collider.
BlackHall& BuildBlackHole(Node& layer) {
  Node& node = layer.AddChild("BlackHall");
  // The pull radius stays at 4.5 while the animator scales "Look" between 0 and 1.3, because the
  // collider sits above it.
  node.Add<CircleCollider>(kPullRadius);
  auto& hole = node.Add<BlackHall>();
  // The builder itself is handed over, not a finished node: no gulp exists yet when the layer is
  // built.
  hole.hitEffectParticle = BuildGulp;

  // Two nested nodes let two animations scale the hole at once, as their scales multiply: a gulp
  // at the widest point of the end state gives 1.25 * 1.18 = 1.475. On a single node the two
  // tracks would fight over one value.
  Node& pulse = node.AddChild("Look").AddChild("Pulse");
  auto& halo = AddPicture(pulse, "Halo", "glow", kHoleOrder);
  halo.size = Vec2(10);
  halo.color = theme::kCream;
  AddPicture(pulse, "Hole", "black_hole", kHoleOrder).GetNode().Add<widgets::Spin>(260.0f);

  // The star hangs beside "Look" and not below it. It grows from 0.8 s on, while "Look" shrinks to
  // 0 at 0.95 s and would take the star with it.
  hole.m_StarTR = AddPicture(node, "Star", "black_hole_star", kBeforeFoods).GetNode();
  return hole;
}

// The fever sets their rates and speeds when it begins.
void BuildStreams(Node& layer, StageBackGroundEffect& background) {
  Node& streams = layer.AddChild("Streams");
  // Negative speeds send the streaks inward from a ring of radius 9 to 15. With the values here a
  // streak covers at most 9 * 0.8 = 7.2, so it fades out before it reaches the middle.
  background.m_AmorFatiFirstParticle = AddParticles(streams, "Streaks", {0, 0}, kHoleOrder - 1,
                                                    {.sprite = Sprites::Get("speed_line"),
                                                     .playOnEnable = true,
                                                     .loop = true,
                                                     .shape = {.radius = {9, 15}},
                                                     .life = 0.8f,
                                                     .speed = {-9, -6},
                                                     .alignToVelocity = true,
                                                     .size = {1.2f, 2.6f},
                                                     .alphaOverLife = {{0, 0}, {0.4f, 0.7f}, {1, 0}}});
  background.m_AmorFatiSecondParticle = AddParticles(streams, "Sparkles", {0, 0}, kHoleOrder - 1,
                                                     {.sprite = Sprites::Get("sparkle"),
                                                      .playOnEnable = true,
                                                      .loop = true,
                                                      .duration = 4,
                                                      .shape = {.radius = {6, 14}},
                                                      .life = 1.8f,
                                                      .speed = {-2, -1},
                                                      .size = {0.3f, 0.8f},
                                                      .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                                                      .color = theme::kGold,
                                                      .otherColor = theme::kWhite});
}

Animator& BuildAnimator(Node& layer) {
  auto& animator = layer.Add<Animator>();
  // The opacities of "Picture" and "Streams" are set back to 1 here because the end state leaves
  // both at 0.
  animator.AddState("AmorFatiBackGroundEntry",
                    {.tracks = {animate::Opacity("Flash", {{0, 0.8f}, {0.35f, 0}}),
                                animate::Active("Flash", {{0, true}, {0.35f, false}}),
                                animate::Scale("Picture/Whirl", {{0, 2.4f}, {0.6f, kBleed}}),
                                animate::Opacity("Picture", {{0, 1}}), animate::Opacity("Streams", {{0, 1}}),
                                animate::Scale("BlackHall/Look", {{0, 0}, {0.3f, 1.3f}, {0.5f, 1}})}});
  // The hole has a second for the last foods. Then it collapses into a star, which flies down to the gauge.
  animator.AddState(
      "AmorFatiBackGroundEnd",
      {.tracks = {animate::Opacity("Streams", {{0, 1}, {0.5f, 0}}),
                  animate::Scale("Picture", {{0, 1}, {0.5f, 1.05f}, {1, 1.7f}}),
                  animate::Opacity("Picture", {{0.45f, 1}, {1, 0}}),
                  animate::Scale("BlackHall/Look", {{0, 1}, {0.7f, 1.25f}, {0.95f, 0}}),
                  animate::Scale("BlackHall/Star", {{0.8f, 0}, {1, 1.3f}, {1.15f, 1}, {1.35f, 1}, {1.7f, 0.2f}}),
                  animate::Rotation("BlackHall/Star", {{0.8f, -140}, {1.1f, 0}, {1.35f, 0}, {1.7f, 200}}),
                  animate::Y("BlackHall/Star", {{1.2f, 0}, {1.38f, 0.9f}, {1.8f, -7.5f}})}});
  // Layers of their own let this motion and the next one run over the entry or end state without
  // stopping it.
  animator.AddState("AmorFatiHitEffectMotion",
                    {.tracks = {animate::Scale("BlackHall/Look/Pulse", {{0, 1.18f}, {0.22f, 1}})}, .layer = 1});
  // Only the halo brightens: with many gulps a second, tinting the whole screen would strobe.
  animator.AddState("AmorFatiColorMotion",
                    {.tracks = {animate::Opacity("BlackHall/Look/Pulse/Halo", {{0, 1}, {0.35f, 0}})}, .layer = 2});
  return animator;
}

}  // namespace

void BuildFeverLayer(Node& root, StageBackGroundEffect& background) {
  Node& layer = root.AddChild("AmorFati");
  background.AmorFatiBackPerent = layer;
  background.m_AmorFatiBGTR = layer.AddChild("Picture");
  // "Whirl" lies inside "Picture" so that the entry can shrink the one to `kBleed`, while the end
  // enlarges and fades the other from a scale of 1.
  background.AmorFatiBackGround = AddPicture(*background.m_AmorFatiBGTR, "Whirl", "fever_swirl", kWhirlOrder).GetNode();
  BuildStreams(layer, background);
  background.blackHall = BuildBlackHole(layer);
  background.m_AmorFatiFadeInOutTR = AddCover(layer, "Flash", "white", kBehindFoods).GetNode();
  background.m_AmorFatiAni = BuildAnimator(layer);
}

}  // namespace skewer::scenery
