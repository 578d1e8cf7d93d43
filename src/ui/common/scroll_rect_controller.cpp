/*
 * Shifts the content by an offset, at once or in a routine, whose name lets Move see that one is
 * running. Both ways end in PlaceContent, which also stops the view's own movement.
 */
#include "ui/common/scroll_rect_controller.h"

#include "platform/scene.h"

namespace skewer {
namespace {

constexpr char kMoveRoutine[] = "MoveContents";

}  // namespace

void ScrollRectController::Move(Vec2 addPosition, float time) {
  // This also keeps a zero out of the division in MoveContents.
  if (time <= 0) {
    PlaceContent(m_scrollRect->content->LocalPosition() + addPosition);
  } else if (!IsRoutineRunning(kMoveRoutine)) {
    StartRoutine(MoveContents(addPosition, time), kMoveRoutine);
  }
}

Routine ScrollRectController::MoveContents(Vec2 offset, float time) {
  const Vec2 from = m_scrollRect->content->LocalPosition();
  const Vec2 to = from + offset;
  for (float elapsed = 0;;) {
    // An x offset waits for PlaceContent and lands in one step.
    m_scrollRect->content->SetLocalPosition({from.x, Lerp(from.y, to.y, elapsed / time)});
    elapsed += Time::Scale() * Time::Delta();
    if (elapsed >= time) break;
    co_await NextFrame();
  }
  PlaceContent(to);
}

void ScrollRectController::PlaceContent(Vec2 position) {
  m_scrollRect->content->SetLocalPosition(position);
  m_scrollRect->StopMovement();
}

}  // namespace skewer
