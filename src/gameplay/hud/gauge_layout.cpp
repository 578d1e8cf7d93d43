/*
 * Builds the gauge's node tree, with its bar, level, fever letters and tap hint, and hands the
 * pieces to the GaugeBar, LevelUI and AmorFatiTouchUI components that drive them. Part of the link
 * is by name or by position in a list, so node names, animator parameters and picture order here
 * have to match what those components use. GaugeBarInit must not run until BuildGauge is through,
 * since it works on the finished tree.
 */
#include "gameplay/hud/amor_fati_touch_ui.h"
#include "gameplay/hud/hud_parts.h"
#include "gameplay/hud/level_ui.h"
#include "gameplay/hud/picture_names.h"
#include "platform/animator.h"
#include "ui/common/punch.h"
#include "ui/common/scale_animations.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr int kLetterCount = AMORFATI_NONE;
constexpr int kLevelCount = 10;
// Of the bar and the level, above the bottom of the screen.
constexpr float kBarHeight = 36;

// Heights of 28 and 44 give offsets of 22 and 14, so both middles lie at 36.
ui::Place OnBarLine(Vec2 size, float x) { return ui::At(ui::kBottom, size, {x, kBarHeight - size.y / 2}); }

void BuildBar(ui::Builder root, GaugeBar& gauge) {
  const float x = 44;
  const ui::Place bar = OnBarLine({700, 28}, x);
  gauge.GaugeSprites = {Sprites::Get("gauge_green"), Sprites::Get("gauge_gold"), Sprites::Get("gauge_red")};
  root.Image("Frame", "gauge_frame", OnBarLine({716, 44}, x));
  // Shares the bar's place, so the stretch of its fill beyond the bar's own stands for the banked
  // time.
  gauge.AmorFatiRecoverGaugeBarImage = root.Image("FeverBonus", "gauge_green", bar, theme::kWhite.WithAlpha(0.55f));
  gauge.gaugeBar = root.Image("Bar", "gauge_green", bar);
  gauge.RecoverGaugeBarImage = root.Image("Recover", "gauge_white", bar);
  // Set in the material, apart from the image's color.a, which GaugeBar overwrites as the bonus
  // fades in and out.
  gauge.RecoverGaugeBarImage->material.color.a = 0.3f;

  gauge.GaugeBarOffset = 12;
  // Starts at the full end: (700 - 12) / 2 = 344, where PlaceMarker puts it for a fraction of 1.
  const auto marker = root.Child("Marker", OnBarLine(Vec2(0), x + 344));
  gauge.RecoverHealthRect = marker;
  gauge.RecoverGaugeEffect = marker.Image("Glow", "glow", ui::Sized(120, 120), theme::kGold);
  // At 60 frames a second each Lerp in PulseGlow covers 30 / 60, half of what is left.
  gauge.RecoverGaugeEffectAlphaSpeed = 30;
  gauge.RecoverGaugeEffectAlphaMinValue = 0.3f;
  gauge.RecoverGaugeEffectAlphaMaxValue = 0.9f;
  marker.Image("Flame", "gauge_marker", ui::At(ui::kCentre, {64, 68}, {0, 8}));
  auto& flicker = marker.Add<Animator>();
  flicker.AddState("Flicker", {.tracks = {animate::ScaleY("Flame", {{0, 1}, {0.2f, 1.1f}, {0.45f, 0.95f}, {0.7f, 1}}),
                                          animate::Rotation("Flame", {{0, -4}, {0.35f, 4}, {0.7f, -4}})},
                               .loop = true});
}

void BuildLevel(ui::Builder root) {
  // The right edge, -372 + 50 = -322, stays 8 clear of the frame's left edge at 44 - 358 = -314.
  const auto node = root.Child("Level", OnBarLine({100, 60}, -372)).With<Punch>(1.6f);
  auto& level = node.Add<LevelUI>();
  level.m_Numbers = NumberedSprites("level_{}", 1, kLevelCount);
  level.m_Effect = node.Image("LastLevelMark", "level_mark", ui::Sized(132, 132)).Hidden();
  node.Image("Plate", "button_red");
  level.NumberImage = node.Image("Number", "level_1", ui::At(ui::kCentre, {92, 44}, {0, 3}));
}

// The template behind each pooled star. Its three motions answer to "Effect" values 0 to 2, the
// range BurstStar draws from, so adding or removing one means changing kStarMotionCount as well.
Node& BuildStarBurst(Node& parent) {
  const auto burst = ui::Builder(parent).Child("StarBurst", ui::Sized(0, 0));
  burst.Image("Stars", "star_burst", ui::Sized(128, 128));
  auto& animator = burst.Add<Animator>();
  int motion = 0;
  for (const float turn : {70.0f, -70.0f, 160.0f}) {
    const std::string state = "Burst" + std::to_string(motion);
    // Over at 0.8 seconds, before the star is put away after m_fWhiteFlashLength, 1 second by
    // default.
    animator.AddState(state, {.tracks = {animate::Scale("Stars", {{0, 0.3f}, {0.25f, 1.2f}, {0.8f, 1.6f}}),
                                         animate::Rotation("Stars", {{0, 0}, {0.8f, turn}}),
                                         animate::Opacity("Stars", {{0.35f, 1}, {0.8f, 0}})}});
    animator.AddTransition({.to = state, .when = "Effect", .is = motion++});
  }
  return burst.GetNode();
}

std::vector<std::string> LetterNames(const std::string& language) {
  std::vector<std::string> names = NumberedNames("fever_" + language + "_{}", 1, kLetterCount);
  // The flash names follow in the same order, so the variant of letter i is at i + 5, as
  // SetLetterSprite expects.
  for (int i = 0; i < kLetterCount; ++i) names.push_back(names[i] + "_flash");
  return names;
}

void BuildLetters(ui::Builder root, GaugeBar& gauge) {
  const auto row = root.Child("Letters", ui::At(ui::kTop, Vec2(0), {0, -52}));
  gauge.m_strKorAmorSprites = LetterNames("ko");
  gauge.m_strEngAmorSprites = LetterNames("en");
  gauge.m_AmorFatiStarEffectObj = BuildStarBurst;
  for (int i = 0; i < kLetterCount; ++i) {
    const std::string number = std::to_string(i + 1);
    // Taking 2 from i centres five letters, from -128 to 128; another count needs another middle.
    const Vec2 position(64 * (i - 2), 0);
    BuildWordPicture(row, "Empty" + number, "fever_{}_" + number + "_off", position);
    const auto letter = row.Image("Letter" + number, "", ui::At(ui::kCentre, {60, 64}, position)).With<Punch>(1.9f);
    // Filling from the bottom makes the letter drain from its top as ReduceAmorFati lowers
    // fillAmount.
    letter.Get<ui::Image>().fill = ui::Image::Fill::FromBottom;
    gauge.AmorFatis.push_back(letter);
    gauge.m_WhiteFlashes.push_back(letter.Image("Flash", ""));
    gauge.m_WhiteFlashes.back()->material.blend = Blend::Additive;
  }

  BuildWordPicture(row, "FeverWord", "fever_word_{}", {0, -150});
  // GaugeBarInit puts the stars under this animator's node, the row, so BurstStar can give them a
  // letter's local position as it stands.
  auto& animator = row.Add<Animator>();
  gauge.m_AmorFatiGaugeBarAni = animator;
  // Undoes what Fever leaves behind, a row scaled to 1.15.
  animator.AddState("Normal", {.tracks = {animate::Scale("", {{0, 1}}), animate::Active("FeverWord", {{0, false}})}});
  animator.AddState(
      "Fever",
      {.tracks = {animate::Scale("", {{0, 1}, {0.15f, 1.3f}, {0.35f, 1.15f}}),
                  animate::Active("FeverWord", {{0, true}, {1.7f, false}}),
                  animate::Scale("FeverWord", {{0, 3}, {0.18f, 1.1f}, {0.3f, 1.3f}, {1.4f, 1.4f}, {1.7f, 0.2f}}),
                  animate::Rotation("FeverWord", {{0, 14}, {0.18f, -5}, {0.7f, 3}, {1.3f, -3}}),
                  animate::Y("FeverWord", {{1.4f, -150}, {1.7f, 0}}),
                  animate::Opacity("FeverWord", {{0, 0}, {0.12f, 1}, {1.55f, 1}, {1.7f, 0}})}});
  animator.AddTransition({.to = "Fever", .when = "IsAmorFati", .is = true});
  animator.AddTransition({.to = "Normal", .when = "IsAmorFati", .is = false});
}

void BuildTapHint(ui::Builder root) {
  const auto node = root.Child("TapHint");
  auto& hint = node.Add<AmorFatiTouchUI>();
  hint.m_HandSprite = NumberedSprites("tap_hand_{}", 1, 2);
  hint.m_fChangeTimeLength = 0.16f;
  hint.m_fFadeLenth = 0.6f;

  // sign mirrors a side about the middle: a marker at (490, 110) tilted -10 goes to (-490, 110)
  // tilted 10 on the left.
  const auto side = [&](std::string name, float sign, std::vector<Ref<Node>>& markers) {
    const auto half = node.Child(std::move(name));
    const auto hand = half.Image("Hand", "tap_hand_1", ui::At(ui::kCentre, {104, 120}, {sign * 440, 0}));
    hand.GetNode().SetScale({sign, 1});
    hint.m_HandImage.push_back(hand);
    for (const auto& [position, tilt] : {std::pair{Vec2(490, 110), -10}, {Vec2(430, 195), 8}, {Vec2(300, -110), -6}}) {
      markers.push_back(widgets::Text(half, "Marker", "hud_tap", theme::kBanner.Colored(theme::kGold).OneLine(),
                                      ui::At(ui::kCentre, hint.m_deffaultSize, position * Vec2(sign, 1)))
                            .Rotated(sign * static_cast<float>(tilt))
                            .With<UIAnimationCurve>());
    }
  };
  side("Left", -1, hint.m_TouchEffectPosLeftArr);
  side("Right", 1, hint.m_TouchEffectPosRightArr);
}

}  // namespace

GaugeBar& BuildGauge(ui::Builder hud) {
  const auto root = hud.Child("Gauge");
  auto& gauge = root.Add<GaugeBar>();
  // The dotted line itself is part of the scenery, where the foods pass in front of it.
  root.Image("GuidLine", "icon_left", ui::At(ui::kRight, {36, 36}, {-4, 0}), theme::kWhite.WithAlpha(0.7f));
  BuildTapHint(root);
  BuildBar(root, gauge);
  BuildLevel(root);
  BuildLetters(root, gauge);
  return gauge;
}

}  // namespace skewer
