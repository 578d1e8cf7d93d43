// Plays the game to its heaviest screens and prints what a frame costs there, drawn at 1280 x 720.

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "app/autoplay.h"
#include "app/launcher.h"
#include "app/road_to_lobby.h"
#include "base/files.h"
#include "framework/game_manager.h"
#include "gameplay/in_game_manager.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "scenes/game.h"

namespace skewer {
namespace {

constexpr int kFrames = 120;

// In milliseconds. A software renderer works on threads of its own, so drawing counts the whole process's time.
double Elapsed(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

struct Cost {
  double drawCpu = 0;
  double drawWall = 0;
  double rest = 0;
  int drawCalls = 0;
};

// The average over the frames that `play` runs while `counts` holds.
Cost Measure(Driver& driver, const std::function<void()>& play, const std::function<bool()>& counts = nullptr) {
  HeadlessHost& host = driver.GetHost();
  Painter& painter = host.GetPainter();
  painter.PaintOffscreen(host.width, host.height);

  Cost total;
  int frames = 0;
  double resumed = Elapsed(CLOCK_THREAD_CPUTIME_ID);
  driver.afterFrame = [&] {
    if (frames < kFrames && (!counts || counts())) {
      total.rest += Elapsed(CLOCK_THREAD_CPUTIME_ID) - resumed;
      const double cpu = Elapsed(CLOCK_PROCESS_CPUTIME_ID), wall = Elapsed(CLOCK_MONOTONIC);
      painter.PaintOffscreen(host.width, host.height);
      total.drawCpu += Elapsed(CLOCK_PROCESS_CPUTIME_ID) - cpu;
      total.drawWall += Elapsed(CLOCK_MONOTONIC) - wall;
      total.drawCalls = std::max(total.drawCalls, painter.DrawCalls());
      ++frames;
    }
    resumed = Elapsed(CLOCK_THREAD_CPUTIME_ID);
  };
  play();
  driver.afterFrame = nullptr;
  if (frames < kFrames) throw DriveError("the screen to be measured did not last");
  return {total.drawCpu / frames, total.drawWall / frames, total.rest / frames, total.drawCalls};
}

Cost MeasureStill(Driver& driver) {
  driver.Wait(1);
  return Measure(driver, [&] { driver.RunFrames(kFrames); });
}

void ReturnToLobby(Driver& driver) {
  driver.Until([&] { return driver.CanTap("LobbyButton"); });
  driver.Tap("LobbyButton");
  driver.Until("SoloMode");
  PassWelcome(driver);
}

void Run() {
  const TemporaryFolder folder;
  const Launcher launcher({.dataDir = folder.Path()});
  Driver driver(launcher.Settings());

  Scenes::Register("OnePicture", [](Node& root) { ui::Builder(root).Canvas("Canvas").Image("Picture", "bg_market"); });
  Scenes::Load("OnePicture");
  const Cost picture = MeasureStill(driver);
  fmt::print(
      "| screen | drawing, CPU ms | x one picture | drawing, ms | draw calls | all else, ms "
      "|\n|---|---|---|---|---|---|\n");
  const auto print = [&](const char* name, const Cost& cost) {
    fmt::print("| {} | {:.1f} | {:.2f} | {:.1f} | {} | {:.3f} |\n", name, cost.drawCpu, cost.drawCpu / picture.drawCpu,
               cost.drawWall, cost.drawCalls, cost.rest);
  };
  print("one picture", picture);

  StartGame();
  PassTitle(driver);
  PassWelcome(driver);
  print("lobby", MeasureStill(driver));
  driver.Tap("StoreMenu");
  print("store", MeasureStill(driver));
  driver.Tap("PlayMenu");

  const auto play = [&] { Autoplay(driver, 0.04f); };
  const auto startSolo = [&] {
    driver.Tap("SoloMode");
    driver.Until(kInGameSceneName);
  };
  startSolo();
  print("fever", Measure(driver, play, [] { return InGameManager::Instance()->GAME_STATE == GAME_STATE_PARTY; }));
  ReturnToLobby(driver);

  startSolo();
  const double started = Elapsed(CLOCK_MONOTONIC);
  const float played = Autoplay(driver, 0.04f).seconds;
  const double speed = played * 1e3 / (Elapsed(CLOCK_MONOTONIC) - started);
  ReturnToLobby(driver);

  belongings::Grant(FirstItemId(IT_SKILL), 1);
  Game().UserManager().m_UserInfoData.EquipSkill(0, belongings::Find(FirstItemId(IT_SKILL)));
  driver.Tap("SkillMode");
  driver.Wait(1);
  driver.Tap("MapCard1/UnLockPanel/JoinButton");
  Autoplay(driver, 0.04f, 10);
  print("skill match", Measure(driver, play));

  fmt::print("\nA headless game ran {:.0f} times faster than real time.\n", speed);
}

}  // namespace
}  // namespace skewer

int main() { return skewer::ExitStatusOf(skewer::Run); }
