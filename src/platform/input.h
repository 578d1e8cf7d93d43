#pragma once

#include <string>
#include <vector>

#include "base/math.h"

namespace skewer {

// Escape is the back key.
enum class Key { Back, Space, Left, Right, Up, Down, Enter, Tab, Backspace, Delete, Home, End, Paste };

// What a host tells the engine. Positions are screen positions; see "platform/screen.h".
struct InputEvent {
  enum class Kind { PointerDown, PointerUp, PointerMove, Wheel, KeyDown, KeyUp, Text, Composition };

  Kind kind;
  Vec2 position{0};
  Vec2 wheel{0};
  Key key = Key::Back;
  bool repeat = false;
  std::string text;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  TouchPhase phase;
  Vec2 position;
};

// "Pressed" and "released" hold for the one frame in which it happened.
namespace Input {

bool KeyPressed(Key key);
bool KeyHeld(Key key);

bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
Vec2 PointerPosition();
// The same pointer as a touch, so there is one at most.
std::vector<Touch> Touches();

// All of this frame's, in order.
const std::vector<InputEvent>& Events();
// For the next frame. Hosts call this.
void Post(InputEvent event);

}  // namespace Input
}  // namespace skewer
