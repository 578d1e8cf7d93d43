#pragma once

#include "platform/graphics/painter.h"

struct SDL_Window;

namespace skewer {

// A window with a current OpenGL ES 3 context. Where there can be none, it throws a FatalError that says why.
class GlWindow {
 public:
  enum class Mode { Windowed, Fullscreen, Offscreen };

  explicit GlWindow(Mode mode);
  ~GlWindow() { Close(); }
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* Handle() const { return m_window; }
  // All of it, in real pixels.
  Surface Whole() const;

 private:
  void Close();

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
};

}  // namespace skewer
