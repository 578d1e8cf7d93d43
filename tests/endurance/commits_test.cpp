#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <vector>

#include "base/json_mapping.h"
#include "data/data_manager.h"
#include "endurance/endurance_test.h"
#include "framework/game_manager.h"
#include "framework/time_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "lobby/upgrade/upgrade.h"
#include "player/belongings.h"
#include "player/mission_manager.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "server/operator.h"
#include "support/fault_moments.h"

namespace skewer {
namespace {

using fault_moments::Fault;

// What an action may change: the goods, the count and level of every card, and the marks that it was taken, so that
// one taken twice shows.
using Holdings = std::map<std::string, std::int64_t>;

Holdings Held() {
  UserManager& player = Game().UserManager();
  // The goods to the hundredth, which they keep.
  Holdings held{{"gold", wallet::Held(GT_GOLD).InHundredths()},
                {"bill", wallet::Held(GT_BILL).InHundredths()},
                {"grume", wallet::Held(GT_GRUME_POINT).InHundredths()},
                {"solo gold", static_cast<std::int64_t>(player.m_UserGoldRushData.earnGold)},
                {"best score", player.m_UserMatchData.maxScore},
                {"level points", player.m_UserInfoData.levelPoint}};
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_SKILL, IT_EMOJI, IT_MEDAL}) {
    for (const OwnedItem& item : player.ItemList(kind)->userItemDataList) {
      held["cards " + std::to_string(item->id)] = item->count;
      held["level " + std::to_string(item->id)] = item->level;
    }
  }
  for (const UserDetailAttendanceData& day : player.m_UserAttendanceData.UserAttendanceDataList) {
    held["attended " + std::to_string(day.attendance_type) + "/" + std::to_string(day.day)] = day.bIsReceived;
  }
  for (const UserDetailMissionData& mission : player.m_UserMissionData.UserMissionDataList) {
    held["mission received " + std::to_string(mission.id)] = mission.bIsReceived;
    // The time played grows with every frame.
    if (mission.id != kPlayTimeMissionId) {
      held["mission steps " + std::to_string(mission.id)] = static_cast<std::int64_t>(mission.count);
    }
  }
  for (const UserDetailRewardAdData& step : player.m_UserRewardAdData.UserRewardAdDataList) {
    held["video step received " + std::to_string(step.id)] = step.bIsReceived;
  }
  const UserStoreData& store = player.m_UserStoreData;
  const std::int64_t now = Game().TimeManager().GetTimeStamp();
  held["bills by video resting"] = store.adsGoodsstoreResetTimeStamp > now;
  held["box by video resting"] = store.adsItemstoreResetTimeStamp > now;
  for (const UserStoreItemData& entry : store.itemList) {
    held["daily " + std::to_string(entry.id) + " bought"] = entry.isPurchase;
  }
  return held;
}

std::string Show(const Holdings& holdings, const Holdings& against) {
  std::string shown;
  for (const auto& [name, amount] : holdings) {
    const auto other = against.find(name);
    if (other == against.end() || other->second != amount) shown += " " + name + "=" + std::to_string(amount);
  }
  return shown.empty() ? " (the same)" : shown;
}

// One action, from the Play screen: the steps that lead to it, and the step that commits it.
struct Action {
  const char* name;
  std::function<void(EnduranceTest&)> approach;
  std::function<void(EnduranceTest&)> commit;
  // Mail, coupons, attendance and missions exist only with the backend.
  bool needsBackend = false;
  // What a failure leaves is settled at the next start: a claim whose goods were not saved stays owed on the server and
  // is paid then, and a match whose fee was not saved is judged then as one left unfinished.
  bool settledAtStart = false;
};

class Commits : public InBothModes {
 public:
  Driver& Driving() { return Drive(); }
  void Press(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      Drive().Until([&] { return Drive().CanTap(name); }, name, 10);
      Drive().Tap(name);
      Drive().Wait(0.7f);
    }
  }
  void EnterSoloGame() {
    if (!EnterGame(GM_SINGLE)) throw DriveError("no solo game");
    Drive().Wait(0.5f);
  }

  std::string coupon;

  void ForEachAction(
      const std::function<void(const Action&, const Holdings& before, const Holdings& after, int moments)>& check);
  void FailEachMoment(bool fromThen);

 protected:
  // A player with enough of everything, saved, and the game closed.
  void Prepare() {
    StartInLobby();
    wallet::Add({{GT_GOLD, 100'000}, {GT_BILL, 1'000}, {GT_GRUME_POINT, 1'000}});
    std::vector<UserItemData> cards;
    for (const ItemDataBase* stick : Game().DataManager().GetItemDatas(IT_STICK))
      cards.emplace_back(IT_STICK, stick->id, 1, 50);
    belongings::Grant(cards);
    // Today's list of the store, drawn once for every run.
    Press({"StoreMenu", "DailyTab"});
    // A mission whose reward waits.
    MissionManager::Instance()->CheckMission(kAttendanceMissionId, 1);
    ASSERT_TRUE(ConfirmSaves());
    if (!GetParam()) {
      server::Operator server(DatabaseFile());
      server.SendPost({.title = "Gift", .goods = {kGoldId, 500}});
      coupon = server.IssueCoupon({.title = "Gold", .goods = {kGoldId, 700}});
    }
    Quit();
    std::filesystem::copy(dataFolder.Path(), m_saved.Path() + "/data", std::filesystem::copy_options::recursive);
  }

  void Restore() {
    std::filesystem::remove_all(dataFolder.Path());
    std::filesystem::copy(m_saved.Path() + "/data", dataFolder.Path(), std::filesystem::copy_options::recursive);
  }

  // In a child: goes to the action, commits it with a kill at that moment of saving, and reports how many moments the
  // whole commit took, once it has arrived. With `kNoCommit` it stops on the way.
  static constexpr int kNoCommit = -1;
  int Run(const Action& action, int killAt) { return Run(action, killAt, Fault::Kill).first; }

  // The same with a failure at that moment, or from it on, in place of the kill: each fails as a full or broken disk
  // would. Reports the moments, and what the player then held in memory, which is what the screens show.
  std::pair<int, Holdings> Run(const Action& action, int faultAt, Fault fault) {
    Restore();
    int report[2];
    if (pipe(report) != 0) throw std::runtime_error("Cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
      close(report[0]);
      try {
        StartInLobby();
        action.approach(*this);
        // So that no earlier save is counted.
        if (!ConfirmSaves()) throw DriveError("a save before the action has failed");
        if (faultAt == kNoCommit) _exit(0);
        fault_moments::Watch({.fault = fault, .at = faultAt});
        if (fault == Fault::Kill) {
          action.commit(*this);
          if (!ConfirmSaves()) throw DriveError("a save has failed");
        } else {
          // What waits for the action's gain waits in vain when it was undone.
          try {
            action.commit(*this);
          } catch (const DriveError& error) {
            std::cerr << "The action did not end as usual: " << error.what() << "\n";
          }
          Drive().Until([] { return !Game().UserManager().IsCommitting(); }, "the commit's answer", 30);
        }
        const int reached = fault_moments::Reached();
        fault_moments::StopWatching();
        const std::string held = ToJson(Held()).Dump();
        const auto size = static_cast<std::uint32_t>(held.size());
        if (write(report[1], &reached, sizeof reached) < 0 || write(report[1], &size, sizeof size) < 0 ||
            write(report[1], held.data(), held.size()) < 0) {
          _exit(1);
        }
        _exit(0);
      } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        _exit(1);
      }
    }
    close(report[1]);
    int reached = -1;
    std::uint32_t size = 0;
    std::string held;
    if (read(report[0], &reached, sizeof reached) <= 0) reached = -1;
    if (reached >= 0 && read(report[0], &size, sizeof size) == sizeof size) {
      held.resize(size);
      for (std::size_t got = 0; got < size;) {
        const ssize_t count = read(report[0], held.data() + got, size - got);
        if (count <= 0) break;
        got += count;
      }
    }
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const bool stopped = faultAt == kNoCommit ? WIFEXITED(status) && WEXITSTATUS(status) == 0
                                              : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (reached < 0 && !stopped) {
      throw std::runtime_error("The child failed with " + std::to_string(status));
    }
    return {reached, held.empty() ? Holdings() : FromJson<Holdings>(Json::Parse(held))};
  }

  Holdings AfterRestart() {
    StartInLobby();
    // A claim whose goods did not arrive is paid at the start.
    Drive().Wait(1);
    Holdings held = Held();
    Quit();
    return held;
  }

 private:
  TemporaryFolder m_saved;
};

// Killed at each moment at which its commit reaches the disk or the database, an action leaves the player as before it
// or with all of it, price and goods: never one without the other, and never twice.
// Every action that the player can take from the Play screen and that pays or costs something.
std::vector<Action> Actions() {
  const auto press = [](std::initializer_list<std::string_view> names) {
    return [names = std::vector<std::string>(names.begin(), names.end())](EnduranceTest& test) {
      auto& self = static_cast<Commits&>(test);
      for (const std::string& name : names) self.Press({name});
    };
  };
  // Presses it, and waits for the gold that the server hands out.
  const auto pressForGold = [](std::string_view button) {
    return [button = std::string(button)](EnduranceTest& test) {
      const std::int64_t gold = wallet::Balance(GT_GOLD);
      auto& self = static_cast<Commits&>(test);
      self.Press({button});
      self.Driving().Until([&] { return wallet::Balance(GT_GOLD) > gold; }, "the claim's gold", 10);
    };
  };
  // Presses it, and waits for the notice of what a video has paid.
  const auto untilNotice = [](std::string_view button) {
    return [button = std::string(button)](EnduranceTest& test) {
      auto& self = static_cast<Commits&>(test);
      self.Press({button});
      self.Driving().Until([&] { return self.Driving().CanTap("NoticeOkButton"); }, "the video's end", 60);
    };
  };
  const auto endSoloGame = [](EnduranceTest& test) {
    InGameManager& game = *InGameManager::Instance();
    game.LocalStage().ScoreCenter().m_iCurrentScore = 5000;
    game.InGameResult();
    static_cast<Commits&>(test).Driving().Until("LobbyButton");
  };
  return {
      {"a box for bills", press({"StoreMenu", "BoxTab", "RandomBox3/BuyButton"}), press({"PurchaseButton"})},
      {"a box for grume points", press({"StoreMenu", "BoxTab", "GrumeBox/BuyButton"}), press({"PurchaseButton"})},
      {"a gold pack", press({"StoreMenu", "GoodsTab", "GoldPack2/BuyButton"}), press({"PurchaseButton"})},
      {"an upgrade", [](EnduranceTest&) {},
       [](EnduranceTest&) {
         const OwnedItem stick = Game().UserManager().m_UserStickData.userItemDataList.front();
         if (upgrade::Buy(*stick) != upgrade::Verdict::Allowed) throw DriveError("the upgrade was refused");
       }},
      {"the daily item", press({"StoreMenu", "DailyTab", "DailyItem5/BuyButton"}), press({"PurchaseButton"})},
      {"a paid reset of the deals", press({"StoreMenu", "DailyTab", "ResetButton"}), press({"NoticeOkButton"})},
      {"the bills for a video", press({"StoreMenu", "DailyTab"}), untilNotice("AdSlot2/BuyButton")},
      {"a step of the video ladder", press({"RewardAdButton"}), untilNotice("Step1/WatchButton")},
      {"a solo game's result", [](EnduranceTest& test) { static_cast<Commits&>(test).EnterSoloGame(); }, endSoloGame},
      {"the result's gold doubled for a video",
       [endSoloGame](EnduranceTest& test) {
         static_cast<Commits&>(test).EnterSoloGame();
         endSoloGame(test);
       },
       [](EnduranceTest& test) {
         const std::int64_t gold = wallet::Balance(GT_GOLD);
         auto& self = static_cast<Commits&>(test);
         self.Press({"DoubleButton"});
         self.Driving().Until([&] { return wallet::Balance(GT_GOLD) > gold; }, "the doubled gold", 60);
       }},
      // The fee, and the mark that it was paid, which a match left unfinished is judged by at the next start.
      {"a match's entry fee", press({"AgilityMode"}),
       [](EnduranceTest& test) {
         const std::int64_t gold = wallet::Balance(GT_GOLD);
         auto& self = static_cast<Commits&>(test);
         self.Press({"JoinButton"});
         self.Driving().Until([&] { return wallet::Balance(GT_GOLD) < gold; }, "the entry fee", 30);
       },
       false, true},
      {"attendance", press({"AttendanceButton"}), press({"Day1"}), true},
      {"a daily mission", press({"MissionMenu"}), press({"Mission1/Content/ReceiveButton"}), true},
      {"a post's goods", press({"MailButton"}), pressForGold("GetButton"), true, true},
      {"a coupon's goods",
       [](EnduranceTest& test) {
         auto& self = static_cast<Commits&>(test);
         self.Press({"MailButton", "MenuToggles/Coupon", "CouponCode"});
         self.Driving().Type(self.coupon);
       },
       pressForGold("Coupon/Content/Button"), true, true},
  };
}

// For each action of this mode: what the player holds before it and after it whole, each after a restart, and how many
// moments its commit takes.
void Commits::ForEachAction(
    const std::function<void(const Action&, const Holdings& before, const Holdings& after, int moments)>& check) {
  Prepare();
  for (const Action& action : Actions()) {
    if (action.needsBackend && GetParam()) continue;
    SCOPED_TRACE(action.name);
    Run(action, kNoCommit);
    // The way to some actions changes what the player holds already.
    const Holdings before = AfterRestart();
    const int moments = Run(action, 0);
    ASSERT_GT(moments, 0);
    const Holdings after = AfterRestart();
    ASSERT_NE(after, before) << "the action changed nothing";
    check(action, before, after, moments);
  }
}

TEST_P(Commits, EveryActionIsFoundWholeOrNotAtAllAfterAKillAtEachOfItsWrites) {
  ForEachAction([this](const Action& action, const Holdings& before, const Holdings& after, int moments) {
    int kept = 0;
    for (int kill = 1; kill <= moments; ++kill) {
      SCOPED_TRACE(kill);
      if (Run(action, kill) >= 0) continue;
      const Holdings found = AfterRestart();
      EXPECT_TRUE(found == before || found == after)
          << "found" << Show(found, before) << "; the whole action gives" << Show(after, before);
      kept += found == after;
    }
    std::cerr << action.name << ": " << moments << " moments, " << kept << " of the kills kept it\n";
  });
}

// Failed at each moment at which its commit reaches the disk or the database, once or from then on, an action leaves
// the player as before it or with all of it, and the screens showed just that: after a restart the player holds what
// the game held in memory once the failure had been told.
void Commits::FailEachMoment(bool fromThen) {
  ForEachAction([&](const Action& action, const Holdings& before, const Holdings& after, int moments) {
    int undone = 0;
    for (int fail = 1; fail <= moments; ++fail) {
      SCOPED_TRACE((fromThen ? "from moment " : "at moment ") + std::to_string(fail));
      const auto [reached, shown] = Run(action, fail, fromThen ? Fault::FailFromThen : Fault::FailOnce);
      const Holdings found = AfterRestart();
      EXPECT_TRUE(found == before || found == after)
          << "found" << Show(found, before) << "; the whole action gives" << Show(after, before);
      EXPECT_TRUE(found == shown || action.settledAtStart)
          << "the screens showed" << Show(shown, before) << " and the next start found" << Show(found, before);
      undone += shown == before;
    }
    std::cerr << action.name << ": " << moments << " moments, " << undone << " of the failures undid it\n";
  });
}

TEST_P(Commits, EveryActionThatFailsOnceAtAnyOfItsWritesShowsWhatTheNextStartFinds) { FailEachMoment(false); }

TEST_P(Commits, EveryActionThatFailsFromAnyOfItsWritesOnShowsWhatTheNextStartFinds) { FailEachMoment(true); }

INSTANTIATE_TEST_SUITE_P(, Commits, testing::Bool(), InBothModes::NameOf);

}  // namespace
}  // namespace skewer
