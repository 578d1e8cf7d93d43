#pragma once

// The network views of the match's components. Peers rely on these numbers; the game's clock and field have 101 and
// 102.
namespace skewer::view_id {

inline constexpr int kMatchmaking = 1;
inline constexpr int kScore = 103;
inline constexpr int kSkills = 104;
inline constexpr int kVersus = 201;
inline constexpr int kNetworkManager = 999;

}  // namespace skewer::view_id
