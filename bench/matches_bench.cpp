// usage: matches-bench [MATCHES [FIRST_SEED [PROCESSES]]]
// Plays that many seeded matches (400 by default, from seed 1) against the bot for each map, mode and steadiness of
// hand, and prints how often the player wins, and the catches (agility) or the score (skill) of both sides. The player
// has the starting equipment and uses no skills. The seeds are shared out among that many processes (4 by default),
// each with a game of its own.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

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
#include "platform/faults.h"
#include "platform/random.h"
#include "scenes/game.h"

namespace skewer {
namespace {

constexpr float kScatterSeconds[] = {0.03f, 0.06f, 0.12f};
constexpr GAME_MODE kModes[] = {GM_MATCH_AGILITY, GM_MATCH_SKILL};
constexpr int kMaps = 5;
constexpr int kCells = kMaps * std::size(kModes) * std::size(kScatterSeconds);

struct Tally {
  long wins = 0;
  long mine = 0;  // Catches in the agility match, the score in the skill match.
  long bots = 0;
};

using Table = std::array<Tally, kCells>;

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
  const bool skill = Game().GAME_MODE == GM_MATCH_SKILL;
  tally.wins += scores.WinIdx == 1;
  tally.mine += skill ? scores.m_iMyScore : scores.m_iMyCatchCount;
  tally.bots += skill ? scores.m_iEnermyScore : scores.m_iEnermyCatchCount;
}

// Plays the seeds first, first + step, ... below end, in every cell, and hands over the table while the game still
// stands.
void PlaySeeds(int first, int step, int end, const std::function<void(const Table&)>& report) {
  const TemporaryFolder data;
  const Launcher launcher({.local = true, .dataDir = data.Path()});
  Driver driver(launcher.Settings());
  StartGame();
  Scenes::Register("LobbyScene", BuildHastyLobby);
  // Its rewards would make each match depend on those before it.
  Scenes::Register("ResultScene", [](Node&) {});
  driver.Until("TitleScene");

  Table table;
  const auto& maps = Game().DataManager().serializableMatchMapDataDatas.datas;
  if (maps.size() != kMaps) throw FatalError(fmt::format("expected {} match maps, found {}", kMaps, maps.size()));
  int cell = 0;
  for (const MatchMapData& map : maps) {
    for (const GAME_MODE mode : kModes) {
      Game().CurMatchMapData = &map;
      Game().GAME_MODE = mode;
      for (const float scatter : kScatterSeconds) {
        for (int seed = first; seed < end; seed += step) PlayOneMatch(driver, scatter, seed, table[cell]);
        ++cell;
      }
    }
  }
  report(table);
}

// Each child process writes its table into a pipe of its own; a child that fails writes nothing. A child leaves
// without taking its game down, which waits at times for its connection's thread, and nothing of it needs keeping.
Table PlayInProcesses(int matchCount, int firstSeed, int processes) {
  struct Child {
    pid_t pid;
    int pipe;
  };
  std::vector<Child> children;
  for (int i = 0; i < processes; ++i) {
    int ends[2];
    if (pipe(ends) != 0) throw FatalError("cannot make a pipe");
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw FatalError("cannot start a process");
    if (pid == 0) {
      close(ends[0]);
      _exit(ExitStatusOf([&] {
        PlaySeeds(firstSeed + i, processes, firstSeed + matchCount, [&](const Table& table) {
          _exit(write(ends[1], table.data(), sizeof table) == sizeof table ? 0 : 1);
        });
      }));
    }
    close(ends[1]);
    children.push_back({pid, ends[0]});
  }

  Table sum;
  bool failed = false;
  for (const Child& child : children) {
    Table part;
    failed |= read(child.pipe, part.data(), sizeof part) != sizeof part;
    close(child.pipe);
    int status = 0;
    waitpid(child.pid, &status, 0);
    failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    for (int cell = 0; cell < kCells; ++cell) {
      sum[cell].wins += part[cell].wins;
      sum[cell].mine += part[cell].mine;
      sum[cell].bots += part[cell].bots;
    }
  }
  if (failed) throw FatalError("a process that played matches failed");
  return sum;
}

void Run(int matchCount, int firstSeed, int processes) {
  fmt::print(
      "{} matches in each cell, seeds {} to {}: won, then catches (agility) or score (skill) against the bot's\n",
      matchCount, firstSeed, firstSeed + matchCount - 1);
  std::fflush(stdout);
  const Table table = PlayInProcesses(matchCount, firstSeed, std::min(processes, matchCount));

  fmt::print("{:<14}", "map  mode");
  for (const float scatter : kScatterSeconds) fmt::print("{:>22}", fmt::format("{:.0f} ms hand", 1000 * scatter));
  int cell = 0;
  for (int map = 1; map <= kMaps; ++map) {
    for (const GAME_MODE mode : kModes) {
      fmt::print("\n{:<5}{:<9}", map, mode == GM_MATCH_SKILL ? "skill" : "agility");
      for (size_t hand = 0; hand < std::size(kScatterSeconds); ++hand, ++cell) {
        const Tally& tally = table[cell];
        fmt::print("{:>8}%{:>13}", 100 * tally.wins / matchCount,
                   fmt::format("{}:{}", tally.mine / matchCount, tally.bots / matchCount));
      }
    }
  }
  fmt::print("\n");
}

}  // namespace
}  // namespace skewer

int main(int argc, char** argv) {
  using namespace skewer;
  const auto argument = [&](int i, int fallback) {
    return std::max(1, argc > i ? ParseNumber<int>(argv[i]).value_or(fallback) : fallback);
  };
  return ExitStatusOf([&] { Run(argument(1, 400), argument(2, 1), argument(3, 4)); });
}
