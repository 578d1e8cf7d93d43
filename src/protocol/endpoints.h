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

// A relay client pings three times within this span; either side hangs up after hearing nothing for all of it.
inline constexpr std::chrono::milliseconds kRelaySilence = std::chrono::seconds(15);

}  // namespace skewer
