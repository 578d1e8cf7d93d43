/*
 * Answers from the engine's clock, and within a fixed step gives the fixed time and step instead
 * of the frame's.
 */
#include "platform/time.h"

#include "platform/engine.h"

namespace skewer::Time {
namespace {

FrameClock& Clock() { return Engine::Current().Clock(); }

}  // namespace

float Now() { return static_cast<float>(Clock().inFixedStep ? Clock().FixedNow() : Clock().now); }
float Delta() { return Clock().inFixedStep ? kFixedStep : Clock().delta; }
float RealNow() { return static_cast<float>(Clock().realNow); }
float RealDelta() { return Clock().realDelta; }
float Scale() { return Clock().scale; }
// Game time can stop but not run backwards. The delta changes from the next frame on.
void SetScale(float scale) { Clock().scale = std::max(scale, 0.0f); }
std::int64_t FrameCount() { return Clock().frame; }

}  // namespace skewer::Time
