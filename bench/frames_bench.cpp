// Plays the game to its heaviest screens and prints what a frame costs there, drawn at 1280 x 720.

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/autoplay.h"
#include "app/launcher.h"
#include "app/road_to_lobby.h"
#include "base/files.h"
#include "framework/game_manager.h"
#include "gameplay/in_game_manager.h"
#include "platform/graphics/texture.h"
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
  double slowestDrawWall = 0;
  double rest = 0;
  int drawCalls = 0;
};

// The average over the frames that `play` runs while `counts` holds. `whole` paints all of each frame, where the game
// paints only what changed.
Cost Measure(Driver& driver, const std::function<void()>& play, const std::function<bool()>& counts = nullptr,
             bool whole = false) {
  HeadlessHost& host = driver.GetHost();
  Painter& painter = host.GetPainter();
  painter.PaintOffscreen(host.width, host.height);

  Cost total;
  int frames = 0;
  double resumed = Elapsed(CLOCK_THREAD_CPUTIME_ID);
  driver.afterFrame = [&] {
    if (frames < kFrames && (!counts || counts())) {
      total.rest += Elapsed(CLOCK_THREAD_CPUTIME_ID) - resumed;
      if (whole) painter.Forget();
      const double cpu = Elapsed(CLOCK_PROCESS_CPUTIME_ID), wall = Elapsed(CLOCK_MONOTONIC);
      painter.PaintOffscreen(host.width, host.height);
      total.drawCpu += Elapsed(CLOCK_PROCESS_CPUTIME_ID) - cpu;
      total.drawWall += Elapsed(CLOCK_MONOTONIC) - wall;
      total.slowestDrawWall = std::max(total.slowestDrawWall, Elapsed(CLOCK_MONOTONIC) - wall);
      total.drawCalls = std::max(total.drawCalls, painter.DrawCalls());
      ++frames;
    }
    resumed = Elapsed(CLOCK_THREAD_CPUTIME_ID);
  };
  play();
  driver.afterFrame = nullptr;
  if (frames < kFrames) throw DriveError("the screen to be measured did not last");
  return {total.drawCpu / frames, total.drawWall / frames, total.slowestDrawWall, total.rest / frames, total.drawCalls};
}

// What the game's own thread has done so far that could hold a frame up.
struct Holdups {
  int textures = 0;
  long reads = 0;
  long writes = 0;
  long waits = 0;

  Holdups operator-(const Holdups& earlier) const {
    return {textures - earlier.textures, reads - earlier.reads, writes - earlier.writes, waits - earlier.waits};
  }
  Holdups& operator+=(const Holdups& more) {
    textures += more.textures, reads += more.reads, writes += more.writes, waits += more.waits;
    return *this;
  }
};

// Reads and writes count calls on files and sockets alike; waits count the times the thread gave up the processor.
class HoldupCounter {
 public:
  HoldupCounter() : m_io(open("/proc/thread-self/io", O_RDONLY)) {
    if (m_io < 0) throw DriveError("/proc/thread-self/io cannot be read");
  }
  ~HoldupCounter() { close(m_io); }
  HoldupCounter(const HoldupCounter&) = delete;
  HoldupCounter& operator=(const HoldupCounter&) = delete;

  // Each reading is itself one read, which the next one leaves out.
  Holdups Now() const {
    Holdups now{.textures = Texture::MadeOnDevice()};
    char text[512] = {};
    if (pread(m_io, text, sizeof text - 1, 0) <= 0) throw DriveError("/proc/thread-self/io cannot be read");
    for (const char* line = text; line && *line;
         line = std::strchr(line, '\n') ? std::strchr(line, '\n') + 1 : nullptr) {
      std::sscanf(line, "syscr: %ld", &now.reads);
      std::sscanf(line, "syscw: %ld", &now.writes);
    }
    now.reads -= ++m_readings;
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    now.waits = usage.ru_nvcsw;
    return now;
  }

 private:
  int m_io;
  mutable long m_readings = 0;
};

// Draws every frame that `play` runs, as a player's game does, and adds up what held up those of them that are play:
// the game's step and the drawing for textures made, the step alone for reads, writes and waits. The frame that loads
// the game's scene is not play.
int WatchPlay(Driver& driver, const std::function<void()>& play, Holdups& total) {
  Painter& painter = driver.GetHost().GetPainter();
  const HoldupCounter counter;
  const auto playing = [] { return InGameManager::Instance() && InGameManager::Instance()->IngInGame(); };
  int frames = 0;
  Holdups before;
  bool wasPlaying = false;
  driver.beforeFrame = [&] {
    wasPlaying = playing();
    before = counter.Now();
  };
  driver.afterFrame = [&] {
    Holdups frame = counter.Now() - before;
    const int textures = Texture::MadeOnDevice();
    painter.PaintOffscreen(driver.GetHost().width, driver.GetHost().height);
    frame.textures += Texture::MadeOnDevice() - textures;
    if (!wasPlaying || !playing()) return;
    total += frame;
    ++frames;
  };
  play();
  driver.beforeFrame = nullptr;
  driver.afterFrame = nullptr;
  return frames;
}

Cost MeasureStill(Driver& driver, bool whole = false) {
  driver.Wait(1);
  return Measure(driver, [&] { driver.RunFrames(kFrames); }, nullptr, whole);
}

// Whether what was painted in parts over the frames before is what painting it whole gives, in every pixel.
bool PaintedAsWhole(Driver& driver) {
  HeadlessHost& host = driver.GetHost();
  const Bitmap inParts = host.CaptureWindow();
  host.GetPainter().Forget();
  return inParts == host.CaptureWindow();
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

  // Both drawn whole every frame, as the measures of the others.
  Scenes::Register("Nothing", [](Node& root) { ui::Builder(root).Canvas("Canvas"); });
  Scenes::Load("Nothing");
  const Cost nothing = MeasureStill(driver, true);
  Scenes::Register("OnePicture", [](Node& root) { ui::Builder(root).Canvas("Canvas").Image("Picture", "bg_market"); });
  Scenes::Load("OnePicture");
  const Cost picture = MeasureStill(driver, true);
  fmt::print(
      "| screen | drawing, CPU ms | x one picture | drawing, ms | slowest drawing, ms | draw calls | all else, ms "
      "|\n|---|---|---|---|---|---|---|\n");
  const auto print = [&](const char* name, const Cost& cost) {
    fmt::print("| {} | {:.1f} | {:.2f} | {:.1f} | {:.1f} | {} | {:.3f} |\n", name, cost.drawCpu,
               cost.drawCpu / picture.drawCpu, cost.drawWall, cost.slowestDrawWall, cost.drawCalls, cost.rest);
  };
  print("nothing, whole", nothing);
  print("one picture, whole", picture);

  StartGame();
  PassTitle(driver);
  PassWelcome(driver);
  print("lobby", MeasureStill(driver));
  bool asWhole = PaintedAsWhole(driver);
  print("lobby, whole", MeasureStill(driver, true));
  driver.Tap("StoreMenu");
  print("store", MeasureStill(driver));
  asWhole = PaintedAsWhole(driver) && asWhole;
  print("store, whole", MeasureStill(driver, true));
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

  Holdups held;
  int watched = WatchPlay(driver, [&] { startSolo(), play(); }, held);
  ReturnToLobby(driver);

  belongings::Grant(FirstItemId(IT_SKILL), 1);
  Game().UserManager().m_UserInfoData.EquipSkill(0, belongings::Find(FirstItemId(IT_SKILL)));
  const auto tapWhenShown = [&](const char* button) {
    driver.Until([&] { return driver.CanTap(button); });
    driver.Tap(button);
  };
  driver.Tap("SkillMode");
  const char* join = "MapCard1/UnLockPanel/JoinButton";
  tapWhenShown(join);
  Autoplay(driver, 0.04f, 10);
  print("skill match", Measure(driver, play));
  tapWhenShown("MatchConfirmButton");
  tapWhenShown("LobbyButton");
  watched += WatchPlay(driver, [&] { tapWhenShown(join), play(); }, held);

  fmt::print("\nPainted in parts, the lobby and the store were {} as painted whole.\n",
             asWhole ? "the same in every pixel" : "NOT the same");
  fmt::print("A headless game ran {:.0f} times faster than real time.\n", speed);
  fmt::print(
      "Drawn as a player's game is, {} frames of a solo game and a skill match made {} textures; the game's thread "
      "made "
      "{} reads and {} writes on files or sockets, and waited {} times.\n",
      watched, held.textures, held.reads, held.writes, held.waits);
  const std::string status = ReadFile("/proc/self/status").value_or("");
  const auto mebibytes = [&](const char* field) {
    const std::size_t at = status.find(field);
    return at == std::string::npos ? 0L : std::atol(status.c_str() + at + std::strlen(field)) / 1024;
  };
  fmt::print(
      "The process, with the embedded server and without a window, has been resident in {} MiB at most, and is now "
      "in {} MiB.\n",
      mebibytes("VmHWM:"), mebibytes("VmRSS:"));
}

}  // namespace
}  // namespace skewer

int main() { return skewer::ExitStatusOf(skewer::Run); }
