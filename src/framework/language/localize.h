#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace skewer {

std::string LocalizeWith(std::string_view key, const std::vector<std::string>& arguments);

// The text of a key in the player's language, with {0}, {1}, ... filled in: Localize("ui_level", 7).
template <typename... Args>
std::string Localize(std::string_view key, const Args&... arguments) {
  return LocalizeWith(key, {fmt::format("{}", arguments)...});
}

}  // namespace skewer
