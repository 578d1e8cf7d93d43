/*
 * Builds the tutorial's looping demonstrations, one function to a lesson, by scripting a
 * DemoStage. Lessons with a stick time their captions and gauges from the shot, the meeting on the
 * line or the hit. Things added later are drawn on top, which decides the order of many calls.
 * Finish() ends each script, because it gives the clip away.
 */
#include "lobby/tutorial/lessons.h"

#include <fmt/core.h>

#include "framework/game_manager.h"
#include "lobby/tutorial/demo_stage.h"
#include "platform/skeleton.h"
#include "ui/common/widgets.h"

namespace skewer::lessons {
namespace {

// In every volley that is caught, the foods meet on the line just as the stick is half way through them.
constexpr float kMeet = 1.4f;
// 1.4 - 0.15 = 1.25, which puts the hit at 1.55.
constexpr float kShot = kMeet - DemoStage::kShotSeconds / 2;
constexpr float kHit = kShot + DemoStage::kShotSeconds;
const Vec2 kHandPlace{-410, -112};

// The game's lettered pictures come in Korean and in English.
std::string_view PictureLanguage() { return Game().LANGUEGE() == KOR ? "ko" : "en"; }
std::string Lettered(std::string_view prefix) { return fmt::format("{}{}", prefix, PictureLanguage()); }
std::string Lettered(std::string_view prefix, int number, std::string_view look = "") {
  // With the English pictures, "fever_", 1 and "_off" give "fever_en_1_off".
  return fmt::format("{}_{}{}", Lettered(prefix), number, look);
}

ui::Place Around(Vec2 position, Vec2 size) { return ui::At(ui::kCentre, size, position); }

// The game's clock, at the top of the field.
void BuildTimeGauge(DemoStage& stage, Curve fill) {
  const auto gauge = widgets::Gauge(stage.Field(), "Clock", "bar_green", Around({0, 152}, {520, 34}));
  gauge.Image("Icon", "sign_clock", ui::At(ui::kLeft, Vec2(54), {-36, 2}));
  auto& bar = gauge["Fill"].Get<ui::Image>();
  // The lambda keeps a reference to the bar's image, so that node has to outlive the clip. The
  // curve gives the filled share, 0.6 being 60 percent.
  stage.Animate(animate::Value([&bar](float amount) { bar.fillAmount = amount; }, std::move(fill)));
}

ui::Builder BuildTimeChange(DemoStage& stage, std::string_view textKey, Color color) {
  return widgets::Text(stage.Field(), "TimeChange", textKey, theme::kTitle.Colored(color).Left().OneLine(),
                       Around({370, 152}, {190, 50}));
}

// The bomb is stabbed while it shows that face. Returns the stage, for what follows from it.
DemoStage StabBomb(ui::Builder parent, std::string name, Vec2 side, std::string_view face) {
  DemoStage stage(parent, std::move(name), ui::Band(side, 494), 3.8f);
  stage.Stick(kShot, 2.9f);
  stage.Field().Image("Bomb", face, ui::Sized(160, 160));
  // The bomb overshoots the line to 40 at 0.6 seconds, then sinks back to it and levels out by
  // kMeet.
  stage.Animate(animate::Y("Bomb", {{0, -280}, {0.6f, 40}, {kMeet, 0}}));
  stage.Animate(animate::Rotation("Bomb", {{0, -30}, {0.6f, 10}, {kMeet, 0}}));
  return stage;
}

}  // namespace

void BuildTiming(ui::Builder parent) {
  DemoStage stage(parent, "Timing", ui::Fill(), 3.8f);
  stage.Stick(kShot, 2.9f);
  stage.Volley({"tomato", "egg", "apple", "burger", "watermelon"}, kMeet, true);
  stage.Hand(kHandPlace, {kShot});
  const auto field = stage.Field();
  // Shows at 1.05, a little before the hand taps at 1.25, and stays until the stick leaves.
  stage.Show(widgets::Text(field, "Now", "ui_tutorial_now", theme::kBanner.Colored(theme::kGold).OneLine(),
                           Around({-230, -125}, {230, 70})),
             kShot - 0.2f, 2.9f);
  stage.Show(field.Image("Praise", Lettered("praise_", 4), Around({30, 112}, {250, 92})), kHit, 2.9f);
  stage.Finish();
}

void BuildFullStick(ui::Builder parent) {
  constexpr float kLeave = 4;
  DemoStage stage(parent, "FullStick", ui::Fill(), 4.8f);
  const auto field = stage.Field();
  field.Image("Lights", "party_lights", ui::Sized(1024, 576));
  stage.Animate(animate::Opacity("Lights", {{kHit, 0}, {kHit + 0.3f, 1}, {kLeave, 1}, {kLeave + 0.4f, 0}}));
  stage.Stick(kShot, kLeave);
  const auto foods = stage.Volley({"strawberry", "dumpling", "lemon", "takoyaki", "peach"}, kMeet, true);
  for (int i = 0; i < std::ssize(foods); ++i) {
    const std::string count = std::to_string(i + 1);
    // 132 and 30 repeat the pitch and the offset that Volley() uses, so the counts from -234 to
    // 294 sit over their foods; a change to one needs the other.
    const Vec2 above(132.0f * (i - 2) + 30, 78);
    stage.Show(field.Label("Count" + count, count, theme::kTitle, Around(above, Vec2(50))), kMeet + 0.1f * i, kLeave);
  }
  // The clock drains to 0.52 until 1.95, climbs to 0.78 by 2.35 as the gain is shown, then drains
  // again to 0.7.
  BuildTimeGauge(stage, Curve::Linear({{0, 0.6f}, {kHit + 0.4f, 0.52f}, {kHit + 0.8f, 0.78f}, {4.8f, 0.7f}}));
  stage.Show(BuildTimeChange(stage, "ui_tutorial_time_gain", theme::kGold), kHit + 0.4f, kLeave);
  stage.Show(field.Image("Party", Lettered("party_word_"), Around({0, -118}, {460, 100})), kHit + 0.6f, kLeave);
  stage.Show(BuildDancer(field, "LeftDancer", "onion", "dance01", {-360, -112}, 0.8f), kHit + 0.7f, kLeave);
  stage.Show(BuildDancer(field, "RightDancer", "pepper", "dance02", {360, -112}, 0.8f), kHit + 0.8f, kLeave);
  stage.Finish();
}

void BuildClock(ui::Builder parent) {
  // The shot at 1.8 comes 0.4 after the foods crossed the line, when they are already falling
  // below it, and the miss is shown at 2.1.
  constexpr float kLateShot = kMeet + 0.4f;
  constexpr float kMiss = kLateShot + DemoStage::kShotSeconds;
  DemoStage stage(parent, "Clock", ui::Fill(), 4.2f);
  stage.Stick(kLateShot, 3.3f);
  stage.Volley({"potato", "pear", "bread", "eggplant", "tangerine"}, kMeet, false);
  stage.Hand(kHandPlace, {kLateShot});
  // A slow drain of 0.12 over 2.1 seconds is followed by a loss of 0.24 in 0.3 seconds, the
  // penalty for the miss.
  BuildTimeGauge(stage, Curve::Linear({{0, 0.7f}, {kMiss, 0.58f}, {kMiss + 0.3f, 0.34f}, {4.2f, 0.24f}}));
  stage.Show(BuildTimeChange(stage, "ui_tutorial_time_loss", theme::kWhite), kMiss, 3.8f);
  stage.Show(stage.Field().Image("Miss", Lettered("miss_", 1), Around({50, 72}, {230, 84})), kMiss, 3.8f);
  stage.Show(stage.Field().Image("Face", "miss_face", Around({-100, 72}, Vec2(72))), kMiss, 3.8f);
  stage.Finish();
}

// Two scenes share one loop: the foods bring their letters until the stick leaves at 2.6, and from
// 2.9 the fever covers the field until 5.8.
void BuildLetters(ui::Builder parent) {
  constexpr float kLeave = 2.6f;
  constexpr float kFever = 2.9f;
  constexpr float kEnd = 5.8f;
  DemoStage stage(parent, "Letters", ui::Fill(), kEnd);
  const auto field = stage.Field();
  stage.Stick(kShot, kLeave);
  const auto foods = stage.Volley({"apple", "cookie", "tomato", "rice_ball", "lemon"}, kMeet, true);

  // Added after the foods, so it covers them, and before the slots, which stay visible over it.
  const auto fever = field.Child("Fever");
  fever.Image("Swirl", "fever_swirl", ui::Sized(1100, 1100)).With<widgets::Spin>(-40.0f);
  fever.Image("Hole", "black_hole", Around({330, -30}, Vec2(250))).With<widgets::Spin>(-160.0f);
  fever.Image("Word", Lettered("fever_word_"), Around({-80, 50}, {380, 120}));
  std::vector<float> taps{kShot};
  for (const char* icon :
       {"icon_food_pizza", "icon_food_sushi", "icon_food_taco", "icon_food_melon", "icon_food_fries"}) {
    // `taps` already holds the shot, so the first icon is due at 2.9 + 0.42 = 3.32 and the last at
    // 5.0, whose 0.7 seconds still fit before 5.8.
    const float tap = kFever + 0.42f * static_cast<float>(taps.size());
    taps.push_back(tap);
    fever.Image(icon, icon, Around({0, -60}, Vec2(90)));
    const std::string path = std::string("Fever/") + icon;
    // Each icon flies to x = 330, where the hole is, and shrinks to nothing from 0.45 to 0.7
    // seconds after its tap.
    stage.Animate(animate::X(path, Curve::Linear({{tap, -560}, {tap + 0.6f, 330}})));
    stage.Animate(animate::Scale(path, {{tap + 0.45f, 1}, {tap + 0.7f, 0}}));
  }
  stage.Animate(animate::Opacity("Fever", {{kFever, 0}, {kFever + 0.25f, 1}, {kEnd - 0.2f, 1}, {kEnd, 0}}));
  // One hand serves both scenes: the shot, then a tap as each icon sets off. It comes after the
  // fever so as not to be covered.
  stage.Hand(kHandPlace, taps);

  for (int i = 0; i < std::ssize(foods); ++i) {
    // Hung on the food and not on its turning body, so the letter moves along without tilting.
    foods[i].Image("Letter", Lettered("fever_", i + 1, "_food"), ui::At(ui::kTopRight, Vec2(60), {18, 22}));
    const ui::Place slot = Around({64.0f * (i - 2), 148}, {56, 60});
    // All five may be called Slot, as no track addresses them. The Lit pictures need their index,
    // because Show() finds them by name.
    field.Image("Slot", Lettered("fever_", i + 1, "_off"), slot);
    stage.Show(field.Image(fmt::format("Lit{}", i), Lettered("fever_", i + 1), slot), kHit + 0.16f * i, kEnd);
  }
  stage.Finish();
}

void BuildBomb(ui::Builder parent) {
  const auto verdict = [](DemoStage& stage, std::string_view icon, Color color) {
    const auto ring = stage.Field().Image("Verdict", "circle", ui::At(ui::kTop, Vec2(80), {-110, -36}), theme::kInk);
    ring.Image("Face", "circle", ui::Fill(4), color).Image("Icon", icon, ui::Fill(10));
  };

  // Both halves run the same motion for 3.8 seconds and so keep in step; the face, the verdict and
  // the outcome differ.
  DemoStage angry = StabBomb(parent, "Angry", ui::kLeft, "bomb");
  verdict(angry, "icon_close", theme::kRed);
  angry.Show(angry.Field().Image("Explosion", "explosion", ui::Sized(290, 290)), kMeet, 2.4f);
  angry.Show(widgets::Text(angry.Field(), "Result", "ui_tutorial_game_over", theme::kBanner.OneLine(),
                           Around({0, -135}, {440, 70})),
             kHit, 3.6f);
  angry.Finish();

  DemoStage happy = StabBomb(parent, "Happy", ui::kRight, "bomb_fever");
  verdict(happy, "icon_check", theme::kGreen);
  happy.Show(happy.Field().Image("Stars", "star_burst", ui::Sized(260, 260)), kMeet, 2.4f);
  happy.Show(happy.Field().Image("Result", Lettered("fever_word_"), Around({0, -130}, {310, 98})), kHit, 3.6f);
  happy.Finish();
}

void BuildRivals(ui::Builder parent) {
  DemoStage stage(parent, "Rivals", ui::Fill(), 1.2f);
  const auto field = stage.Field();
  BuildDancer(field, "Player", "tomato", "dance01", {-250, 80}, 1.1f);
  BuildDancer(field, "Rival", "eggplant", "dance03", {250, 80}, 1.1f);
  field.Image("Versus", "versus", Around({0, 85}, {195, 180}));
  // Back at 1 by the end, so that the loop has no jump.
  stage.Animate(animate::Scale("Versus", {{0, 1}, {0.6f, 1.1f}, {1.2f, 1}}));
  stage.Finish();
}

void BuildUpgrades(ui::Builder parent) {
  constexpr float kOpen = 0.3f;
  constexpr float kBurst = kOpen + 0.7f;
  constexpr float kTap = 2.7f;
  constexpr float kEnd = 4.8f;
  DemoStage stage(parent, "Upgrades", ui::Fill(), kEnd);
  const auto field = stage.Field();
  auto& box = field.Child("Box", Around({-310, -30}, Vec2(0))).Add<Skeleton>("box");
  box.SetSkin("box_gold");
  // The event at 0 puts the box back to standBy on each pass; without it the opening would not
  // start from a waiting box again.
  stage.At(0, [&box] { box.SetAnimation(0, "standBy", true); });
  stage.At(kOpen, [&box] { box.SetAnimation(0, "open", false); });

  stage.Show(widgets::Sunburst(field, "Rays", Around({20, 0}, Vec2(460))), kTap + 0.1f, kEnd);
  const auto card = field.Image("Card", "item_3", Around({20, 0}, {190, 240}));
  card.Image("Disc", "circle", Around({0, 10}, Vec2(140)), theme::kWhite.WithAlpha(0.35f));
  card.Image("Icon", "icon_stick_sword", Around({0, 10}, Vec2(124)));
  auto& level = card.Image("Level", "", ui::At(ui::kTopRight, {84, 40}, {-8, -8})).Get<ui::Image>();
  // Each pass starts over at level 1; the tap at 2.7 brings level 2 at 2.8.
  stage.At(0, [&level] { level.sprite = Sprites::Get("level_1"); });
  stage.At(kTap + 0.1f, [&level] { level.sprite = Sprites::Get("level_2"); });
  auto& cards =
      widgets::Gauge(card, "Cards", "bar_gold", ui::Band(ui::kBottom, 30, {16, 0, 16, 22}))["Fill"].Get<ui::Image>();
  // The bar fills from 1.4 to 2.2 while the copies land between 1.55 and 2.15, stays full until
  // the tap and is used up by 2.9.
  stage.Animate(animate::Value([&cards](float amount) { cards.fillAmount = amount; },
                               {{kBurst + 0.4f, 0}, {kBurst + 1.2f, 1}, {kTap, 1}, {kTap + 0.2f, 0}}));
  stage.Animate(animate::Scale("Card", {{kTap, 1}, {kTap + 0.2f, 1.18f}, {kTap + 0.5f, 1}}));

  for (int i = 0; i < 4; ++i) {
    const std::string name = fmt::format("Copy{}", i);
    // Copies leave at 1.0, 1.2, 1.4 and 1.6 and take 0.55 seconds from the box at -310 to the card
    // at 20, in an arc that tops out at 130.
    const float start = kBurst + 0.2f * i;
    field.Image(name, "item_3", ui::Sized(64, 80)).Image("Icon", "icon_stick_sword", ui::Fill(10));
    stage.Animate(animate::Active(name, {{0, false}, {start, true}, {start + 0.55f, false}}));
    stage.Animate(animate::X(name, Curve::Linear({{start, -310}, {start + 0.55f, 20}})));
    stage.Animate(animate::Y(name, {{start, 10}, {start + 0.25f, 130}, {start + 0.55f, 10}}));
  }

  const auto button = field.Image("Upgrade", theme::kConfirm.sprite, Around({320, 0}, {240, 76}));
  widgets::Text(button, "Label", "name_upgrade", theme::kConfirm.text, ui::Fill({14, 4, 14, 11}));
  stage.Hand({380, -70}, {kTap});
  stage.Finish();
}

}  // namespace skewer::lessons
