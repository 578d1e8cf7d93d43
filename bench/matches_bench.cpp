// usage: matches-bench [MATCHES]
// Plays that many seeded matches (100 by default) against the bot for each map, mode and steadiness of hand, and prints
// how often the player wins. The player has the starting equipment and uses no skills.

#include <fmt/core.h>

#include "app/autoplay.h"
#include "app/launcher.h"
#include "base/files.h"
#include "base/text.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/in_game_manager.h"
#include "match/matchmaking/lobby_network.h"
#include "match/matchmaking/matchmaking_layout.h"
#include "match/scoring/in_game_match_manager.h"
#include "match/versus/matching_lobby_panel.h"
#include "platform/random.h"
#include "scenes/game.h"

namespace skewer {
namespace {

constexpr float kScatterSeconds[] = {0.03f, 0.06f, 0.12f};

struct Tally {
  int wins = 0;
  int catches = 0;
  int botCatches = 0;
};

void BuildHastyLobby(Node& root) {
  BuildMatchmaking(ui::Builder(root).Canvas("Canvas")).m_fWaitOtherPlayerTimeLength = 0;
}

void PlayOneMatch(Driver& driver, float scatterSeconds, int seed, Tally& tally) {
  Scenes::Load("LobbyScene");
  driver.RunFrames(3);
  Random::Stream() = RandomStream(seed);
  Scenes::Find<LobbyNetwork>()->OnClick_StartMatch();
  driver.Until(kVersusSceneName);
  Scenes::Find<UIMatchingLobbyPanel>()->m_fMatchTimeLength = 0;
  Autoplay(driver, scatterSeconds);

  InGameMatchManager& scores = InGameManager::Instance()->InGameMatchManager();
  scores.MatchAward();
  tally.wins += scores.WinIdx == 1;
  tally.catches += scores.m_iMyCatchCount;
  tally.botCatches += scores.m_iEnermyCatchCount;
}

void Run(int matchCount) {
  const TemporaryFolder data;
  const Launcher launcher({.local = true, .dataDir = data.Path()});
  Driver driver(launcher.Settings());
  StartGame();
  Scenes::Register("LobbyScene", BuildHastyLobby);
  // Its rewards would make each match depend on those before it.
  Scenes::Register("ResultScene", [](Node&) {});
  driver.Until("TitleScene");

  fmt::print("{:<14}", "map  mode");
  for (const float scatter : kScatterSeconds) fmt::print("{:>6.0f} ms: won, catches", 1000 * scatter);
  for (const MatchMapData& map : Game().DataManager().serializableMatchMapDataDatas.datas) {
    for (const GAME_MODE mode : {GM_MATCH_AGILITY, GM_MATCH_SKILL}) {
      Game().CurMatchMapData = &map;
      Game().GAME_MODE = mode;
      fmt::print("\n{:<5}{:<9}", map.id - kFirstMatchMapId + 1, mode == GM_MATCH_SKILL ? "skill" : "agility");
      for (const float scatter : kScatterSeconds) {
        Tally tally;
        for (int seed = 1; seed <= matchCount; ++seed) PlayOneMatch(driver, scatter, seed, tally);
        fmt::print("{:>13}%{:>5}:{:<3}", 100 * tally.wins / matchCount, tally.catches / matchCount,
                   tally.botCatches / matchCount);
        std::fflush(stdout);
      }
    }
  }
  fmt::print("\n");
}

}  // namespace
}  // namespace skewer

int main(int argc, char** argv) {
  using namespace skewer;
  return ExitStatusOf([&] { Run(std::max(1, argc > 1 ? ParseNumber<int>(argv[1]).value_or(1) : 100)); });
}
