#include "platform/application.h"

#include <fmt/core.h>

#include <filesystem>
#include <random>

#include "base/files.h"
#include "base/log.h"
#include "platform/engine.h"
#include "platform/faults.h"

namespace skewer::Application {
namespace {

Host& TheHost() { return Engine::Current().GetHost(); }

}  // namespace

const HostSettings& Settings() { return Engine::Current().Settings(); }
const std::string& ServerUrl() { return Engine::Current().ServerUrl(); }

std::string CacheFolder() {
  std::string folder = DataFolder() + "/cache";
  std::filesystem::create_directories(folder);
  return folder;
}

std::string DeviceId() {
  constexpr std::size_t kLength = 32;
  const std::string path = DataFolder() + "/device-id";
  const SavedFile read = ReadSavedFile(path);
  // A file that is there but cannot be read is left alone: a new identifier would part the device from its guest.
  if (read.kind == SavedFile::Unreadable) {
    log::Error("{} cannot be read ({}). Give the game back the right to read it.", path, read.why);
    return {};
  }
  std::string id = read.contents;
  if (id.size() == kLength && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
  if (read.kind != SavedFile::Missing)
    SetAside(path, read.kind == SavedFile::Damaged ? read.why : "it is not an identifier");

  // Not from the seeded generator: two games with one seed are still two devices.
  std::random_device device;
  for (id.clear(); id.size() < kLength;) id += fmt::format("{:08x}", device());
  try {
    WriteFileSafely(path, id);
  } catch (const std::system_error& error) {
    // A guest's account would be lost with an identifier that is not kept.
    throw FatalError(fmt::format("{}. Free some disk space, or name another folder with --data-dir.", error.what()));
  }
  return id;
}

double UnixSeconds() { return TheHost().UnixSeconds(); }
Vec2 PictureSize() { return TheHost().PictureSize(); }
bool HasFocus() { return Engine::Current().HasFocus(); }
void Quit() { Engine::Current().RequestQuit(); }
bool OpenLink(const std::string& url) { return !url.empty() && TheHost().OpenLink(url); }
void Vibrate() { TheHost().Vibrate(); }
void SetTargetFrameRate(int framesPerSecond) { TheHost().SetTargetFrameRate(framesPerSecond); }
void KeepScreenAwake(bool awake) { TheHost().KeepScreenAwake(awake); }

}  // namespace skewer::Application
