/*
 * Plays the engine from outside: it posts input, runs frames and reads the screen through the
 * inspection functions. Time passes only in RunFrame, which moves the host's calendar and the
 * engine by the same step and turns faults into a DriveError. Posted input is meant for the next
 * frame, so a gesture is a series of posts with frames between them.
 */
#include "platform/headless/driver.h"

#include <fmt/format.h>

#include <thread>

#include "base/files.h"
#include "base/main_queue.h"
#include "platform/headless/inspection.h"
#include "platform/scene.h"

namespace skewer {
namespace {

using Kind = InputEvent::Kind;

// Longer than any request's own time-out.
constexpr std::chrono::seconds kLongestAnswer{90};
constexpr int kDragFrames = 12;

// Null means either that no node has the name or that none of them can be reached; Tap tells the
// two apart for its message.
const Node* FirstReachable(std::string_view name) {
  for (const Node* node : Scenes::FindNodes(name)) {
    if (inspection::TapPoint(*node)) return node;
  }
  return nullptr;
}

}  // namespace

// Without realTime a frame lasts exactly 1/60 s and first waits for the server's answers, so that
// a slow server does not change what happens in which frame.
void Driver::RunFrame() {
  float seconds = kFrameSeconds;
  if (realTime) {
    std::this_thread::sleep_until(m_lastFrame + std::chrono::microseconds(16'667));
    const auto now = std::chrono::steady_clock::now();
    // The cap keeps a stall from becoming one huge step: after a pause of 3 s the game moves on by
    // 0.1 s. It also covers the first frame, when m_lastFrame is still the clock's epoch.
    seconds = std::min(std::chrono::duration<float>(now - std::exchange(m_lastFrame, now)).count(), 0.1f);
  } else if (!m_engine.Queue()->WaitForAnswers(kLongestAnswer)) {
    throw DriveError("a request to the server was never answered");
  }
  m_host.unixSeconds += seconds;
  if (beforeFrame) beforeFrame();
  m_engine.RunFrame(seconds);
  // Checked after each frame, so that an error stops the run at the frame that caused it, before
  // afterFrame is called.
  if (const auto faults = m_engine.TakeFaults(); !faults.empty()) {
    throw DriveError(fmt::format("{}", fmt::join(faults, "; ")));
  }
  if (afterFrame) afterFrame();
}

void Driver::RunFrames(int count) {
  for (; count > 0; --count) RunFrame();
}

void Driver::Wait(float seconds) {
  // Half a frame less keeps rounding errors from costing an extra frame: 0.05 s ends after three
  // frames of 1/60 s, since the third passes the mark at about 0.042.
  const double end = m_engine.Clock().realNow + seconds - kFrameSeconds / 2;
  while (m_engine.Clock().realNow < end) RunFrame();
}

void Driver::Until(std::string_view name, float limitSeconds) {
  Until([&] { return Scenes::IsLoaded(name) || IsVisible(name); }, name, limitSeconds);
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, float limitSeconds) {
  const double end = m_engine.Clock().realNow + limitSeconds;
  // The condition is tested before the limit, so one that already holds runs no frame, and one
  // that comes true in the last frame still counts.
  while (!condition()) {
    if (m_engine.Clock().realNow > end) {
      throw DriveError(fmt::format("waited {} s in vain for {}; the screen shows: {}", limitSeconds, what,
                                   fmt::join(Texts(), " | ")));
    }
    RunFrame();
  }
}

void Driver::Tap(std::string_view name) {
  if (const Node* node = FirstReachable(name)) return Tap(*node);
  throw DriveError(fmt::format("{} is {}; what can be tapped: {}", name,
                               IsVisible(name) ? "covered" : "hidden or does not exist", fmt::join(Buttons(), ", ")));
}

void Driver::Tap(const Node& node) {
  const auto point = inspection::TapPoint(node);
  if (!point) throw DriveError(node.Path() + " is hidden or covered");
  // The frame after the press may destroy the node, so it is held by a Ref that can be tested. If
  // it is gone or out of reach, the release goes to the first point.
  const Ref<const Node> tapped = node;
  Input::Post({Kind::PointerDown, *point});
  RunFrame();
  // The finger follows a button that is still sliding or popping in.
  Input::Post({Kind::PointerUp, (tapped ? inspection::TapPoint(*tapped) : point).value_or(*point)});
  RunFrames(2);
}

void Driver::TapAt(Vec2 position) {
  Input::Post({Kind::PointerDown, position});
  RunFrame();
  Input::Post({Kind::PointerUp, position});
  RunFrames(2);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Input::Post({Kind::PointerDown, from});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    RunFrame();
    // The twelfth step is 12 / 12 = 1, so the pointer is exactly at `to` one frame before it is
    // released.
    Input::Post({Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
  }
  RunFrame();
  Input::Post({Kind::PointerUp, to});
  RunFrames(2);
}

void Driver::Type(std::string text) {
  Input::Post({.kind = Kind::Text, .text = std::move(text)});
  RunFrame();
}

// Down and up go into separate frames, so that the game sees the key held for a frame.
void Driver::Press(Key key) {
  Input::Post({.kind = Kind::KeyDown, .key = key});
  RunFrame();
  Input::Post({.kind = Kind::KeyUp, .key = key});
  RunFrame();
}

bool Driver::IsVisible(std::string_view name) const {
  return std::ranges::any_of(Scenes::FindNodes(name), [](const Node* node) { return inspection::IsVisible(*node); });
}

// Uses the same search as Tap by name, so the two agree as long as no frame runs between them.
bool Driver::CanTap(std::string_view name) const { return FirstReachable(name) != nullptr; }

bool Driver::Shows(std::string_view text) const {
  return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void Driver::Expect(std::string_view text) const {
  if (Shows(text)) return;
  throw DriveError(fmt::format("no label holds \"{}\"; the screen shows: {}", text, fmt::join(Texts(), " | ")));
}

std::vector<std::string> Driver::Texts() const {
  std::vector<std::string> texts;
  for (const ui::Label* label : inspection::VisibleLabels()) texts.push_back(label->ShownText());
  return texts;
}

std::vector<std::string> Driver::Buttons() const {
  std::vector<std::string> paths;
  for (const Node* node : inspection::TappableNodes()) paths.push_back(node->Path());
  return paths;
}

void Driver::SaveShot(const std::string& path) {
  WriteFileSafely(path, m_host.CaptureWindow().EncodePng());
  // What went wrong in drawing comes out with the next frame.
  RunFrame();
}

}  // namespace skewer
