// For a soak, raise SKEWER_MONKEY_ACTIONS and run each case with many a SKEWER_SEED. Given --gtest_output=json, the
// report lists the controls that were tapped and those that were built but never reached.

#include "platform/headless/monkey.h"

#include <fmt/format.h>

#include <set>

#include "app/autoplay.h"
#include "app/script.h"
#include "data/game_types.h"
#include "endurance/endurance_test.h"
#include "gameplay/in_game_manager.h"
#include "platform/ui/button.h"
#include "server/operator.h"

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

  void SendPosts() {
    server::Operator op(DatabaseFile());
    for (const int item : {0, kGoldId, kBillId, 10002, 40003, 50001, 123}) {
      op.SendPost({.title = "A gift", .content = "Enjoy!", .goods = {item, item == 0 ? 0 : 5}});
    }
    op.PublishEvent({.title = "Night market", .content = "All week.", .linkUrl = "https://skewer.example/"});
    op.PublishNotice({.title = "News", .content = "There is more to eat."});
  }

  void RunWild() {
    for (int left = Dial("SKEWER_MONKEY_ACTIONS", 600); left > 0; left -= kActionsPerSpell) {
      Monkey monkey(Drive(), m_chance.Next(), kQuitButton);
      monkey.taps.swap(m_taps);
      for (int action = 0; action < kActionsPerSpell; ++action) {
        monkey.Act(1);
        CheckRecords();
      }
      monkey.taps.swap(m_taps);
      for (const auto& button : Scenes::FindAll<ui::Button>(Search::All)) m_built.insert(button->GetNode().Path());
      Interrupt();
    }
    FindWayToPlay();
    ReportReach();
  }

 private:
  // What happens to a game besides taps, and the skill that a monkey lacks to see a fever or a victory.
  void Interrupt() {
    Engine& engine = Drive().GetEngine();
    const int roll = m_chance.Range(0, 100);
    if (roll < 10) {
      FindWayToPlay();
    } else if (roll < 14) {
      Quit();
      Start().RunFrames();
      if (m_chance.Range(0, 2) == 0) FindWayToPlay();
    } else if (roll < 20) {
      engine.SetFocus(false);
      engine.SetBackground(true);
      Drive().RunFrames(m_chance.Range(0, 30));
      engine.SetBackground(false);
      engine.SetFocus(true);
    } else if (roll < 28) {
      Drive().GetHost().unixSeconds += m_chance.Range(0, 2) == 0 ? 20 * 60 : 25 * 60 * 60;
    } else if (roll < 30) {
      SendPosts();
    } else if (roll < 70 && InGameManager::Instance() && InGameManager::Instance()->IngInGame() && Time::Delta() > 0) {
      Autoplay(Drive(), 0.03f, m_chance.Range(5.0f, 40.0f));
    }
  }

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

INSTANTIATE_TEST_SUITE_P(, Monkeys, testing::Bool(), InBothModes::NameOf);

}  // namespace
}  // namespace skewer
