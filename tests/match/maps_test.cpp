/*
 * Drives the map cards of the lobby through taps and drags, and checks unlocking, entrance fees,
 * prizes and the way to the skills. Tests set up the wallet or the points of a map directly, act
 * through the screen, then often start in the lobby again to see what was kept. The first fixture
 * runs the game locally; the one derived from it uses the server, where a save takes time to be
 * answered.
 */
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "match/maps/map_carousel.h"
#include "platform/backend.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "support/game_test.h"

namespace skewer {
namespace {

// Card names count from 1 and map indexes from 0, so MapCard2 belongs to Map(1).
class Maps : public GameTest {
 protected:
  Maps() { options.local = true; }

  static const MatchMapData& Map(int index) { return *Game().DataManager().GetMatchMapData(300000 + index); }
  // Null for a map that is not unlocked yet, which the tests use as their sign of it. The first
  // map has an entry from the start, so Progress(0) is used without a check.
  static UserMatchMapDetailData* Progress(int index) {
    return Game().UserManager().m_UserMatchMapData.Find(Map(index).id);
  }
  // A centred card is in the middle and also enlarged, so both its position and its scale are
  // checked.
  static bool IsCentred(std::string_view card) {
    const Node& node = *Scenes::FindNode(card);
    return std::abs(node.WorldPosition().x) < 2 && node.Scale().x > 1.3f;
  }
};

TEST_F(Maps, AMapIsUnlockedForItsPriceJoinedForItsFeeAndRemembered) {
  StartInLobby();
  Play("tap AgilityMode\nwait 1\ndrag 760 300 520 300\nwait 2");
  EXPECT_TRUE(IsCentred("MapCard2"));

  // One point short of the price must be refused. The single point added next makes the sum exact,
  // so the balance ends at 0.
  wallet::Add(GT_GRUME_POINT, Map(1).trophy_need_grume_point - 1);
  Play("tap MapCard2/LockPanel/LockBtn\nexpect can't afford\nback");
  EXPECT_FALSE(Progress(1));
  wallet::Add(GT_GRUME_POINT, 1);
  Play("tap MapCard2/LockPanel/LockBtn\nexpect is now open\nback");
  EXPECT_EQ(wallet::Balance(GT_GRUME_POINT), 0);

  Play("tap MapCard2/UnLockPanel/JoinButton\nexpect can't afford\nback");
  EXPECT_FALSE(Game().CurMatchMapData);
  wallet::Add(GT_GOLD, Map(1).entrance_fee);
  Play("tap MapCard2/UnLockPanel/JoinButton\nexpect Looking for a rival");

  StartInLobby();
  EXPECT_TRUE(Progress(1));
  // No drag this time: the carousel must open at the map that was joined last.
  Play("tap AgilityMode\nwait 2");
  EXPECT_TRUE(IsCentred("MapCard2"));
  Play("back\nuntil SoloMode");
  EXPECT_EQ(Game().GAME_MODE, GM_SINGLE);
}

TEST_F(Maps, TheCarouselCanJumpToACardAndStaysThere) {
  StartInLobby();
  Play("tap AgilityMode\nwait 1");
  const auto carousel = Scenes::Find<UIGameModeSubSelectPanel>();
  // Index 3 is MapCard4. 99 lies past the end and must not move the carousel away from that card.
  carousel->MoveContent(3);
  carousel->MoveContent(99);
  Drive().Wait(0.5f);
  EXPECT_TRUE(IsCentred("MapCard4"));
}

TEST_F(Maps, APrizeIsPaidOnceForEachFullGauge) {
  StartInLobby();
  // Two full gauges and 7 points over. With n points to a gauge, the taps find 2n + 7, n + 7 and 7
  // points, so the red dot shows before the first two and the third pays nothing.
  Progress(0)->Point = 2 * static_cast<int>(Map(0).trophy_need_grume_point) + 7;
  const double gold = wallet::Balance(GT_GOLD);
  Play("tap AgilityMode\nwait 1");
  for (int tap = 0; tap < 3; ++tap) {
    EXPECT_EQ(Drive().IsVisible("Throphy/RedDotImage"), tap < 2);
    Play("tap TrophyIcon\nwait 0.5");
  }

  StartInLobby();
  EXPECT_EQ(wallet::Balance(GT_GOLD), gold + 2 * Map(0).reward_gold);
  EXPECT_EQ(Progress(0)->Point, 7);
}

// With the server the card shows a change once its save is answered: a second tap before that takes and pays nothing.
class MapsOnTheServer : public Maps {
 protected:
  // Runs after the base constructor, so it overrides the local setting before a test starts the
  // game.
  MapsOnTheServer() { options.local = false; }

  // Taps twice while the calls to the server are held, so that neither save is answered before the second tap.
  void TapTwiceBeforeTheAnswer(std::string_view button) {
    Backend().StopQueue();
    Drive().RunFrames();
    Drive().Tap(button);
    Drive().Tap(button);
    Backend().StartQueue();
    Drive().Wait(1);
  }
};

TEST_F(MapsOnTheServer, ASecondTapBeforeTheSaveIsAnsweredTakesAndPaysNothingMore) {
  StartInLobby();
  Progress(0)->Point = static_cast<int>(Map(0).trophy_need_grume_point) + 7;
  // Enough for two unlocks, so that a second charge could be paid and would show in the balance.
  // One price must be left at the end.
  wallet::Add(GT_GRUME_POINT, 2 * Map(1).trophy_need_grume_point);
  const double gold = wallet::Balance(GT_GOLD);
  Play("tap AgilityMode\nwait 1");
  TapTwiceBeforeTheAnswer("TrophyIcon");
  Play("drag 760 300 520 300\nwait 2");
  ASSERT_TRUE(IsCentred("MapCard2"));
  TapTwiceBeforeTheAnswer("MapCard2/LockPanel/LockBtn");

  StartInLobby();
  EXPECT_EQ(wallet::Balance(GT_GOLD), gold + Map(0).reward_gold);
  EXPECT_EQ(Progress(0)->Point, 7);
  EXPECT_TRUE(Progress(1));
  EXPECT_EQ(wallet::Balance(GT_GRUME_POINT), Map(1).trophy_need_grume_point);
}

TEST_F(Maps, TheSkillMatchSendsAPlayerWithoutSkillsToThem) {
  StartInLobby();
  Game().UserManager().m_UserInfoData.EquipSkillItemArr = {};
  Play("tap SkillMode\nwait 0.5\nexpect Equip now\ntap NoticeOkButton\nwait 0.5");
  EXPECT_FALSE(Drive().IsVisible("GameModeSelectPopup"));
}

}  // namespace
}  // namespace skewer
