/*
 * Makes its offscreen window and painter at the first call that draws and then keeps them, so that
 * a run without pictures needs no graphics device.
 */
#include "platform/headless/headless_host.h"

#include <ctime>

namespace skewer {

Painter& HeadlessHost::GetPainter() {
  // The window comes first, as the painter draws in its context.
  if (!m_window) m_window.emplace(GlWindow::Mode::Offscreen);
  if (!m_painter) m_painter.emplace();
  return *m_painter;
}

Vec2 HeadlessHost::PictureSize() const {
  const Surface picture = Surface{.width = width, .height = height}.Picture();
  return {picture.width, picture.height};
}

Bitmap HeadlessHost::Capture() { return GetPainter().Capture(int(PictureSize().x), int(PictureSize().y)); }

bool HeadlessHost::OpenLink(const std::string& url) {
  if (!hasOpener) return false;
  openedLinks.push_back(url);
  return true;
}

double HeadlessHost::NoonToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_hour = 12;
  local.tm_min = local.tm_sec = 0;
  // With -1, mktime itself finds out whether summer time holds at noon.
  local.tm_isdst = -1;
  return static_cast<double>(std::mktime(&local));
}

}  // namespace skewer
