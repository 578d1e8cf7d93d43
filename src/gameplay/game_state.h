#pragma once

namespace skewer {

enum GAME_STATE : int {
  GAME_STATE_RUN,
  GAME_STATE_EVENT,   // The multiple event, after a full stick.
  GAME_STATE_PARTY,   // The fever.
  GAME_STATE_BOOM,    // The bomb has gone off.
  GAME_STATE_RESULT,  // Never asked for: a game ends by clearing InGameManager::m_bIngInGame.
  GAME_STATE_NONE,
};

// The states in which the clock counts down and sticks can be fired.
constexpr bool IsNormalPlay(GAME_STATE state) { return state == GAME_STATE_RUN || state == GAME_STATE_EVENT; }

// The fever letter that a food carries.
enum AMORFATI_TYPE : int { AMORFATI_1, AMORFATI_2, AMORFATI_3, AMORFATI_4, AMORFATI_5, AMORFATI_NONE };

inline constexpr const char* kInGameSceneName = "InGameScene_Match_Accuracy";
inline constexpr const char* kFoodLayer = "Food_Layer";
inline constexpr const char* kStickLayer = "Stick_Layer";

// The foods of a volley, which are also the slots of a stick.
inline constexpr int kVolleySize = 5;

}  // namespace skewer
