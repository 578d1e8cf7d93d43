#pragma once

#include <chrono>
#include <optional>

#include "platform/graphics/gl_window.h"
#include "platform/host.h"

union SDL_Event;

namespace skewer {

class Engine;

// The game in a window, with the real clock, mouse and keyboard. It must outlive its engine.
class DesktopHost : public Host {
 public:
  explicit DesktopHost(bool fullscreen);

  // A value of SystemLanguage.
  static int SystemLanguageCode();
  // Why the game cannot go on, in a dialog for a player who started it from the desktop and sees no terminal.
  static void ShowFatalError(const std::string& message);

  // Runs frames until the game quits or its window is closed.
  void Run(Engine& engine);

  double UnixSeconds() const override;
  Vec2 PictureSize() const override;
  void Present() override;
  Bitmap Capture() override;
  bool OpenLink(const std::string& url) override;
  void SetTargetFrameRate(int framesPerSecond) override { m_framesPerSecond = std::max(framesPerSecond, 1); }
  void KeepScreenAwake(bool awake) override;
  std::string ClipboardText() override;
  void SetTextInput(std::optional<Rect> field) override;

 private:
  void ShowIcon();
  // Places the window again once its frame is known, or gives up at `m_framedBy`.
  void FitOnceFramed(std::chrono::steady_clock::time_point now);
  void Handle(const SDL_Event& event, Engine& engine);
  void SetMinimised(bool minimised, Engine& engine);
  // Window coordinates for each layout pixel, and the window's middle.
  std::pair<float, Vec2> WindowMapping() const;
  Vec2 ToScreen(int x, int y) const;

  GlWindow m_window;
  Painter m_painter;
  int m_framesPerSecond = 60;
  bool m_minimised = false;
  std::optional<std::chrono::steady_clock::time_point> m_framedBy;
};

}  // namespace skewer
