/*
 * Builds a masked field and collects tracks and events for it in one clip, which Finish() hands to
 * an Animator. Tracks find their nodes by name or path below the field, so a name that a track
 * uses must be unique there. Stick() has to come before a caught Volley(), because it records when
 * the foods leave. Keys and events at time 0 put things back as the loop starts over.
 */
#include "lobby/tutorial/demo_stage.h"

#include "platform/skeleton.h"
#include "ui/common/dancer.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr float kFrameWidth = 5;
constexpr float kLeaveSeconds = 0.45f;
// How much of the stick shows while it waits.
constexpr float kTipShown = 90;
constexpr float kFoodPitch = 132;
constexpr float kFlightSeconds = 1.3f;
constexpr int kArcSamples = 40;

ui::Builder BuildField(ui::Builder parent, std::string name, const ui::Place& place) {
  const auto frame = parent.Image(std::move(name), "white", place, theme::kInk);
  const auto field = frame.Child("Field", ui::Fill(kFrameWidth)).With<Mask>();
  field.Image("Background", "bg_stage_1", ui::Sized(1024, 576));
  return field;
}

// A throw from below the field that tops out at `peak` above the line and comes down through it at `meetAt`.
Curve Arc(float meetAt, float peak, float floor, bool caught) {
  const float flight = std::min(kFlightSeconds, meetAt);
  // The height over time is a parabola that starts at `floor`, and it crosses the line once it is
  // sqrt(peak / (peak - floor)) of a rise past its top. With peak 40 and floor -320 that is a
  // third, so a flight of 1.3 seconds rises for 0.975.
  const float rise = flight / (1 + std::sqrt(peak / (peak - floor)));
  const float start = meetAt - flight;
  // A caught food stops on the line; the others fall for as long as they rose, back to `floor`.
  const float span = caught ? flight : 2 * rise;
  std::vector<Curve::Key> keys;
  for (int i = 0; i <= kArcSamples; ++i) {
    const float time = span * i / kArcSamples;
    const float fromPeak = (time - rise) / rise;
    keys.push_back({start + time, peak - (peak - floor) * fromPeak * fromPeak});
  }
  return Curve::Linear(std::move(keys));
}

}  // namespace

DemoStage::DemoStage(ui::Builder parent, std::string name, const ui::Place& place, float loopSeconds)
    : m_field(BuildField(parent, std::move(name), place)), m_clip{.loop = true, .length = loopSeconds} {}

void DemoStage::Stick(float shotAt, float leaveAt) {
  m_leaveAt = leaveAt;
  m_field.Image("Line", "guide_line", ui::Sized(1280, 6));
  // Its position is that of its tip.
  m_field.Image("Stick", "stick_bamboo", ui::Sized(900, 80).Pivot(ui::kRight));
  // In a field 800 wide the tip waits at -310, stops at 340 and ends at 1340. The stick is 900
  // long, so its tail is then 40 past the right edge.
  const float rest = kTipShown - Width() / 2;
  const float through = Width() / 2 - 60;
  const float gone = through + 1000;
  // In the last 0.2 seconds the stick jumps to the left edge and slides in to its rest, where the
  // next pass begins. So leaveAt + kLeaveSeconds must come before that.
  const float back = m_clip.length - 0.2f;
  Animate(animate::X("Stick", Curve::Linear({{shotAt, rest},
                                             {shotAt + kShotSeconds, through},
                                             {leaveAt, through},
                                             {leaveAt + kLeaveSeconds, gone},
                                             {back - 0.001f, gone},
                                             {back, rest - kTipShown},
                                             {m_clip.length, rest}})));
}

std::vector<ui::Builder> DemoStage::Volley(const std::vector<std::string>& skins, float meetAt, bool caught) {
  const float floor = -m_field.GetNode().Size().y / 2 - kFoodSize;
  std::vector<ui::Builder> foods;
  for (const std::string& skin : skins) {
    const int index = static_cast<int>(foods.size());
    const auto food = m_field.Child(skin, ui::Sized(kFoodSize, kFoodSize));
    const auto body = food.Child("Body", ui::Sized(0, 0));
    body.GetNode().SetScale(0.9f);
    auto& skeleton = body.Add<Skeleton>("food");
    skeleton.SetSkin(skin);
    At(0, [&skeleton] { skeleton.SetAnimation(0, "idle", true); });

    // Five foods stand at -234, -102, 30, 162 and 294.
    const float x = kFoodPitch * (index - (std::ssize(skins) - 1) / 2.0f) + 30;
    const float drift = index % 2 ? 90.0f : -70.0f;
    std::vector<Curve::Key> across{{meetAt - kFlightSeconds, x - drift}, {meetAt, x}};
    if (caught) {
      // The same distance in the same time as the stick, so the foods travel with it.
      across.insert(across.end(), {{m_leaveAt, x}, {m_leaveAt + kLeaveSeconds, x + 1000}});
      At(meetAt, [&skeleton] { skeleton.SetAnimation(0, "face2_stap", true); });
    } else {
      across.push_back({meetAt + kFlightSeconds, x + drift});
    }
    Animate(animate::X(skin, Curve::Linear(std::move(across))));
    // The factor runs 0, 3, 1, 4, 2, so neighbours peak at 40, 100, 60, 120 and 80.
    Animate(animate::Y(skin, Arc(meetAt, 40.0f + 20 * (index * 3 % 5), floor, caught)));
    // Turns the body alone, so what is hung on the food itself stays upright.
    Animate(animate::Rotation(skin + "/Body", {{meetAt - kFlightSeconds, drift}, {meetAt, 0}}));
    foods.push_back(food);
  }
  return foods;
}

void DemoStage::Hand(Vec2 position, const std::vector<float>& taps) {
  constexpr float kPressSeconds = 0.2f;
  const auto hand = m_field.Child("Hand", ui::At(ui::kCentre, {104, 120}, position));
  hand.Image("Up", "tap_hand_1");
  hand.Image("Down", "tap_hand_2");
  std::vector<animate::ActiveKey> up{{0, true}};
  std::vector<animate::ActiveKey> down{{0, false}};
  // Up and Down swap on the same keys, so one picture shows at a time. Taps must be in order and
  // more than 0.2 apart.
  for (const float tap : taps) {
    up.insert(up.end(), {{tap, false}, {tap + kPressSeconds, true}});
    down.insert(down.end(), {{tap, true}, {tap + kPressSeconds, false}});
  }
  Animate(animate::Active("Hand/Up", up));
  Animate(animate::Active("Hand/Down", down));
}

void DemoStage::Show(ui::Builder child, float from, float until) {
  const std::string& name = child.GetNode().Name();
  Animate(animate::Active(name, {{0, false}, {from, true}, {until, false}}));
  Animate(animate::Scale(name, {{from, 0.3f}, {from + 0.14f, 1.15f}, {from + 0.26f, 1}}));
}

void DemoStage::Finish() {
  // Events may be added out of order; the stable sort keeps those of equal time in the order they
  // were added.
  std::ranges::stable_sort(m_clip.events, {}, &AnimationEvent::time);
  m_field.Add<Animator>().AddState("Loop", std::move(m_clip));
}

ui::Builder BuildDancer(ui::Builder parent, std::string name, std::string skin, std::string_view animation,
                        Vec2 position, float scale) {
  const auto dancer = parent.Child(std::move(name), ui::At(ui::kCentre, Vec2(0), position));
  const auto body = dancer.Child("Body", ui::Sized(0, 0));
  // The scale goes on the inner body, because Show() animates the outer node's scale up to 1 and
  // would overwrite it.
  body.GetNode().SetScale(scale);
  AddDancer(body, std::move(skin), animation);
  return dancer;
}

}  // namespace skewer
