#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/gl_window.h"
#include "platform/host.h"

namespace skewer {

// A machine without a window. Its calendar moves only when it is told to, and it draws only when it is asked for
// a picture. It must outlive its engine.
class HeadlessHost : public Host {
 public:
  // Noon today, so that no run crosses midnight by accident.
  double unixSeconds = NoonToday();
  // Of the imagined window.
  int width = 1280;
  int height = 720;
  std::string clipboard;

  // What the game has asked of the machine.
  std::vector<std::string> openedLinks;
  // Without one, as on a desktop that lacks it, no link opens.
  bool hasOpener = true;
  int vibrations = 0;

  // The whole window, bars included.
  Bitmap CaptureWindow() { return GetPainter().Capture(width, height); }
  Painter& GetPainter();

  double UnixSeconds() const override { return unixSeconds; }
  Vec2 PictureSize() const override;
  void Present() override {}
  Bitmap Capture() override;
  bool OpenLink(const std::string& url) override;
  void Vibrate() override { ++vibrations; }
  std::string ClipboardText() override { return clipboard; }

 private:
  static double NoonToday();

  std::optional<GlWindow> m_window;
  std::optional<Painter> m_painter;
};

}  // namespace skewer
