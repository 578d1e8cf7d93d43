/*
 * Builds the overlay of the multiple event: a banner with a word picture, and a row of dancers,
 * each group with an animator of its own. Clips name their targets by path from the node that
 * holds the animator, so renaming a child means changing its tracks too. State and parameter names
 * are also a contract, because MultipleEventUI plays them by name. Both helpers fill in the
 * component that BuildMultipleEventOverlay creates.
 */
#include <fmt/format.h>

#include "gameplay/hud/hud_parts.h"
#include "platform/animator.h"
#include "platform/skeleton.h"
#include "ui/common/per_language.h"

namespace skewer {
namespace {

constexpr int kDancerCount = 5;

// It bursts in above the full stick, then makes way: the game goes on beneath it.
AnimationClip BannerClip() {
  return {.tracks = {animate::Scale("Banner", {{0, 0.2f}, {0.16f, 0.9f}, {0.28f, 0.76f}, {0.95f, 0.8f}, {1.3f, 0.44f}}),
                     animate::Y("Banner", {{0.95f, 212}, {1.3f, 232}}),
                     animate::Scale("Banner/Word", {{0, 0.5f}, {0.2f, 1.2f}, {0.36f, 1}})}};
}

void BuildBanner(ui::Builder root, MultipleEventUI& overlay) {
  const auto center = root.Child("Center");
  const auto banner = center.Image("Banner", "party_banner", ui::Sized(760, 170));
  BuildWordPicture(banner, "Word", "party_word_{}", {0, 5});

  auto& animator = center.Add<Animator>();
  // MultipleEventUI picks the state by language, so both names must exist although their clips are
  // the same.
  animator.AddState(MultipleEventUI::m_KorAniName, BannerClip());
  animator.AddState(MultipleEventUI::m_EngAniName, BannerClip());
  // The sway runs on a layer of its own and touches only the rotation, which the banner clip
  // leaves alone. It ends at the angle it starts from, so the loop has no jump.
  animator.AddState(
      "Sway",
      {.tracks = {animate::Rotation("Banner", {{0, -2.5f}, {0.5f, 2.5f}, {1, -2.5f}})}, .loop = true, .layer = 1});
  overlay.MultipleEventCenter = center;
  overlay.MultiPleEventCenterAnimator = animator;
}

void BuildDancers(ui::Builder root, MultipleEventUI& overlay) {
  const auto effect = root.Child("Dancers");
  const auto row = effect.Child("Row", ui::At(ui::kBottom, Vec2(0), {0, 128}));
  // MultipleEventUI sets "TimeSpeed" to 1 for the entry and to -1 for the exit. The row is
  // inactive at time 0, so the reversed clip ends with the dancers hidden.
  AnimationClip entry{.tracks = {animate::Active("Row", {{0, false}, {0.01f, true}})}, .speedParameter = "TimeSpeed"};
  for (int i = 0; i < kDancerCount; ++i) {
    const std::string name = "Dancer" + std::to_string(i);
    // The integer division gives 2, so the five dancers stand at -300, -150, 0, 150 and 300.
    const auto dancer = row.Child(name, ui::At(ui::kCentre, Vec2(0), {150 * (i - kDancerCount / 2), 0}));
    overlay.skeletonAnimations.emplace_back(dancer.Add<Skeleton>("dancer"));
    // Each dancer starts 0.06 later than the one before: the last one starts at 0.24 and settles
    // at 0.59.
    const float start = 0.06f * static_cast<float>(i);
    entry.tracks.push_back(animate::Scale("Row/" + name, {{start, 0}, {start + 0.2f, 0.68f}, {start + 0.35f, 0.58f}}));
    entry.tracks.push_back(animate::Y("Row/" + name, {{start, -48}, {start + 0.2f, 30}, {start + 0.35f, 0}}));
  }

  auto& animator = effect.Add<Animator>();
  animator.AddState("MultipleUIEffect", std::move(entry));
  overlay.MultipleEventEffect = effect;
  overlay.MultiPleEventEffectAnimator = animator;
}

}  // namespace

ui::Builder BuildWordPicture(ui::Builder parent, std::string name, std::string_view pattern, Vec2 position) {
  // The pattern is known only at run time, so fmt::runtime is needed to pass it where a
  // compile-time format string is expected.
  const auto sprite = [&](std::string_view language) { return fmt::format(fmt::runtime(pattern), language); };
  return parent.Image(std::move(name), "", ui::At(ui::kCentre, Vec2(0), position))
      .With<LangaugeImage>(sprite("ko"), sprite("en"));
}

MultipleEventUI& BuildMultipleEventOverlay(ui::Builder hud) {
  const auto root = hud.Child("MultipleEvent");
  auto& overlay = root.Add<MultipleEventUI>();
  BuildBanner(root, overlay);
  BuildDancers(root, overlay);
  return overlay;
}

}  // namespace skewer
