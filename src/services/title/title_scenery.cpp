/*
 * Draws the moving backdrop of the title screen: rays, foods tossed up from behind a counter,
 * dancers on it and a floating logo. BuildTitleScenery stacks them from back to front on the
 * background image. The foods and the logo move by components of their own, which need no further
 * calls once they are placed. Heights are measured from the screen's centre and hang on
 * kCounterTop, so foods, mask and dancers shift together with it.
 */
#include "services/title/title_scenery.h"

#include <cmath>

#include "platform/random.h"
#include "platform/screen.h"
#include "platform/skeleton.h"
#include "ui/common/dancer.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// The counter's edge is 100 above the bottom of the screen, counted from the centre: with a height
// of 720 it would be 100 - 360 = -260.
constexpr float kCounterTop = 100 - Screen::kHeight / 2;

// Floats and sways a little where it was placed.
class Hover final : public Component {
 protected:
  // Each frame is worked out from this resting place and not from the last position, so the
  // movement cannot drift. The node has to be in place by now.
  void OnCreate() override { m_rest = GetNode().Position(); }

  void OnFrame() override {
    m_seconds += Time::Delta();
    // Rises and falls by 7 about every 3.5 seconds (2 pi / 1.8), while the sway takes about 5.7,
    // so the two keep falling out of step.
    GetNode().SetPosition(m_rest + Vec2(0, 7 * std::sin(m_seconds * 1.8f)));
    GetNode().SetRotation(1.2f * std::sin(m_seconds * 1.1f));
  }

 private:
  Vec2 m_rest{0};
  float m_seconds = 0;
};

// Is thrown up from behind the counter again and again, as another food each time.
class TossedFood final : public Component {
 public:
  // `side` is -1 or 1: it keeps to that side of the logo.
  TossedFood(float side, float delay) : m_side(side), m_delay(delay) {}

 protected:
  void OnStart() override { StartRoutine(Fly()); }

 private:
  Routine Fly() {
    static constexpr const char* kSkins[] = {"apple", "pizza", "lemon",   "drumstick", "peach",
                                             "sushi", "taco",  "cupcake", "avocado",   "rice_ball"};
    constexpr float kFlightSeconds = 2.4f;
    constexpr float kGround = kCounterTop - 90;
    RandomStream& chance = Random::Cosmetic();
    // Waits 90 below the counter's edge, where the mask hides it, until its delay is over.
    GetNode().SetWorldPosition({0, kGround});
    co_await Seconds(m_delay);
    for (;;) {
      // The upper bound has to be exclusive: ten skins give the indices 0 to 9.
      GetNode().Get<Skeleton>().SetSkin(kSkins[chance.Range(0, static_cast<int>(std::size(kSkins)))]);
      const float from = m_side * chance.Range(520.0f, 620.0f);
      const float to = m_side * chance.Range(300.0f, 380.0f);
      const float height = chance.Range(400.0f, 570.0f);
      for (float share = 0; share < 1; share += Time::Delta() / kFlightSeconds) {
        // A parabola that is 0 at both ends and reaches `height` halfway. With a height of 400 it
        // stands at 4 * 400 * 0.25 * 0.75 = 300 after a quarter of the flight.
        GetNode().SetWorldPosition({Lerp(from, to, share), kGround + 4 * height * share * (1 - share)});
        GetNode().SetRotation(m_side * 140 * (share - 0.5f));
        co_await NextFrame();
      }
    }
  }

  float m_side;
  float m_delay;
};

void BuildTossedFoods(ui::Builder parent) {
  // The bottom inset comes to 100, which ends the mask at the counter's edge and lets foods sink
  // behind it.
  const auto sky = parent.Child("TossedFoods", ui::Fill({0, 0, 0, kCounterTop + Screen::kHeight / 2})).With<Mask>();
  for (int turn = 0; turn < 4; ++turn) {
    // Sides alternate and the delays are 0, 0.6, 1.2 and 1.8 seconds, which spreads the four
    // evenly over a flight of 2.4.
    const auto food = sky.Child("Food", ui::Sized(112, 112)).With<TossedFood>(turn % 2 == 0 ? -1 : 1, 0.6f * turn);
    food.GetNode().SetScale(0.8f);
    food.Add<Skeleton>("food").SetAnimation(0, "idle", true);
  }
}

void BuildDancers(ui::Builder parent) {
  const struct {
    const char* skin;
    const char* dance;
    float x;
  } dancers[] = {{"strawberry", "dance01", -550},
                 {"dumpling", "dance02", -400},
                 {"takoyaki", "dance02", 400},
                 {"watermelon", "dance01", 550}};
  for (const auto& [skin, dance, x] : dancers) {
    // A box 150 high with its centre 68 above the edge reaches 7 below it, so the dancers stand on
    // the counter.
    const auto place = ui::At(ui::kCentre, {170, 150}, {x, kCounterTop + 68});
    AddDancer(parent.Child(skin, place), skin, dance);
  }
}

}  // namespace

void BuildTitleScenery(ui::Builder parent) {
  const auto scenery = parent.Image("Scenery", "bg_title");
  widgets::Sunburst(scenery, "Rays", ui::At(ui::kCentre, Vec2(820), {0, 120}), theme::kGold.WithAlpha(0.25f));
  BuildTossedFoods(scenery);
  BuildDancers(scenery);
  scenery.Image("Logo", "logo", ui::At(ui::kTop, {660, 320}, {0, -70})).With<widgets::PopIn>().With<Hover>();
}

}  // namespace skewer
