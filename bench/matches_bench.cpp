// usage: matches-bench [MATCHES [FIRST_SEED [PROCESSES]]]
// Plays that many seeded matches (600 by default, from seed 1) against the bot for each map, mode and steadiness of
// hand, and prints how often the player wins, and the catches (agility) or the score (skill) of both sides. The player
// has the starting equipment and uses no skills. The matches run in that many processes at a time (4 by default),
// each with a game of its own for a run of up to 50 seeds of one cell.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "app/bot_matches.h"
#include "app/launcher.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/faults.h"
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

struct Cell {
  int map;
  GAME_MODE mode;
  float scatterSeconds;
};

std::vector<Cell> Cells() {
  std::vector<Cell> cells;
  for (int map = 1; map <= kMaps; ++map) {
    for (const GAME_MODE mode : kModes) {
      for (const float scatter : kScatterSeconds) cells.push_back({map, mode, scatter});
    }
  }
  return cells;
}

// One process's share of a cell: a run of seeds in a game of its own. The game's clock counts in single precision
// from its start, as a player's does, and in a long run of matches it would step by more than a frame at the end.
struct Job {
  int cell;
  int firstSeed;
  int endSeed;
};

constexpr int kMatchesInAJob = 50;

// Hands over the tally while the game still stands.
void PlayJob(const Cell& cell, const Job& job, const std::function<void(const Tally&)>& report) {
  const TemporaryFolder data;
  const Launcher launcher({.local = true, .dataDir = data.Path()});
  Driver driver(launcher.Settings());
  StartGame();
  driver.Until("TitleScene");
  BotMatches matches(driver);
  if (BotMatches::MapCount() != kMaps) {
    throw FatalError(fmt::format("expected {} match maps, found {}", kMaps, BotMatches::MapCount()));
  }
  Tally tally;
  for (int seed = job.firstSeed; seed < job.endSeed; ++seed) {
    const BotMatches::Outcome outcome = matches.Play(cell.map, cell.mode, cell.scatterSeconds, seed);
    tally.wins += outcome.won;
    tally.mine += outcome.mine;
    tally.bots += outcome.bots;
  }
  report(tally);
}

// Each job runs in a child process, which writes its tally into a pipe of its own; a child that fails writes nothing.
// A child leaves without taking its game down, which waits at times for its connection's thread, and nothing of it
// needs keeping.
Table PlayInProcesses(int matchCount, int firstSeed, int processes) {
  const std::vector<Cell> cells = Cells();
  std::vector<Job> jobs;
  for (int cell = 0; cell < kCells; ++cell) {
    for (int seed = firstSeed; seed < firstSeed + matchCount; seed += kMatchesInAJob) {
      jobs.push_back({cell, seed, std::min(seed + kMatchesInAJob, firstSeed + matchCount)});
    }
  }

  struct Child {
    int job;
    int pipe;
  };
  std::map<pid_t, Child> running;
  Table table;
  bool failed = false;
  size_t next = 0;
  while (next < jobs.size() || !running.empty()) {
    if (next < jobs.size() && int(running.size()) < processes) {
      const Job& job = jobs[next];
      int ends[2];
      if (pipe(ends) != 0) throw FatalError("cannot make a pipe");
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid < 0) throw FatalError("cannot start a process");
      if (pid == 0) {
        close(ends[0]);
        _exit(ExitStatusOf([&] {
          PlayJob(cells[job.cell], job,
                  [&](const Tally& tally) { _exit(write(ends[1], &tally, sizeof tally) == sizeof tally ? 0 : 1); });
        }));
      }
      close(ends[1]);
      running[pid] = {int(next++), ends[0]};
      continue;
    }

    int status = 0;
    const pid_t pid = wait(&status);
    const auto child = running.find(pid);
    if (child == running.end()) continue;
    Tally tally;
    const bool read = ::read(child->second.pipe, &tally, sizeof tally) == sizeof tally;
    close(child->second.pipe);
    failed |= !read || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    Tally& sum = table[jobs[child->second.job].cell];
    sum.wins += tally.wins;
    sum.mine += tally.mine;
    sum.bots += tally.bots;
    running.erase(child);
  }
  if (failed) throw FatalError("a process that played matches failed");
  return table;
}

void Run(int matchCount, int firstSeed, int processes) {
  fmt::print(
      "{} matches in each cell, seeds {} to {}: won, then catches (agility) or score (skill) against the bot's\n",
      matchCount, firstSeed, firstSeed + matchCount - 1);
  std::fflush(stdout);
  const Table table = PlayInProcesses(matchCount, firstSeed, processes);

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
  return ExitStatusOf([&] { Run(argument(1, 600), argument(2, 1), argument(3, 4)); });
}
