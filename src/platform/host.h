#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/math.h"

namespace skewer {

struct Bitmap;

enum class PlatformKind { Desktop, Android, IPhone };

// What a phone build would fix when it is built, and the desktop takes from its command line.
struct HostSettings {
  std::string dataDir;
  std::string assetDir;
  std::string version;
  PlatformKind platform = PlatformKind::Desktop;
  // See "platform/system_language.h".
  int systemLanguage = 10;
  std::uint64_t seed = 1;
  bool audio = false;

  // Records stay in local files, and only the server's relay is used.
  bool local = false;
  // Empty while the server is still starting; then `awaitServerUrl` gives it, once it is up. Ask
  // Application::ServerUrl(), which waits only where the server is first needed.
  std::string serverUrl;
  std::function<std::string()> awaitServerUrl;
  std::string serverCa;
  // Names the server for what the device keeps about it. The embedded server's URL changes; this does not.
  std::string serverIdentity;
};

// What the engine needs from the machine it runs on.
class Host {
 public:
  virtual ~Host() = default;

  virtual double UnixSeconds() const = 0;
  // The 16:9 picture, in real pixels.
  virtual Vec2 PictureSize() const = 0;
  // Called in every frame, when it is ready to be drawn.
  virtual void Present() = 0;
  virtual Bitmap Capture() = 0;

  virtual bool OpenLink(const std::string& url) = 0;
  virtual void Vibrate() {}
  virtual void SetTargetFrameRate(int /*framesPerSecond*/) {}
  virtual void KeepScreenAwake(bool /*awake*/) {}

  virtual std::string ClipboardText() = 0;
  // Where on the screen text is being typed, if anywhere.
  virtual void SetTextInput(std::optional<Rect> /*field*/) {}
};

}  // namespace skewer
