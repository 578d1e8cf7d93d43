/*
 * Moves a content node inside its view. The drag and wheel handlers and OnLateFrame share two
 * stores of motion: m_velocity, measured while a drag lasts and spent as a glide after it, and
 * m_wheelLeft, the distance that wheel turns still owe. Range gives the positions to rest at,
 * Clamped brings a position into it, and Allowed holds back an axis that does not scroll. Jumps
 * lay the content out first, since Range reads its size.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene.h"
#include "platform/ui/layout.h"

namespace skewer::ui {
namespace {

constexpr float kWheelStep = 110;
constexpr float kPullPastEnd = 0.35f;
constexpr float kRestingSpeed = 8;

// Rates of exponential approach, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 16;
constexpr float kVelocitySmoothing = 20;

// The share of the remaining distance to cover in this frame, so that motion looks alike at every
// frame rate: kSpring at 60 frames a second gives 1 - exp(-16 / 60), about 0.23.
float Approach(float rate) { return 1 - std::exp(-rate * Time::RealDelta()); }

}  // namespace

// With a view from 0 to 100 and content from 0 to 300, an axis runs from -200, where the content's
// far end is in view, to 0.
Rect ScrollView::Range() const {
  const Rect view = GetNode().LocalRect();
  const Rect inner = content->LocalRect();
  Rect range{view.max - inner.max, view.min - inner.min};
  // Content that is smaller than the view rests where its pivot says.
  const Vec2 resting = view.At(content->GetFrame().pivot);
  for (const int axis : {0, 1}) {
    if (range.min[axis] > range.max[axis]) range.min[axis] = range.max[axis] = resting[axis];
  }
  return range;
}

Vec2 ScrollView::Clamped(Vec2 position) const {
  const Rect range = Range();
  const Vec2 inside(std::clamp(position.x, range.min.x, range.max.x), std::clamp(position.y, range.min.y, range.max.y));
  return position + Allowed(inside - position);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  Vec2 position(0, 1);
  for (const int axis : {0, 1}) {
    if (range.Size()[axis] > 0) position[axis] = (range.max - content->LocalPosition())[axis] / range.Size()[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  RebuildLayout(*content);
  StopMovement();
  content->SetLocalPosition(Range().At(Vec2(1) - position));
}

void ScrollView::Reveal(const Node& node, float margin) {
  RebuildLayout(*content);
  StopMovement();
  const Rect view = GetNode().LocalRect();
  const Rect wanted = (GetNode().WorldTransform().Inverse() * node.WorldTransform()).Bounds(node.LocalRect());
  Vec2 move(0);
  for (const int axis : {0, 1}) {
    // In a view from 0 to 100 without margin, a node from 120 to 150 gives 0 - 50, and one already
    // inside gives 0.
    move[axis] = std::max(0.0f, view.min[axis] + margin - wanted.min[axis]) +
                 std::min(0.0f, view.max[axis] - margin - wanted.max[axis]);
  }
  content->SetLocalPosition(Clamped(content->LocalPosition() + Allowed(move)));
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

Vec2 ScrollView::LocalPointer(const PointerEvent& event) const {
  return GetNode().WorldTransform().Inverse() * event.position;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  m_dragging = true;
  m_lastPosition = content->LocalPosition();
  m_grip = content->LocalPosition() - Allowed(LocalPointer(event));
  onBeginDrag.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 pulled = m_grip + Allowed(LocalPointer(event));
  const Vec2 now = content->LocalPosition();
  // Past an end the content follows at 35 percent, so a pull of 100 beyond it shows as 35.
  content->SetLocalPosition(now + Allowed(Lerp(Clamped(pulled), pulled, kPullPastEnd) - now));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  m_dragging = false;
  if (!inertia) StopMovement();
  onEndDrag.Raise();
}

bool ScrollView::OnWheel(Vec2 notches) {
  // Most wheels turn only one way, so that way also moves a view that scrolls sideways.
  const float towardsStart = notches.y != 0 ? notches.y : -notches.x;
  if (onWheel.HasSubscribers()) {
    onWheel.Raise(towardsStart);
    return true;
  }
  if (!vertical && !horizontal) return false;
  m_velocity = Vec2(0);
  m_wheelLeft += (vertical ? Vec2(0, -towardsStart) : Vec2(towardsStart, 0)) * kWheelStep;
  return true;
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  Vec2 position = content->LocalPosition();
  if (m_dragging) {
    const Vec2 moved = position - std::exchange(m_lastPosition, position);
    // A pointer held still feeds in zeros, so the glide fades before the release. A frame of no
    // duration would divide by zero.
    if (seconds > 0) m_velocity = Lerp(m_velocity, moved / seconds, Approach(kVelocitySmoothing));
    return;
  }

  if (m_wheelLeft != Vec2(0)) {
    // The last piece, shorter than one unit, is taken whole, as the approach alone would never
    // quite finish.
    const Vec2 step = Length(m_wheelLeft) < 1 ? m_wheelLeft : m_wheelLeft * Approach(kSpring);
    m_wheelLeft -= step;
    position = Clamped(position + step);
  }

  position += Allowed(m_velocity) * seconds;
  const Vec2 back = Clamped(position) - position;
  position += Length(back) < 0.5f ? back : back * Approach(kSpring);
  // Past an end the speed is shed at a rate of 32 instead of 3, so that the spring soon wins over
  // the glide.
  m_velocity *= 1 - Approach(back == Vec2(0) ? kFriction : 2 * kSpring);
  if (Length(m_velocity) < kRestingSpeed) m_velocity = Vec2(0);
  if (position != content->LocalPosition()) content->SetLocalPosition(position);
}

void ScrollView::OnDisable() {
  m_dragging = false;
  StopMovement();
}

}  // namespace skewer::ui
