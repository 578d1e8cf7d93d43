#pragma once

#include <string>

#include "platform/host.h"
#include "platform/system_language.h"

namespace skewer::Application {

inline constexpr const char* kProductName = "Skewer";

const HostSettings& Settings();
inline const std::string& Version() { return Settings().version; }
inline PlatformKind Platform() { return Settings().platform; }
// A value of SystemLanguage.
inline int SystemLanguageCode() { return Settings().systemLanguage; }
// Waits for a server that is still starting, and throws a FatalError that says what to do if it could not start.
const std::string& ServerUrl();

// Lasts from run to run.
inline const std::string& DataFolder() { return Settings().dataDir; }
// For files that may be lost at any time. It exists when this returns.
std::string CacheFolder();
// Made at random once and kept in the data folder. It is no secret. Empty when the file is there but cannot be read.
std::string DeviceId();

// The device's calendar clock.
double UnixSeconds();
// The picture's size in real pixels.
Vec2 PictureSize();
bool HasFocus();

// After this frame.
void Quit();
// With the system's opener, never a shell. False if that failed.
bool OpenLink(const std::string& url);
void Vibrate();
void SetTargetFrameRate(int framesPerSecond);
void KeepScreenAwake(bool awake);

}  // namespace skewer::Application
