#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

namespace skewer {

// A backend call is a POST to this path followed by the call's name.
inline constexpr std::string_view kBackendPath = "/v1/backend/";
inline constexpr std::string_view kRelayPath = "/v1/relay";
inline constexpr std::string_view kSessionPrefix = "Bearer ";

inline constexpr std::size_t kLargestBackendRequest = 96 << 10;
inline constexpr std::size_t kLargestRelayRequest = 8 << 10;
inline constexpr std::size_t kLargestServerMessage = 8 << 20;
inline constexpr int kDeepestRequest = 16;

// A session or a token, as the server gives them out: the account's key, a dot and a random secret, in letters,
// digits, dots, dashes and underscores, with room to spare. A client takes no other, and a call carries no other.
inline constexpr std::size_t kLongestSecret = 256;
constexpr bool IsSecretText(std::string_view text) {
  if (text.empty() || text.size() > kLongestSecret) return false;
  for (const char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!plain && c != '.' && c != '-' && c != '_') return false;
  }
  return true;
}

// A relay client pings three times within this span; either side hangs up after hearing nothing for all of it.
inline constexpr std::chrono::milliseconds kRelaySilence = std::chrono::seconds(15);

}  // namespace skewer
