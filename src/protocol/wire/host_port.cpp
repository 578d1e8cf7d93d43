/*
 * Splits an address into host and port and joins them again, holding an IPv6 host without its
 * brackets.
 */
#include "protocol/wire/host_port.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace skewer::wire {

std::optional<HostPort> HostPort::Parse(std::string_view text, std::optional<std::uint16_t> usualPort) {
  std::optional<std::uint16_t> port = usualPort;
  // In "[::1]" the last colon belongs to the address, so the usual port stays.
  if (const std::size_t colon = text.rfind(':'); colon != text.npos && !text.ends_with(']')) {
    port = ParseNumber<std::uint16_t>(text.substr(colon + 1));
    text = text.substr(0, colon);
  }
  const bool bracketed = text.starts_with('[') && text.ends_with(']');
  if (bracketed) text = text.substr(1, text.size() - 2);
  // A bare "::1" was split into ":" and port 1, and fails here for want of brackets.
  const auto fits = [&](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == '_' || (c == ':' && bracketed);
  };
  if (!port || text.empty() || !std::all_of(text.begin(), text.end(), fits)) return std::nullopt;
  return HostPort{std::string(text), *port};
}

std::string HostPort::ToString() const {
  return host.find(':') == host.npos ? fmt::format("{}:{}", host, port) : fmt::format("[{}]:{}", host, port);
}

}  // namespace skewer::wire
