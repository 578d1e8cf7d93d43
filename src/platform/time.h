#pragma once

#include <cstdint>

// The game's time, in seconds. The calendar is Application::UnixSeconds.
namespace skewer::Time {

inline constexpr float kFixedStep = 0.02f;

// Scaled time since the start, and since the last frame. In a fixed step they are that step's own.
float Now();
float Delta();
// The same, whatever the scale.
float RealNow();
float RealDelta();

// 0 stops scaled time and the fixed steps; frames go on.
float Scale();
void SetScale(float scale);

std::int64_t FrameCount();

}  // namespace skewer::Time
