#include "platform/desktop/desktop_host.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <thread>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/desktop/window_placement.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/system_language.h"

namespace skewer {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

// After a stall the game carries on from where it was, rather than leaping ahead.
constexpr float kLongestFrame = 0.1f;

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},  {SDLK_SPACE, Key::Space},  {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},    {SDLK_TAB, Key::Tab},
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter}, {SDLK_HOME, Key::Home},
      {SDLK_KP_ENTER, Key::Enter},      {SDLK_END, Key::End},       {SDLK_PASTE, Key::Paste}};
  const bool isV = key.sym == SDLK_v || key.scancode == SDL_SCANCODE_V;
  if ((isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT))) return Key::Paste;
  for (const auto& [code, known] : kKeys) {
    if (code == key.sym) return known;
  }
  return std::nullopt;
}

GlWindow::Mode PrepareWindow(bool fullscreen) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  return fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed;
}

// A display's pixels for each of an ordinary display's, beyond what the window's coordinates count already.
float HiDpiScale(SDL_Window* window, int display) {
  constexpr float kOrdinaryDpi = 96;
  float dpi = 0;
  if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 1;
  int width = 0, height = 0, pixels = 0, pixelRows = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_GL_GetDrawableSize(window, &pixels, &pixelRows);
  return dpi / kOrdinaryDpi / (width > 0 && pixels > width ? float(pixels) / width : 1.0f);
}

// A window manager says how it framed a window soon after the window is shown; without one there is no frame. Empty
// while nothing is known.
std::optional<WindowBorders> BordersOf(SDL_Window* window) {
  WindowBorders borders;
  const bool known =
      SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) == 0;
  if (known && (borders.top || borders.left || borders.bottom || borders.right)) return borders;
  return std::nullopt;
}

// The window opens as large as the display lets it, with the frame that it has.
void FitWindow(SDL_Window* window, const WindowBorders& borders) {
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  const float scale = HiDpiScale(window, display);
  const WindowArea area = PlaceWindow({usable.x, usable.y, usable.w, usable.h}, borders, scale);
  log::Info("The window opens at {} x {}, at {}, {}, on a usable area of {} x {} with {:.2f} times the usual pixels",
            area.width, area.height, area.x, area.y, usable.w, usable.h, scale);
  SDL_SetWindowSize(window, area.width, area.height);
  SDL_SetWindowPosition(window, area.x, area.y);
}

// The dialog breaks no lines itself, and a long message would run off the screen at both ends.
std::string BrokenIntoLines(const std::string& text) {
  constexpr std::size_t kWidth = 72;
  std::string lines;
  std::size_t length = 0;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (length > 0) {
      const bool full = length + 1 + word.size() > kWidth;
      lines += full ? '\n' : ' ';
      length = full ? 0 : length + 1;
    }
    lines += word;
    length += word.size();
  }
  return lines;
}

// SDL hands a link to xdg-open, and answers that it has even when there is none to start.
bool HasOpener() {
#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
  const char* path = std::getenv("PATH");
  for (const std::string& folder : Split(path ? path : "", ':')) {
    if (!folder.empty() && access((folder + "/xdg-open").c_str(), X_OK) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

DesktopHost::DesktopHost(bool fullscreen) : m_window(PrepareWindow(fullscreen)) {
  SDL_SetWindowMinimumSize(m_window.Handle(), kSmallestWindowWidth, kSmallestWindowHeight);
  if (!fullscreen) {
    // Placed at once as though unframed, and again once a window manager has framed it, so that the first frame waits
    // for no window manager, least of all for one that is not there.
    FitWindow(m_window.Handle(), {});
    m_framedBy = Clock::now() + std::chrono::seconds(1);
  }
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
}

int DesktopHost::SystemLanguageCode() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (!locale || !*locale) continue;
    const std::string_view name = locale;
    if (name == "C" || name == "POSIX" || name.starts_with("C.")) break;
    return static_cast<int>(LanguageOfLocale(name));
  }
  return static_cast<int>(SystemLanguage::English);
}

void DesktopHost::Run(Engine& engine) {
  ShowIcon();
  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
  while (!engine.IsQuitRequested()) {
    // Like a phone's, a game in the background stands still.
    SDL_Event event;
    while (!engine.IsQuitRequested() && (m_minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
      Handle(event, engine);
    }
    const Clock::time_point now = Clock::now();
    if (m_framedBy) FitOnceFramed(now);
    engine.RunFrame(std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), kLongestFrame));
    if (engine.Clock().frame == 1) log::Info("The first frame is shown");

    // The display paces the frames where it can. This runs a shade faster than it, so the two never fight.
    due = std::max(due + std::chrono::microseconds(995'000 / m_framesPerSecond), now);
    std::this_thread::sleep_until(due);
  }
}

void DesktopHost::FitOnceFramed(Clock::time_point now) {
  if (const std::optional<WindowBorders> borders = BordersOf(m_window.Handle())) {
    FitWindow(m_window.Handle(), *borders);
  } else if (now < *m_framedBy) {
    return;
  }
  m_framedBy.reset();
}

void DesktopHost::ShowIcon() {
  auto icon = Bitmap::Decode(ReadFile(Resources::FullPath("icon.png")).value_or(""));
  if (!icon) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(m_window.Handle(), surface);
  SDL_FreeSurface(surface);
}

void DesktopHost::Handle(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      engine.RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
      SetMinimised(SDL_GetWindowFlags(m_window.Handle()) & SDL_WINDOW_MINIMIZED, engine);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::Post({event.button.state ? Kind::PointerDown : Kind::PointerUp, ToScreen(event.button.x, event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      Input::Post({Kind::PointerMove, ToScreen(event.motion.x, event.motion.y)});
      break;
    case SDL_MOUSEWHEEL:
      Input::Post({Kind::Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                   Vec2(event.wheel.preciseX, event.wheel.preciseY)});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym)) {
        Input::Post(
            {.kind = event.key.state ? Kind::KeyDown : Kind::KeyUp, .key = *key, .repeat = event.key.repeat != 0});
      }
      break;
    case SDL_TEXTINPUT:
      Input::Post({.kind = Kind::Text, .text = event.text.text});
      break;
    case SDL_TEXTEDITING:
      Input::Post({.kind = Kind::Composition, .text = event.edit.text});
      break;
    case SDL_TEXTEDITING_EXT:
      Input::Post({.kind = Kind::Composition, .text = event.editExt.text});
      SDL_free(event.editExt.text);
      break;
    default:
      break;
  }
}

void DesktopHost::SetMinimised(bool minimised, Engine& engine) {
  if (std::exchange(m_minimised, minimised) != minimised) engine.SetBackground(minimised);
}

std::pair<float, Vec2> DesktopHost::WindowMapping() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(m_window.Handle(), &width, &height);
  const Vec2 scale = Vec2(width, height) / Screen::Size();
  return {std::min(scale.x, scale.y), Vec2(width, height) * 0.5f};
}

Vec2 DesktopHost::ToScreen(int x, int y) const {
  const auto [scale, middle] = WindowMapping();
  return (Vec2(x, y) - middle) / Vec2(scale, -scale);
}

double DesktopHost::UnixSeconds() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Vec2 DesktopHost::PictureSize() const {
  const Surface picture = m_window.Whole().Picture();
  return {picture.width, picture.height};
}

void DesktopHost::Present() {
  m_painter.Paint(m_window.Whole());
  SDL_GL_SwapWindow(m_window.Handle());
}

Bitmap DesktopHost::Capture() { return m_painter.Capture(int(PictureSize().x), int(PictureSize().y)); }

bool DesktopHost::OpenLink(const std::string& url) { return HasOpener() && SDL_OpenURL(url.c_str()) == 0; }

void DesktopHost::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

std::string DesktopHost::ClipboardText() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopHost::SetTextInput(std::optional<Rect> field) {
  if (!field) return SDL_StopTextInput();
  // The input method puts its list of candidates beside this.
  const auto [scale, middle] = WindowMapping();
  const Vec2 corner = middle + Vec2(field->min.x, -field->max.y) * scale;
  const Vec2 size = field->Size() * scale;
  const SDL_Rect area{int(corner.x), int(corner.y), int(size.x), int(size.y)};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
}

void DesktopHost::ShowFatalError(const std::string& message) {
  // Without a display this fails at once, and the terminal has the line anyway.
  if (::isatty(STDERR_FILENO)) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Skewer", BrokenIntoLines(message).c_str(), nullptr);
}

}  // namespace skewer
