// usage: games-bench [GAMES]
// Plays that many seeded single games (200 by default) for each kind of player, and prints how they went.

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "app/autoplay.h"
#include "app/launcher.h"
#include "base/files.h"
#include "base/text.h"
#include "framework/game_manager.h"
#include "gameplay/game_state.h"
#include "platform/random.h"
#include "player/user_manager.h"
#include "scenes/game.h"

namespace skewer {
namespace {

// In place of a scatter.
constexpr float kNeverTaps = -1;
constexpr int kLevels = 10;

struct Equipment {
  int rank;  // Within each kind's block of ids.
  int level;
};

constexpr Equipment kStarting{0, 1};
constexpr Equipment kBest{8, 21};

struct PlayerKind {
  const char* name;
  float scatterSeconds;
  Equipment equipment = kStarting;
  float limitSeconds = 600;
};

constexpr PlayerKind kPlayers[] = {
    {"flawless", 0},   {"30 ms", 0.03f},           {"60 ms", 0.06f}, {"60 ms, best kit", 0.06f, kBest},
    {"120 ms", 0.12f}, {"never taps", kNeverTaps},
};

void Equip(Equipment equipment) {
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS}) {
    *Game().UserManager().m_UserInfoData.Equipment(kind) =
        std::make_shared<UserItemData>(kind, FirstItemId(kind) + equipment.rank, equipment.level, 0);
  }
}

AutoplayReport PlayOneGame(Driver& driver, const PlayerKind& player, int seed) {
  Random::Stream() = RandomStream(seed);
  Scenes::Load(kInGameSceneName);
  driver.RunFrames();
  if (player.scatterSeconds != kNeverTaps) return Autoplay(driver, player.scatterSeconds, player.limitSeconds);

  const float start = Time::Now();
  driver.Until("ResultScene");
  return {.seconds = Time::Now() - start};
}

struct Tally {
  int volleys = 0;
  int catches = 0;
  int fullSticks = 0;

  void Add(const AutoplayReport::Volley& volley) {
    ++volleys;
    catches += volley.catches;
    fullSticks += volley.catches == kVolleySize;
  }
  float Per(int count) const { return float(count) / float(std::max(volleys, 1)); }
};

template <typename Field>
auto Percentile(std::vector<AutoplayReport> games, int percent, Field field) {
  std::ranges::sort(games, {}, field);
  return games[(games.size() - 1) * percent / 100].*field;
}

void Print(const PlayerKind& player, const std::vector<AutoplayReport>& games) {
  Tally all;
  std::map<int, Tally> byLevel;
  int fevers = 0;
  for (const AutoplayReport& game : games) {
    fevers += game.fevers;
    for (const AutoplayReport::Volley& volley : game.volleys) {
      if (volley.disturbed) continue;
      all.Add(volley);
      byLevel[volley.level].Add(volley);
    }
  }
  const auto share = [&](auto holds) { return 100 * std::ranges::count_if(games, holds) / std::ssize(games); };
  const auto seconds = [&](int percent) { return Percentile(games, percent, &AutoplayReport::seconds); };

  fmt::print("{:<16}{:>5.0f}{:>5.0f}{:>5.0f}{:>8}{:>8.2f}{:>7.1f}{:>6}%{:>5}%{:>6} ", player.name, seconds(10),
             seconds(50), seconds(90), Percentile(games, 50, &AutoplayReport::score), all.Per(all.catches),
             float(fevers) / float(games.size()), share(&AutoplayReport::fevers), share(&AutoplayReport::exploded),
             Percentile(games, 50, &AutoplayReport::level) + 1);
  for (int level = 0; level < kLevels && byLevel.contains(level); ++level) {
    fmt::print("{:>4.0f}", 100 * byLevel[level].Per(byLevel[level].fullSticks));
  }
  fmt::print("\n");
  std::fflush(stdout);
}

void Run(int gameCount) {
  const TemporaryFolder data;
  const Launcher launcher({.local = true, .dataDir = data.Path()});
  Driver driver(launcher.Settings());
  StartGame();
  // Its rewards would make each game depend on those before it.
  Scenes::Register("ResultScene", [](Node&) {});
  driver.Until("TitleScene");

  fmt::print("{:<16}{:>15}{:>8}{:>8}{:>7}{:>7}{:>6}{:>6}  {}\n", "", "seconds", "median", "catches", "fevers", "with a",
             "lost", "level", "% of volleys that filled the stick,");
  fmt::print("{:<16}{:>15}{:>8}{:>8}{:>7}{:>7}{:>6}{:>6}  {}\n", "player", "10%  50%  90%", "score", "/volley", "/game",
             "fever", "bomb", "", "by level");
  for (const PlayerKind& player : kPlayers) {
    Equip(player.equipment);
    std::vector<AutoplayReport> games;
    for (int seed = 1; seed <= gameCount; ++seed) games.push_back(PlayOneGame(driver, player, seed));
    Print(player, games);
  }
}

}  // namespace
}  // namespace skewer

int main(int argc, char** argv) {
  using namespace skewer;
  return ExitStatusOf([&] { Run(std::max(1, argc > 1 ? ParseNumber<int>(argv[1]).value_or(1) : 200)); });
}
