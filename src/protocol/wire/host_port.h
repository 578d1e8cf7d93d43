#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skewer::wire {

struct HostPort {
  std::string host;
  std::uint16_t port = 0;

  // "name:80", "10.0.0.1:80" or "[::1]:80". The port may be left out only where there is a `usualPort`.
  static std::optional<HostPort> Parse(std::string_view text, std::optional<std::uint16_t> usualPort = {});
  std::string ToString() const;
};

}  // namespace skewer::wire
