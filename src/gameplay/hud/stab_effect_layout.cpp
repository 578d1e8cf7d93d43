/*
 * Supplies the widgets that StabEffectUI pools, one for a good catch and one for a miss.
 * BuildStabEffects passes the two widget builders on as functions, and StabEffectUI instantiates
 * them as often as its pool needs. The order of children is part of the contract with the widget
 * classes, and the clips find their targets by node name. The words have no sprite here, since one
 * is chosen for each reaction.
 */
#include "gameplay/hud/hit_effects.h"
#include "gameplay/hud/hud_parts.h"
#include "gameplay/hud/picture_names.h"
#include "platform/animator.h"
#include "platform/graphics/sprite.h"
#include "platform/particles.h"
#include "ui/common/theme.h"

namespace skewer {
namespace {

// Used for hits and misses in both languages, which keeps the four lists equally long. Raising it
// needs new pictures in all four sets.
constexpr int kWordCount = 5;

// The face swells out of the food and is gone at once, so that it never hides it; the praise lingers.
AnimationClip PraiseClip(float tilt) {
  return {.tracks = {animate::Scale("Face/Layers", {{0, 0.8f}, {0.3f, 1.6f}}),
                     animate::Opacity("Face/Layers", {{0, 1}, {0.3f, 0}}),
                     animate::Scale("Text/Word", {{0, 0.2f}, {0.12f, 1.1f}, {0.22f, 0.88f}}),
                     animate::Rotation("Text/Word", {{0, -3 * tilt}, {0.2f, tilt}}),
                     animate::Y("Text/Word", {{0, -40}, {0.14f, -4}, {0.8f, 10}}),
                     animate::Opacity("Text/Word", {{0.6f, 1}, {0.8f, 0}})}};
}

Node& BuildHitWidget(Node& parent) {
  const auto root = ui::Builder(parent).Child("Hit", ui::Sized(0, 0));
  auto& hit = root.Add<HitEffect_Smile>();
  // Matches the last key of PraiseClip, at 0.8; change the two together, or the widget's time and
  // its fade drift apart.
  hit.HidTimeLength = 0.8f;

  // The face has to be added before the text, because the widget expects them as its first and
  // second child.
  const auto face = root.Child("Face", ui::Sized(0, 0));
  // The clip scales and fades this inner node, while the particles sit on its parent, so the
  // sparkles outlast the face, which is gone after 0.3.
  const auto layers = face.Child("Layers", ui::Sized(128, 128));
  layers.Image("Base", "hit_face_base");
  layers.Image("Shadow", "hit_face_shadow");
  layers.Image("Light", "hit_face_light");
  // Playing on enable lets the burst fire again when a pooled widget is switched back on.
  face.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("sparkle"),
                                            .playOnEnable = true,
                                            .bursts = {{.count = 5}},
                                            .shape = EmitterShape::Ring(44),
                                            .life = {0.4f, 0.65f},
                                            .speed = {160, 330},
                                            .drag = 5,
                                            .size = {22, 46},
                                            .sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0}},
                                            .color = theme::kGold,
                                            .otherColor = theme::kCream});
  root.Child("Text", ui::Sized(0, 0)).Image("Word", "", ui::Sized(208, 76));

  auto& animator = root.Add<Animator>();
  hit.hitAnimator = animator;
  // The word turns from -3 times the tilt to the tilt: 7 swings it from -21 to 7, and -6 from 18
  // to -6. The mixed signs make the motions lean both ways.
  const std::array<float, HitEffect_Smile::kMotionCount> tilts{7, -6, 3, -2};
  for (int motion = 0; motion < HitEffect_Smile::kMotionCount; ++motion) {
    const std::string state = "Praise" + std::to_string(motion);
    animator.AddState(state, PraiseClip(tilts[motion]));
    // Setting "Rand" to 2 leads to "Praise2", the motion with tilt 3. Values from 0 to
    // kMotionCount - 1 have a state.
    animator.AddTransition({.to = state, .when = "Rand", .is = motion});
  }
  return root.GetNode();
}

Node& BuildMissWidget(Node& parent) {
  const auto root = ui::Builder(parent).Child("Miss", ui::Sized(0, 0));
  // Matches the end of the miss clip, whose last keys are at 0.65.
  root.Add<HitEffect_Sad>().m_fActiveTime = 0.65f;

  const auto text = root.Child("Text", ui::Sized(0, 0));
  // The clip moves this inner node and not "Text", so its Y track does not overwrite a position
  // given to "Text".
  const auto motion = text.Child("Motion", ui::Sized(0, 0));
  // The face must come before the word: HitEffect_Sad shows its words in the second image.
  motion.Image("Face", "miss_face", ui::At(ui::kCentre, {52, 52}, {0, 42}));
  motion.Image("Word", "", ui::Sized(148, 54));
  // The animator sits on "Text", so its paths begin at "Motion" and not at the widget's root.
  text.Add<Animator>().AddState(
      "HitEffectUI_Sad",
      {.tracks = {animate::Scale("Motion", {{0, 0.4f}, {0.1f, 1.1f}, {0.18f, 1}}),
                  animate::Y("Motion", {{0.2f, 0}, {0.65f, -26}}),
                  animate::Rotation("Motion/Face", {{0, 0}, {0.12f, 16}, {0.26f, -14}, {0.4f, 9}, {0.54f, 0}}),
                  animate::Opacity("Motion", {{0.45f, 1}, {0.65f, 0}})}});
  return root.GetNode();
}

}  // namespace

StabEffectUI& BuildStabEffects(ui::Builder canvas) {
  auto& effects = canvas.Child("StabEffects").Add<StabEffectUI>();
  effects.hitEffect_Smile = BuildHitWidget;
  effects.hitEffect_Sad = BuildMissWidget;
  // The numbers start at 1, so this gives "praise_ko_1" to "praise_ko_5".
  effects.m_strHitKor = NumberedNames("praise_ko_{}", 1, kWordCount);
  effects.m_strHitEng = NumberedNames("praise_en_{}", 1, kWordCount);
  effects.m_strMissKor = NumberedNames("miss_ko_{}", 1, kWordCount);
  effects.m_strMissEng = NumberedNames("miss_en_{}", 1, kWordCount);
  return effects;
}

}  // namespace skewer
