/*
 * Tests what a player receives through the inbox, as events, posts and coupons, and what the
 * ranking boards show. Operator() puts things on the server behind the game's back, and Enter()
 * restarts the game so that it finds them. Refuse() sets the one intercept of the backend, so a
 * second Refuse() replaces the first and an empty intercept lets the calls through again. Payment
 * is read with Gained(), which counts from its previous call.
 */
#include "server/storage/database.h"
#include "services/backend/back_end_ranking.h"
#include "store/dormant/my_rank_slot.h"
#include "store/inbox/event_popup.h"
#include "store/inbox/mail_card.h"
#include "store/ranking/rank_list.h"
#include "store/ranking/rank_views.h"
#include "store/rewards_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InboxTest : public RewardsTest {
 protected:
  std::vector<std::string> Titles() {
    Settle();
    std::vector<std::string> titles;
    for (const auto& card : Cards()) titles.push_back(card->m_titleText->text);
    return titles;
  }
  static std::vector<Ref<UIMailCard>> Cards() { return Scenes::FindAll<UIMailCard>(); }

  // Goes by way of the mail tab, so the coupon tab is entered anew for each code.
  void Redeem(const std::string& code) {
    Press("MenuToggles/Mail");
    Press("MenuToggles/Coupon");
    Press("CouponCode");
    Drive().Type(code);
    Press("Coupon/Content/Button");
  }
};

TEST_F(InboxTest, AReturningPlayerIsShownTheEventsAndThenAttendance) {
  Enter();
  Operator().PublishEvent({.title = "Old news", .content = "Lanterns are lit."});
  Operator().PublishEvent({.title = "Fresh news", .content = "The grill is hot."});
  StartAtLobbyDoor();
  Drive().Until([&] { return Drive().Shows("The grill is hot."); });
  Settle();
  // The newest event is shown first, so the second entry of the list is the older one.
  Drive().Tap(Scenes::Find<UIEventList>()->m_contentTR->Child(1));
  Drive().Expect("Lanterns are lit.");
  Drive().Back();
  EXPECT_TRUE(Drive().IsVisible("AttendancePopup"));
  Drive().Back();

  Press("MailButton");
  EXPECT_TRUE(Drive().IsVisible("NoMail"));
  // Attendance came up once, after the events. Closing another popup must not bring it back.
  Press("InboxPopup/Panel/CloseButton");
  EXPECT_FALSE(Drive().IsVisible("AttendancePopup"));
}

TEST_F(InboxTest, EveryKindOfPostIsPaidOnce) {
  Enter();
  Operator().SendPost({.title = "From Mina", .goods = {kBillId, 500}, .from = "Mina"});
  Operator().SendPost({.title = "Just words"});
  // The player is alone on the victory board, so one reward is sent.
  ASSERT_EQ(Operator().RewardRanks({.column = "victory", .title = "Champion", .goods = {kGrumePointId, 30}}), 1);
  Enter();
  EXPECT_TRUE(Drive().IsVisible("MailButton/reddot"));
  Press("MailButton");
  EXPECT_THAT(Titles(), ElementsAre("Just words", "From Mina", "Champion"));

  // A claim that the server could not keep is told, and the post stays.
  Refuse<calls::ReceiveAdminPostItem>();
  Press("GetButton");
  // The message is made here with an empty argument, so only its beginning is compared.
  EXPECT_TRUE(Drive().Shows(Localize("ui_notification_save_failed", "").substr(0, 20)));
  Press("ServerOkButton");
  EXPECT_EQ(Titles().size(), 3u);
  backend->intercept = {};
  Press("GetButton");
  EXPECT_THAT(Titles(), ElementsAre("From Mina", "Champion"));
  // A post without goods is simply taken: it pays nothing and no notice has to be dismissed.
  EXPECT_EQ(Gained(), kNothing);

  // Tapped twice, and given another post before the answer comes.
  const Ref<UIMailCard> card = Cards().front();
  card->OnClickGetButton();
  card->OnClickGetButton();
  // Carries no date, so the card hides its time, and 9999 gold, which would show up below if the
  // answer paid what the card holds by then. The first post's 500 bills must come, and once.
  const PostData undated{.Title = "Another", .ItemID = kGoldId, .ItemCount = 9999};
  card->Setup(&undated);
  EXPECT_FALSE(card->m_timeTR->IsActive());
  DismissNotice("ui_noti_mail");
  EXPECT_EQ(Gained(), (Goods{0, 500, 0}));

  Press("GetButton");
  DismissNotice("ui_noti_mail");
  EXPECT_EQ(Gained(), (Goods{0, 0, 30}));
  EXPECT_TRUE(Drive().IsVisible("NoMail"));
  EXPECT_FALSE(Drive().IsVisible("MailButton/reddot"));

  Enter();
  EXPECT_EQ(Gained(), kNothing);
  EXPECT_FALSE(Drive().IsVisible("MailButton/reddot"));
}

TEST_F(InboxTest, APostWhoseGoodsCouldNotBeSavedIsToldAndPaidOnceAtTheNextStart) {
  Enter();
  // A later save does not take the undone goods along: they stay owed on the server until the next start pays them.
  for (const bool laterSaveArrives : {true, false}) {
    SCOPED_TRACE(laterSaveArrives);
    Operator().SendPost({.title = "Gift", .goods = {kGoldId, 70}});
    Press("MailButton");
    // The claim itself still reaches the server, so the post is taken there, and it is the saving
    // of its goods that fails.
    Refuse<calls::SaveRows>();
    Press("GetButton");
    Drive().Until(
        [&] {
          return Drive().Shows(
              Localize("ui_notification_claim_unsaved", Localize("ui_save_reason_disk_error")).substr(0, 20));
        },
        "the notice that the goods were not saved", 5);
    EXPECT_EQ(Gained(), kNothing);
    backend->intercept = {};
    // In the first pass a save succeeds before the restart. It must bring its own bill and not the
    // 70 gold, which come with Enter() in both passes.
    if (laterSaveArrives) wallet::Add(GT_BILL, 1);
    EXPECT_EQ(Gained(), (Goods{0, laterSaveArrives ? 1.0 : 0.0, 0}));
    Enter();
    EXPECT_EQ(Gained(), (Goods{70, 0, 0}));
    // One more start shows that the debt was cleared when it was paid.
    Enter();
    EXPECT_EQ(Gained(), kNothing);
  }
}

TEST_F(InboxTest, APostIsPaidEvenIfItsScreenHasGone) {
  Enter();
  Operator().SendPost({.title = "Gift", .goods = {kGoldId, 70}, .days = 3});
  Press("MailButton");
  ASSERT_THAT(Titles(), ElementsAre("Gift"));
  // Three days left would read as 3 at most if counted in days, so a number above 24 shows that a
  // smaller unit is used.
  EXPECT_GT(std::stoi(Cards().front()->m_timeText->text), 24);
  Cards().front()->OnClickGetButton();
  // The card goes right after the tap, so the payment must not depend on it still being there.
  Cards().front()->GetNode().Destroy();
  EXPECT_EQ(Gained(), (Goods{70, 0, 0}));
}

// A code that the server takes is a success, even when its item is no goods item and it pays nothing.
TEST_F(InboxTest, ACouponIsPaidOnceAndOneOfNoGoodsPaysNothing) {
  Enter();
  const std::string gold = Operator().IssueCoupon({.title = "Gold", .goods = {kGoldId, 1000}});
  const std::string unknown = Operator().IssueCoupon({.title = "Unknown", .goods = {123, 5}});
  Press("MailButton");
  struct Case {
    std::string code;
    const char* notice;
    double paid;
  };
  // The cases run in order, as the gold code has to succeed once before its second use can fail.
  for (const auto& [code, notice, paid] : {Case{"WRONG", "notification_coupon_failed", 0},
                                           {gold, "notification_coupon_success", 1000},
                                           {gold, "notification_coupon_failed", 0},
                                           {unknown, "notification_coupon_success", 0}}) {
    Redeem(code);
    DismissNotice(notice);
    EXPECT_EQ(Gained(), (Goods{paid, 0, 0})) << code;
  }
  Enter();
  EXPECT_EQ(Gained(), kNothing);
}

TEST_F(InboxTest, AnIPhoneWithAnOptionalUpdateHasNoCouponTab) {
  Start();
  Operator().SetLatestVersion(StorePlatform::IPhone, "99.0.0", false);
  // Set ahead of Enter(), so that the restart runs as an iPhone.
  platform = PlatformKind::IPhone;
  Enter();
  Press("MailButton");
  EXPECT_TRUE(Drive().IsVisible("MenuToggles/Mail"));
  EXPECT_FALSE(Drive().IsVisible("MenuToggles/Coupon"));
}

TEST_F(InboxTest, WithoutAServerEachScreenSaysSo) {
  options.local = true;
  StartInLobby();
  Press("MailButton");
  Redeem("CODE");
  DismissNotice("ui_needs_server");
  Drive().Back();
  Press("AttendanceButton");
  DismissNotice("ui_needs_server");
  for (const char* menu : {"MissionMenu", "RankingMenu"}) {
    Press(menu);
    ExpectMessage("ui_needs_server");
  }
  Settle();
  // No answer will come, so the loading sign must not be left waiting for one.
  EXPECT_FALSE(Drive().IsVisible("RankLoading"));
}

class RankingTest : public RewardsTest {
 protected:
  // Once it has loaded: "rank name score" for each card, with a star on the player's own.
  std::vector<std::string> Board(std::string_view button) {
    Press(button);
    // Cards are read only once the loading sign has gone.
    Drive().Until([&] { return !Drive().IsVisible("RankLoading"); }, "the board", 5);
    std::vector<std::string> lines;
    for (const auto& card : Scenes::FindAll<UIRankCard>()) {
      // Cards without a rank stay in the scene with their content switched off.
      if (!card->m_contentTR->IsActive()) continue;
      lines.push_back(card->m_rankText->text + " " + card->m_nickNameText->text + " " + card->m_scoreText->text +
                      (card->m_pinImage->GetNode().IsActive() ? "*" : ""));
    }
    return lines;
  }

  // Does not wait for anything itself, so it is read after Board() has loaded the tab.
  static std::vector<std::string> Podium() {
    std::vector<std::string> names;
    for (const auto& figure : Scenes::FindAll<UIRankCharacter>()) {
      if (figure->m_contentTR->IsActive()) names.push_back(figure->m_nicknameText->text);
    }
    return names;
  }
};

TEST_F(RankingTest, BoardsOfOnePlayerAndOfNone) {
  Enter();
  for (const char* tab : {"RankingMenu", "ScoreTab", "ComboTab"}) {
    EXPECT_THAT(Board(tab), ElementsAre("1 Chef 0*"));
    EXPECT_THAT(Podium(), ElementsAre("Chef"));
  }
  // Empties the boards in the server's database while the screen is open, so the tabs must ask
  // again and not show what they had.
  server::Database(DatabaseFile()).Execute("DELETE FROM board_entries");
  for (const char* tab : {"VictoryTab", "ScoreTab", "ComboTab"}) {
    EXPECT_THAT(Board(tab), IsEmpty());
    EXPECT_THAT(Podium(), IsEmpty());
    ExpectMessage("ui_rank_empty");
  }
}

TEST_F(RankingTest, BoardsOfFiftyShowTheTopThreeAndThePlayersNeighbours) {
  Enter();
  AddRivals(49);
  // Falls between Rival41 with 41000 and Rival40 with 40000. Nine rivals are ahead, which makes
  // the player tenth.
  Player().m_UserMatchData.maxScore = 40'500;
  // The same combo as Rival2, who has 100 - 2. The player is listed behind that rival, as third.
  Player().m_UserMatchData.maxCombo = 98;
  Services().BackEndRank->PushMatchRecord();

  // The top three come first, then the player with up to four neighbours on either side. At rank
  // 50 these are 46 to 49, and at rank 10 they are 6 to 14.
  EXPECT_THAT(Board("RankingMenu"), ElementsAre("1 Rival49 49", "2 Rival48 48", "3 Rival47 47", "46 Rival4 4",
                                                "47 Rival3 3", "48 Rival2 2", "49 Rival1 1", "50 Chef 0*"));
  EXPECT_THAT(Board("ScoreTab"),
              ElementsAre("1 Rival49 49000", "2 Rival48 48000", "3 Rival47 47000", "6 Rival44 44000", "7 Rival43 43000",
                          "8 Rival42 42000", "9 Rival41 41000", "10 Chef 40500*", "11 Rival40 40000",
                          "12 Rival39 39000", "13 Rival38 38000", "14 Rival37 37000"));

  // The answers for a tab that has been left are dropped.
  Scenes::Find<UIRankList>()->Setup("victory", Note("left"));
  // At rank 3 the neighbours reach into the top three, and nobody is listed twice.
  EXPECT_THAT(Board("ComboTab"), ElementsAre("1 Rival1 99", "2 Rival2 98", "3 Chef 98*", "4 Rival3 97", "5 Rival4 96",
                                             "6 Rival5 95", "7 Rival6 94"));
  EXPECT_THAT(Podium(), ElementsAre("Rival1", "Rival2", "Chef"));
  EXPECT_THAT(TakeNotes(), IsEmpty());
  Scenes::Find<UIRankList>()->Setup("victory", Note("left"));
  // The second request replaces the first before it is answered, so "left" is never noted. An
  // unknown column still reports back, and leaves the podium empty.
  Scenes::Find<UIRankList>()->Setup("no such column", Note("missing"));
  EXPECT_THAT(TakeNotes(), ElementsAre("missing"));
  EXPECT_THAT(Podium(), IsEmpty());
}

TEST_F(RankingTest, AFailedReadShowsWhatArrived) {
  Enter();
  // Without the public rows the board still has its rank, name and score.
  Refuse<calls::GetPublicRowsOfGamer>();
  EXPECT_THAT(Board("RankingMenu"), ElementsAre("1 Chef 0*"));
  Refuse<calls::GetMyRTRank>();
  EXPECT_THAT(Board("ScoreTab"), ElementsAre("1 Chef 0*"));
  ExpectMessage("ui_rank_failed");
  Refuse<calls::GetRTRankByUuid>();
  EXPECT_THAT(Board("ComboTab"), IsEmpty());
  // The list kept from the earlier boards is dropped, so the next board has to ask for it and
  // meets the refusal.
  Services().BackEndRank->BackEndRankList.clear();
  Refuse<calls::GetRTRankList>();
  EXPECT_THAT(Board("ScoreTab"), IsEmpty());
  backend->intercept = {};
  // The failed read was not kept: the list is asked for again and the board is back.
  EXPECT_THAT(Board("ComboTab"), ElementsAre("1 Chef 0*"));
}

TEST_F(RankingTest, TheOwnRankSlotSpellsItsScoreInSprites) {
  StartAtTitle();
  const ui::Builder root = ui::Builder(Game().GetNode()).Child("MyRank");
  auto& slot = root.Add<MyRankSlot>();
  slot.m_NameText = root.Label("Name", "", {});
  slot.m_RankText = root.Label("Rank", "", {});
  // In the order of the sprites below, so a sprite's index gives its character and the comma is
  // the eleventh.
  const std::string characters = "0123456789,";
  const std::array<Sprite, 11> sprites{};
  // The slot gets pointers into the local array, which lets the loop below turn a sprite back into
  // its index.
  for (const Sprite& sprite : sprites) slot.m_Numbersprites.push_back(&sprite);
  const ui::Builder digits = root.Child("Score");
  // Nine images are just enough for "9,999,999". The score of 12,345,678 would need ten, so it is
  // shown as that highest value.
  for (int i = 0; i < 9; ++i) digits.Image("Digit", "");
  slot.InitSlot();

  // The short number comes after the long one, so images left over from before must have been
  // switched off.
  for (const auto& [score, text] : {std::pair{0, "0"}, {12'345'678, "9,999,999"}, {12'345, "12,345"}}) {
    slot.SetRank(score, "Chef");
    std::string spelt;
    for (const auto& image : digits.GetNode().FindAllBelow<ui::Image>()) {
      // The images run from the last digit to the first, so each character goes in front: 5, 4, 3,
      // the comma, 2 and 1 spell "12,345".
      spelt.insert(spelt.begin(), characters.at(image->sprite - sprites.data()));
    }
    EXPECT_EQ(spelt, text);
  }
}

}  // namespace
}  // namespace skewer
