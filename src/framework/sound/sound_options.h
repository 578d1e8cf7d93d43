#pragma once

#include "platform/preferences.h"

// The player's switches. Each is a preference of 1 or 0 that is on until the player turns it off.
namespace skewer::sound_options {

inline constexpr char kMusic[] = "BGM";
inline constexpr char kEffects[] = "EffectSound";
inline constexpr char kVibration[] = "Option_Vibration";

inline bool IsOn(std::string_view option) { return Preferences::GetInt(option, 1) != 0; }
inline void Set(std::string_view option, bool on) { Preferences::SetInt(option, on ? 1 : 0); }
inline float Volume(std::string_view option) { return IsOn(option) ? 1 : 0; }

}  // namespace skewer::sound_options
