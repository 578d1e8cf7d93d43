/*
 * Turns JSON from a remote call into typed values, and throws JsonError rather than pass on a
 * number that its type cannot hold.
 */
#include "platform/multiplayer/call_arguments.h"

#include <cmath>
#include <limits>
#include <utility>

namespace skewer::call_arguments {

void Read(const Json& json, bool& value) { value = json.AsBool(); }
void Read(const Json& json, std::string& value) { value = json.AsString(); }

void Read(const Json& json, int& value) {
  // Without this test the cast could wrap, so that 4294967297 became 1.
  if (!std::in_range<int>(json.AsInteger())) throw JsonError("number out of range");
  value = static_cast<int>(json.AsInteger());
}

void Read(const Json& json, float& value) {
  // Written as a negated <= so that NaN, for which every comparison is false, is refused too.
  if (!(std::abs(json.AsNumber()) <= std::numeric_limits<float>::max())) throw JsonError("number out of range");
  value = static_cast<float>(json.AsNumber());
}

void Read(const Json& json, Vec2& value) {
  const Json::Array& parts = json.AsArray();
  if (parts.size() != 2) throw JsonError("expected two numbers");
  Read(parts[0], value.x);
  Read(parts[1], value.y);
}

}  // namespace skewer::call_arguments
