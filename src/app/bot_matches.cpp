/*
 * Registers a quick lobby and an empty result scene, then plays each match through the lobby's own
 * start button. Play sets map and mode in the game-wide state, loads the lobby, seeds chance, lets
 * Autoplay play the match out and reads the result from the match manager. The constructor has to
 * run first, since Play loads the lobby registered there.
 */
#include "app/bot_matches.h"

#include "app/autoplay.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/in_game_manager.h"
#include "match/matchmaking/lobby_network.h"
#include "match/matchmaking/matchmaking_layout.h"
#include "match/scoring/in_game_match_manager.h"
#include "match/versus/matching_lobby_panel.h"
#include "platform/random.h"
#include "player/user_manager.h"
#include "scenes/game.h"

namespace skewer {
namespace {

void BuildHastyLobby(Node& root) {
  BuildMatchmaking(ui::Builder(root).Canvas("Canvas")).m_fWaitOtherPlayerTimeLength = 0;
}

}  // namespace

BotMatches::BotMatches(Driver& driver) : m_driver(driver) {
  Scenes::Register("LobbyScene", BuildHastyLobby);
  Scenes::Register("ResultScene", [](Node&) {});
}

int BotMatches::MapCount() { return int(Game().DataManager().serializableMatchMapDataDatas.datas.size()); }

BotMatches::Outcome BotMatches::Play(int map, GAME_MODE mode, float scatterSeconds, int seed) {
  // Map 1 is index 0, and `at` throws for a number outside 1 to MapCount().
  Game().CurMatchMapData = &Game().DataManager().serializableMatchMapDataDatas.datas.at(map - 1);
  Game().GAME_MODE = mode;
  // The last match was left without its result, which the lobby would count as lost, and say so over the next.
  Game().UserManager().m_UserMatchData.unfinishedMap = 0;
  Scenes::Load("LobbyScene");
  m_driver.RunFrames(3);
  // Seeded after the lobby's first frames, so that chance drawn in them does not shift the match's
  // own sequence.
  Random::Stream() = RandomStream(seed);
  Scenes::Find<LobbyNetwork>()->OnClick_StartMatch();
  m_driver.Until(kVersusSceneName);
  Scenes::Find<UIMatchingLobbyPanel>()->m_fMatchTimeLength = 0;
  Autoplay(m_driver, scatterSeconds);

  InGameMatchManager& scores = InGameManager::Instance()->InGameMatchManager();
  scores.MatchAward();
  const bool skill = mode == GM_MATCH_SKILL;
  return {.won = scores.WinIdx == 1,
          .mine = skill ? scores.m_iMyScore : scores.m_iMyCatchCount,
          .bots = skill ? scores.m_iEnermyScore : scores.m_iEnermyCatchCount};
}

}  // namespace skewer
