#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace skewer::log {

enum class Level { Debug, Info, Warning, Error };

// Until this is called, warnings and errors go to the terminal and the rest nowhere.
struct Destinations {
  std::string file;  // Limited in size; empty for none.
  bool terminal = false;
  Level least = Level::Debug;
};
void Open(const Destinations& destinations);
// Back to how it was before `Open`.
void Close();

// From any thread.
void Write(Level level, std::string_view line);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace skewer::log
