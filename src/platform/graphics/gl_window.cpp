#include "platform/graphics/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/application.h"
#include "platform/faults.h"
#include "platform/screen.h"

namespace skewer {

GlWindow::GlWindow(Mode mode) {
  const bool offscreen = mode == Mode::Offscreen;
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Before the video starts: set later, SDL has already opened GLX as well, and the software renderer then runs a
  // second set of threads with memory of its own.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Without a display SDL quietly takes its offscreen driver, and the game would run where nobody can see it.
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!started ||
      (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")) {
    Close();
    throw FatalError("There is no display to open a window on. Start Skewer from a desktop session.");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  const Vec2 size = offscreen ? Vec2(16) : Screen::Size();
  m_window = SDL_CreateWindow(Application::kProductName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                              int(size.y), flags);
  m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
  if (!m_context) {
    const std::string reason = SDL_GetError();
    Close();
    throw FatalError(fmt::format(
        "OpenGL ES 3 is not available ({}). Install your graphics driver, or Mesa's libegl-mesa0 and libgl1-mesa-dri.",
        reason));
  }
}

Surface GlWindow::Whole() const {
  Surface whole;
  SDL_GL_GetDrawableSize(m_window, &whole.width, &whole.height);
  return whole;
}

void GlWindow::Close() {
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace skewer
