/*
 * Plays the ad ladders, the attendance calendar and the missions through their popups, then checks
 * both the cards and the wallet. Marks() turns a row of cards into letters, and Gained() gives the
 * balance change since its previous call, so one check also covers earlier presses that should
 * have paid nothing. PassDays() moves the host clock and Reopen() opens a popup afresh, while a
 * further Enter() restarts the game on the same storage to show what was kept.
 */
#include "data/data_manager.h"
#include "framework/utils_class.h"
#include "platform/backend.h"
#include "player/mission_manager.h"
#include "store/ad_ladder/reward_ad_slot.h"
#include "store/rewards_test.h"
#include "ui/common/goods/goods_counters.h"

namespace skewer {
namespace {

class DailyRewardsTest : public RewardsTest {
 protected:
  // The first wait makes sure that the clip has begun, since the second alone would pass before it
  // appeared. The notice or box that follows is left to the caller.
  void WatchStep(int step) {
    Press("Step" + std::to_string(step) + "/WatchButton");
    Drive().Until("HouseClip", 1);
    Drive().Until([&] { return !Drive().IsVisible("HouseClip"); });
  }

  // One letter for each card: claimable, received or waiting.
  std::string Marks(const std::string& card, int count, const std::string& claimable, const std::string& received) {
    Settle();
    std::string marks;
    for (int i = 1; i <= count; ++i) {
      const std::string path = card + std::to_string(i) + "/";
      // Claimable is asked first, so it wins if both marks show. "RRC--" is two steps taken, the
      // third open and two waiting.
      marks += Drive().IsVisible(path + claimable) ? 'C' : Drive().IsVisible(path + received) ? 'R' : '-';
    }
    return marks;
  }
  std::string Ladder() { return Marks("Step", 5, "CanReceiveFrame", "Received"); }
  std::string Calendar() { return Marks("Day", 7, "Receive", "Clear") + " " + Marks("Bonus", 3, "Receive", "Clear"); }
  std::string Missions() { return Marks("Mission", 4, "Content/Receivable", "Empty"); }

  void Reopen(std::string_view button) {
    Drive().Back();
    Press(button);
  }
};

TEST_F(DailyRewardsTest, ALadderPaysEachStepOnceInOrderAndStartsOverAtMidnight) {
  Enter();
  Press("RewardAdButton");
  EXPECT_EQ(Ladder(), "C----");
  Press("Step2/WatchButton");
  EXPECT_FALSE(Drive().IsVisible("HouseClip"));
  Press("Step1/WatchButton");
  Press("SkipAdButton");
  // A skipped clip neither pays nor uses up the step.
  EXPECT_EQ(Gained(), kNothing);
  EXPECT_EQ(Ladder(), "C----");

  WatchStep(1);
  DismissNotice();
  WatchStep(2);
  DismissNotice();
  EXPECT_EQ(Gained(), (Goods{400, 0, 0}));
  // Runs the reward callback by hand for the table's first entry, after two gold steps have been
  // paid. A notice comes again, yet the next Gained() must show 2 bills and no gold.
  UIRewardAdSlot::ReceiveCallBackFunc(Game().DataManager().serializableRewardAdData.RewardAdDatas[0], true);
  DismissNotice();
  Press("BillTab");
  EXPECT_EQ(Ladder(), "C----");
  WatchStep(1);
  EXPECT_EQ(Gained(), (Goods{0, 2, 0}));

  Enter();
  Press("RewardAdButton");
  EXPECT_EQ(Ladder(), "RRC--");
  // The popup is open as the day changes: its marks stay and its countdown stands at zero until it
  // is reopened.
  PassDays(1);
  EXPECT_EQ(Ladder(), "RRC--");
  Drive().Expect("00:00:00");
  Reopen("RewardAdButton");
  EXPECT_EQ(Ladder(), "C----");
  Press("BillTab");
  EXPECT_EQ(Ladder(), "C----");
  EXPECT_EQ(Gained(), kNothing);
}

TEST_F(DailyRewardsTest, BothLaddersEndInABox) {
  Enter();
  Press("RewardAdButton");
  for (const auto& [tab, steps] : {std::pair{"GoldTab", Goods{1400, 0, 0}}, {"BillTab", Goods{0, 20, 0}}}) {
    Press(tab);
    for (int step = 1; step <= 4; ++step) {
      WatchStep(step);
      DismissNotice();
    }
    EXPECT_EQ(Gained(), steps);
    // The fifth step ends in a box in place of the plain notice, so its gold is only required to
    // be more than none.
    WatchStep(5);
    Press("RewardButton");
    Drive().Until([&] { return Drive().CanTap("OkButton"); });
    Drive().Back();
    DismissNotice();
    EXPECT_GT(Gained()[0], 0);
    EXPECT_EQ(Ladder(), "RRRRR");
  }
}

TEST_F(DailyRewardsTest, AShorterLadderHidesTheSlotsItDoesNotFill) {
  Enter();
  // The last entry of the table is the bill ladder's fifth step, so the gold tab keeps its own. It
  // has to go before the popup is opened.
  Game().DataManager().serializableRewardAdData.RewardAdDatas.pop_back();
  Press("RewardAdButton");
  Press("BillTab");
  EXPECT_FALSE(Drive().IsVisible("Step5"));
  Press("GoldTab");
  EXPECT_TRUE(Drive().IsVisible("Step5"));
}

TEST_F(DailyRewardsTest, AttendanceMovesOnADayAtATimeThroughItsCycle) {
  Enter();
  Press("AttendanceButton");
  EXPECT_EQ(Calendar(), "C------ ---");
  Press("Day2");
  EXPECT_EQ(Gained(), kNothing);
  Press("Day1");
  DismissNotice();
  Press("Day1");
  EXPECT_EQ(Gained(), (Goods{200, 0, 0}));
  Reopen("AttendanceButton");
  EXPECT_EQ(Calendar(), "R------ ---");

  // Four days away open one further day, not four. The day after that is the third, which also
  // opens the first bonus.
  PassDays(4);
  Reopen("AttendanceButton");
  EXPECT_EQ(Calendar(), "RC----- ---");
  PassDays(1);
  Reopen("AttendanceButton");
  Press("Bonus1");
  EXPECT_EQ(Gained(), (Goods{0, 20, 0}));

  Enter();
  Press("AttendanceButton");
  EXPECT_EQ(Calendar(), "RCC---- R--");
  for (int day = 4; day <= 7; ++day) {
    PassDays(1);
    Reopen("AttendanceButton");
  }
  EXPECT_EQ(Calendar(), "RCCCCCC RCC");
  Press("Day3");
  DismissNotice();
  EXPECT_EQ(Gained(), (Goods{0, 0, 20}));
  // A new day after the seventh starts the cycle over, and the days left unclaimed are gone with
  // the old one.
  PassDays(1);
  Reopen("AttendanceButton");
  EXPECT_EQ(Calendar(), "C------ ---");
}

// The gold reaches its counter with the notice, once the day's save is answered, and not before.
TEST_F(DailyRewardsTest, ARewardReachesTheCountersOnceItIsSaved) {
  Enter();
  Press("AttendanceButton");
  const std::string shown = Scenes::Find<UIGoods>()->goldText->text;
  Gained();
  // With the queue stopped the save cannot be answered: the wallet already holds the 200 gold
  // while the counter keeps its old text.
  Backend().StopQueue();
  Press("Day1");
  EXPECT_EQ(Gained(), (Goods{200, 0, 0}));
  EXPECT_EQ(Scenes::Find<UIGoods>()->goldText->text, shown);
  Backend().StartQueue();
  DismissNotice();
  EXPECT_EQ(Scenes::Find<UIGoods>()->goldText->text, UtilsClass::DoubleToString(wallet::Balance(GT_GOLD)));
  EXPECT_NE(Scenes::Find<UIGoods>()->goldText->text, shown);
}

TEST_F(DailyRewardsTest, AMissionPaysOnceADay) {
  Enter();
  Press("AttendanceButton");
  Press("Day1");
  DismissNotice();
  // Takes the attendance gold out of the count, so that the 150 below is the mission's alone.
  Gained();
  Reopen("MissionMenu");
  EXPECT_EQ(Missions(), "C---");
  EXPECT_TRUE(Drive().IsVisible("MissionMenu/LedDot"));
  Press("Mission2/Content/ReceiveButton");
  Press("Mission1/Content/ReceiveButton");
  DismissNotice();
  Press("Mission1/Content/ReceiveButton");
  EXPECT_EQ(Gained(), (Goods{150, 0, 0}));
  EXPECT_FALSE(Drive().IsVisible("MissionMenu/LedDot"));

  // The play time runs out while its card is on show.
  Player().m_UserMissionData.Find(kPlayTimeMissionId)->count = 6.6f;
  Drive().RunFrames();
  Drive().Expect("07/600");
  // A tenth of a second is missing from the 600, and it passes while Missions() settles, with the
  // popup still open.
  Player().m_UserMissionData.Find(kPlayTimeMissionId)->count = 599.9f;
  EXPECT_EQ(Missions(), "R-C-");

  Enter();
  Press("MissionMenu");
  EXPECT_EQ(Missions(), "R-C-");
  // The new day clears the received mission and also the third one, which was claimable but not
  // taken.
  PassDays(1);
  Enter();
  Press("MissionMenu");
  EXPECT_EQ(Missions(), "----");
  EXPECT_EQ(Gained(), kNothing);
}

}  // namespace
}  // namespace skewer
