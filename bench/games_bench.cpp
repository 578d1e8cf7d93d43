// usage: games-bench [GAMES]
// Plays that many seeded single games (200 by default) for each kind of player, and prints how they went. Then throws
// a volley of each level for as many seeds, and prints how the five foods of each came down through the centre line.
// Last it plays a long run of games with continues in one scene, and counts what the pools hold after each.

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "app/autoplay.h"
#include "app/launcher.h"
#include "base/files.h"
#include "base/text.h"
#include "data/tables/stage_tables.h"
#include "framework/game_manager.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/food/charater_bomb.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/game_state.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/stick/stick.h"
#include "gameplay/throwing/thrower_manager.h"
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

// How a volley's foods passed downwards through the centre line.
struct Crossing {
  int count = 0;
  float spreadSeconds = 0;  // From the first to the last.
  float left = 0;
  float right = 0;
  float highest = 0;  // The highest any of them flew.
};

Crossing ThrowOneVolley(Driver& driver, int level) {
  Stage& field = InGameManager::Instance()->LocalStage();
  field.Thrower_Manager().LevelUp(level);
  field.FoodCenter().LevelUp(level);
  const std::vector<Ref<NewFood>> thrown = field.FoodCenter().GetFood();
  field.Thrower_Manager().ThrowFood(thrown);

  std::vector<float> times;
  std::vector<float> places;
  std::vector<const NewFood*> above;
  float highest = -100;
  driver.Until([&] {
    bool flying = false;
    for (const Ref<NewFood>& food : thrown) {
      if (!food->m_bIngUse) continue;
      flying = true;
      const Vec2 at = food->GetNode().WorldPosition();
      highest = std::max(highest, at.y);
      const bool wasAbove = std::erase(above, food.Get()) > 0;
      if (at.y > 0) above.push_back(food.Get());
      if (at.y > 0 || !wasAbove) continue;
      times.push_back(Time::Now());
      places.push_back(at.x);
    }
    return !flying;
  });
  if (times.empty()) return {};
  const auto [left, right] = std::ranges::minmax(places);
  return {static_cast<int>(times.size()), times.back() - times.front(), left, right, highest};
}

void PrintVolleys(Driver& driver, int seedCount) {
  std::map<THROWER_TYPE, std::vector<Crossing>> byType;
  for (int seed = 1; seed <= seedCount; ++seed) {
    Random::Stream() = RandomStream(seed);
    Scenes::Load(kInGameSceneName);
    driver.RunFrames();
    // With the game over, neither the clock nor the level timer throws or ends anything meanwhile.
    InGameManager::Instance()->InGameResult();
    for (int level = 0; level < kLevels; ++level) {
      const Crossing crossing = ThrowOneVolley(driver, level);
      byType[InGameManager::Instance()->LocalStage().Thrower_Manager().eType].push_back(crossing);
    }
  }

  fmt::print("\n{:<12}{:>7}{:>9}{:>16}{:>7}{:>7}{:>17}{:>9}\n", "volleys", "thrown", "all five", "spread ms", "left",
             "right", "width", "highest");
  fmt::print("{:<12}{:>7}{:>9}{:>16}{:>7}{:>7}{:>17}{:>9}\n", "", "", "crossed", "50%  99%  max", "", "",
             "1%  10%  50%", "");
  const char* const names[] = {"mixed", "one fan", "spread fan"};
  for (auto& [type, crossings] : byType) {
    const auto at = [&](auto value, int percent) {
      std::vector<float> values;
      for (const Crossing& each : crossings) values.push_back(value(each));
      std::ranges::sort(values);
      return values[(values.size() - 1) * percent / 100];
    };
    const auto spread = [](const Crossing& each) { return 1000 * each.spreadSeconds; };
    const auto width = [](const Crossing& each) { return each.right - each.left; };
    fmt::print("{:<12}{:>7}{:>9}{:>6.0f}{:>5.0f}{:>5.0f}{:>7.1f}{:>7.1f}{:>7.1f}{:>5.1f}{:>5.1f}{:>9.1f}\n",
               names[type], crossings.size(), std::ranges::count(crossings, kVolleySize, &Crossing::count),
               at(spread, 50), at(spread, 99), at(spread, 100), at([](const Crossing& each) { return each.left; }, 0),
               at([](const Crossing& each) { return each.right; }, 100), at(width, 1), at(width, 10), at(width, 50),
               at([](const Crossing& each) { return each.highest; }, 100));
  }
}

// What is out of its pool, or missing from it, when no game runs. All zero when everything is accounted for.
struct Leftovers {
  int foodsInUse = 0;
  int foodsMissing = 0;  // Or more than there were.
  int foodsListed = 0;
  int sticksInUse = 0;
  int bombs = 0;
  int lettersOut = 0;  // On a food, not collected.

  Leftovers& operator+=(const Leftovers& other) {
    foodsInUse += other.foodsInUse;
    foodsMissing += other.foodsMissing;
    foodsListed += other.foodsListed;
    sticksInUse += other.sticksInUse;
    bombs += other.bombs;
    lettersOut += other.lettersOut;
    return *this;
  }
};

Leftovers CountLeftovers(int poolSize) {
  InGameManager& game = *InGameManager::Instance();
  const auto foods = game.FoodManager().GetNode().FindAllBelow<NewFood>(Search::All);
  const AmorFati& fever = game.EventManager().AmorFatiEvent();
  return {
      .foodsInUse = static_cast<int>(std::ranges::count_if(foods, &NewFood::m_bIngUse)),
      .foodsMissing = std::abs(poolSize - static_cast<int>(foods.size())),
      .foodsListed = static_cast<int>(game.LocalStage().FoodCenter().FoodsInFlight().size()),
      .sticksInUse = static_cast<int>(std::ranges::count_if(Scenes::FindAll<Stick>(Search::All), &Stick::IsUsing)),
      .bombs = game.FoodManager().Bomb().GetNode().IsActive() ? 1 : 0,
      .lettersOut =
          static_cast<int>(std::ranges::count(fever.CheckAmorFatis, true) - std::ssize(fever.checkAmorFaisList)),
  };
}

// Each game is played at three kinds of scatter, with a continue after each, and the scene is kept from game to game.
void PrintLongRun(Driver& driver, int gameCount) {
  constexpr float kScatters[] = {0.12f, 0.06f, 0.2f};
  Random::Stream() = RandomStream(1);
  Scenes::Load(kInGameSceneName);
  driver.RunFrames();
  const int poolSize =
      static_cast<int>(InGameManager::Instance()->FoodManager().GetNode().FindAllBelow<NewFood>(Search::All).size());
  Leftovers total;
  int runs = 0;
  int fevers = 0;
  float seconds = 0;
  for (int game = 0; game < gameCount; ++game) {
    for (const float scatter : kScatters) {
      const AutoplayReport report = Autoplay(driver, scatter);
      ++runs;
      fevers += report.fevers;
      seconds += report.seconds;
      driver.Wait(5);
      total += CountLeftovers(poolSize);
      Scenes::Unload("ResultScene");
      InGameManager::Instance()->InGameContinue();
    }
    // The game that the last continue revived starts again from nothing.
    InGameManager::Instance()->InGameReset();
  }
  fmt::print("\nlong run: {} games, {} played to their end ({:.0f} s of play, {} fevers), pool of {} foods\n",
             gameCount, runs, seconds, fevers, poolSize);
  fmt::print(
      "left over, summed over the ends: {} foods in use, {} missing or extra, {} listed as flying, {} sticks in use, "
      "{} bombs, {} letters out\n",
      total.foodsInUse, total.foodsMissing, total.foodsListed, total.sticksInUse, total.bombs, total.lettersOut);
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
  Equip(kStarting);
  PrintVolleys(driver, gameCount);
  PrintLongRun(driver, std::max(1, gameCount / 4));
}

}  // namespace
}  // namespace skewer

int main(int argc, char** argv) {
  using namespace skewer;
  return ExitStatusOf([&] { Run(std::max(1, argc > 1 ? ParseNumber<int>(argv[1]).value_or(1) : 200)); });
}
