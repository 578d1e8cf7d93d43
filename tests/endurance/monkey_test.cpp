// For a soak, raise SKEWER_MONKEY_ACTIONS and run each case with many a SKEWER_SEED. Given --gtest_output=json, the
// report lists the controls that were tapped and those that were built but never reached.

#include "platform/headless/monkey.h"

#include <fmt/format.h>

#include <deque>
#include <set>

#include "app/autoplay.h"
#include "app/script.h"
#include "data/game_types.h"
#include "endurance/endurance_test.h"
#include "platform/backend/device_credentials.h"
#include "platform/ui/button.h"
#include "server/embedded_server.h"
#include "server/operator.h"
#include "server/storage/database.h"
#include "services/watched_backend.h"

namespace skewer {
namespace {

constexpr int kActionsPerSpell = 50;
constexpr const char* kLanguages[] = {"en", "ko", "ja", "ru"};

class Monkeys : public InBothModes {
 protected:
  Monkeys() {
    options.seed = Dial("SKEWER_SEED", 1);
    options.language = kLanguages[options.seed % std::size(kLanguages)];
  }

  // The last saves still pass through the poor connection.
  void TearDown() override { Quit(); }

  void SendPosts() {
    server::Operator op(DatabaseFile());
    for (const int item : {0, kGoldId, kBillId}) {
      op.SendPost({.title = "A gift", .content = "Enjoy!", .goods = {item, item == 0 ? 0 : 5}});
    }
    // The operator sends no other items, but an older database may hold them.
    for (const int item : {10002, 40003, 50001, 123}) {
      const std::string title = fmt::format("An odd gift {}", item);
      op.SendPost({.title = title, .goods = {kGoldId, 5}});
      server::Database(DatabaseFile()).Execute("UPDATE posts SET item = ? WHERE title = ?", item, title);
    }
    op.PublishEvent({.title = "Night market", .content = "All week.", .linkUrl = "https://skewer.example/"});
    op.PublishNotice({.title = "News", .content = "There is more to eat."});
  }

  void RunWild() {
    for (const int actions = Dial("SKEWER_MONKEY_ACTIONS", 600); m_actions < actions;) {
      Act(kActionsPerSpell);
      Interrupt();
    }
    FindWayToPlay();
    ReportReach();
  }

  // The driver lets every answer arrive at once, which hides what a player can do while one is under way.
  void SpoilConnection() {
    m_poorConnection = true;
    m_answers.clear();
    WatchedBackend& backend = WatchedBackend::Install();
    backend.carry = [this](auto deliver) {
      m_answers.emplace_back(Time::RealNow() + (Sometimes(8) ? m_chance.Range(0.0f, 6.0f) : 0.2f), deliver);
    };
    // The title screen answers a failure with a button that quits.
    backend.intercept = [this](const BackendCall&) -> std::optional<BackendResult> {
      if (Scenes::IsLoaded("TitleScene") || !Sometimes(40)) return std::nullopt;
      return BackendResult::Failure(0, backend_error::kTimeout);
    };
    Drive().afterFrame = [this] {
      for (; !m_answers.empty() && m_answers.front().first <= Time::RealNow(); m_answers.pop_front()) {
        Drive().GetEngine().Queue()->Post(m_answers.front().second);
      }
    };
  }

 private:
  void Act(int count) {
    Monkey monkey(Drive(), m_chance.Next(), kQuitButton);
    monkey.taps.swap(m_taps);
    for (m_actions += count; count > 0; --count) {
      monkey.Act(1);
      CheckRecords();
    }
    monkey.taps.swap(m_taps);
    for (const auto& button : Scenes::FindAll<ui::Button>(Search::All)) m_built.insert(button->GetNode().Path());
  }

  // What happens to a game besides taps.
  void Interrupt() {
    Engine& engine = Drive().GetEngine();
    const int roll = m_chance.Range(0, 100);
    if (roll < 8) {
      FindWayToPlay();
    } else if (roll < 12) {
      Restart();
    } else if (roll < 18) {
      engine.SetFocus(false);
      engine.SetBackground(true);
      Drive().RunFrames(m_chance.Range(0, 30));
      engine.SetBackground(false);
      engine.SetFocus(true);
    } else if (roll < 26) {
      Drive().GetHost().unixSeconds += Sometimes(2) ? 20 * 60 : 25 * 60 * 60;
    } else if (roll < 28) {
      SendPosts();
    } else if (roll < 38) {
      PlayAGame();
    }
  }

  void Restart() {
    Quit();
    if (Sometimes(3)) DeviceCredentials(options.dataDir, server::EmbeddedServer::kIdentity).ForgetToken();
    Start();
    if (m_poorConnection) SpoilConnection();
    Drive().RunFrames();
    if (Sometimes(3)) FindWayToPlay();
  }

  // Left to itself the monkey calls off every match and leaves every game, and never sees a fever or a result.
  void PlayAGame() {
    const auto mode = static_cast<GAME_MODE>(m_chance.Range(0, 3));
    // A late answer may open a popup over the Play screen.
    FindWayToPlay();
    Drive().Until([&] { return m_answers.empty(); });
    if (!EnterGame(mode)) return;
    const float scatter = m_chance.Range(0.0f, 0.2f);
    while (IsGameRunning()) {
      if (Time::Delta() > 0) Autoplay(Drive(), scatter, m_chance.Range(2.0f, 20.0f));
      if (IsGameRunning()) Act(mode == GM_SINGLE ? 1 : 10);
      if (Sometimes(40)) return Restart();
    }
  }

  bool Sometimes(int oneIn) { return m_chance.Range(0, oneIn) == 0; }

  void ReportReach() {
    std::vector<std::string> tapped;
    for (const auto& [path, count] : m_taps) {
      if (count == 0) continue;
      tapped.push_back(path);
      m_built.erase(path);
    }
    RecordProperty("tapped", fmt::format("{}", fmt::join(tapped, "\n")));
    RecordProperty("unreached", fmt::format("{}", fmt::join(m_built, "\n")));
  }

  RandomStream m_chance{static_cast<std::uint64_t>(Dial("SKEWER_SEED", 1))};
  int m_actions = 0;
  bool m_poorConnection = false;
  // Each with the time it is due.
  std::deque<std::pair<double, std::function<void()>>> m_answers;
  std::map<std::string, int> m_taps;
  std::set<std::string> m_built;
};

TEST_P(Monkeys, CannotBreakANewPlayersGame) {
  Start().RunFrames();
  RunWild();
}

TEST_P(Monkeys, CannotBreakARichPlayersGame) {
  StartInLobby();
  MakeRich();
  SendPosts();
  StartAtLobbyDoor();
  RunWild();
}

using OnlineMonkeys = Monkeys;

TEST_P(OnlineMonkeys, CannotBreakAGameOnAPoorConnection) {
  StartInLobby();
  MakeRich();
  SendPosts();
  Start();
  SpoilConnection();
  FindWayToPlay();
  RunWild();
}

INSTANTIATE_TEST_SUITE_P(, Monkeys, testing::Bool(), InBothModes::NameOf);
INSTANTIATE_TEST_SUITE_P(, OnlineMonkeys, testing::Values(false), InBothModes::NameOf);

}  // namespace
}  // namespace skewer
