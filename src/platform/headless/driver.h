#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"
#include "platform/input.h"

namespace skewer {

class Node;

// The run did not go as its script or test said, or the game reported a fault.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Plays an engine without a window, through the same input as a player's. A `name` is a node's name or the end of
// its path. Every call that runs frames throws a DriveError at the first fault.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  explicit Driver(HostSettings settings) : m_engine(m_host, std::move(settings)) {}

  // Frames take their real time and do not wait for the server: for playing against another process.
  bool realTime = false;
  // Called just before and after every frame, without the wait for the server in between frames.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;

  HeadlessHost& GetHost() { return m_host; }
  Engine& GetEngine() { return m_engine; }

  void RunFrames(int count = 1);
  void Wait(float seconds);
  // Until a scene of that name is loaded or such a node is visible.
  void Until(std::string_view name, float limitSeconds = 120);
  void Until(const std::function<bool()>& condition, std::string_view what = "the condition", float limitSeconds = 120);

  // The first such node that a press can reach; fails if all are hidden or covered.
  void Tap(std::string_view name);
  void Tap(const Node& node);
  // These take screen positions; see "platform/screen.h".
  void TapAt(Vec2 position);
  void Drag(Vec2 from, Vec2 to);
  void Type(std::string text);
  void Press(Key key);
  void Back() { Press(Key::Back); }

  bool IsVisible(std::string_view name) const;
  bool CanTap(std::string_view name) const;
  // Whether a visible label holds the text, and the same as a demand.
  bool Shows(std::string_view text) const;
  void Expect(std::string_view text) const;
  std::vector<std::string> Texts() const;
  std::vector<std::string> Buttons() const;
  void SaveShot(const std::string& path);

 private:
  void RunFrame();

  HeadlessHost m_host;
  Engine m_engine;
  std::chrono::steady_clock::time_point m_lastFrame;
};

}  // namespace skewer
