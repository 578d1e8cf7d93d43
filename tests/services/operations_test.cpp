/*
 * Lets an operator and a signed-in guest meet over one server database: the operator writes posts,
 * rewards, coupons and news into it, and the game's services fetch and claim them. Callbacks are
 * mostly notes with a name, so the list of notes shows which of them ran, in what order, and which
 * stayed silent. The fixture leaves its tests at the title, signed in as a guest. The nickname and
 * country rules at the end need no running game.
 */
#include "data/find_row.h"
#include "player/storage/back_end_game_log.h"
#include "server/operator.h"
#include "server/storage/database.h"
#include "services/backend/back_end_account.h"
#include "services/backend/back_end_coupon.h"
#include "services/backend/back_end_game_user_country.h"
#include "services/backend/back_end_nick_name.h"
#include "services/backend/back_end_operation_management.h"
#include "services/backend/back_end_ranking.h"
#include "services/backend/back_end_social.h"
#include "services/services_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

// What the server's operator sends, as the services bring it to a signed-in player.
class OperationsTest : public ServicesTest {
 protected:
  void SetUp() override {
    StartAtTitle();
    SignInAsGuest();
    Settle();
  }

  // Works on the database file itself and not through the game, so what it sends shows up when a
  // service next asks.
  server::Operator Operator() { return server::Operator(DatabaseFile()); }
};

TEST_F(OperationsTest, PostsAreListedByKindAndClaimedOnce) {
  Operator().SendPost({.title = "Welcome", .content = "Enjoy", .goods = {kGoldId, 500}});
  // With a sender's name the post is listed as a user's, and without one, as above, as the
  // administrator's.
  Operator().SendPost({.title = "Hi", .from = "Mina"});
  BackEndSocial& mail = *Services().BackEndSocial;
  mail.GetPostList(Note("listed"));
  EXPECT_THAT(TakeNotes(), ElementsAre("listed"));
  EXPECT_TRUE(mail.m_bChangedData);
  ASSERT_THAT(mail.AdminPostDataList, SizeIs(1));
  ASSERT_THAT(mail.UserPostDataList, SizeIs(1));
  // Copied, because claiming a post removes it from its list while its date is still needed.
  const PostData gift = mail.AdminPostDataList[0], greeting = mail.UserPostDataList[0];
  EXPECT_EQ(std::tie(gift.Title, gift.Content, gift.ItemID, gift.ItemCount),
            std::tuple("Welcome", "Enjoy", kGoldId, 500));
  EXPECT_GT(gift.ExpirationDate, server::SystemTime());
  EXPECT_EQ(std::tie(greeting.PostType, greeting.SenderNickname, greeting.ItemID), std::tuple(PT_USER, "Mina", 0));

  // Nothing was sent since the first listing, so this one must report no change.
  mail.GetPostList();
  Settle();
  EXPECT_FALSE(mail.m_bChangedData);

  mail.ReceiveAdminPostItem(gift.InDate, Note("gift"));
  // A second claim of the same post calls nothing back, so its note is missing below.
  mail.ReceiveAdminPostItem(gift.InDate, Note("gift again"));
  Services().ReceivePostItem(greeting.InDate, Note("greeting"));
  EXPECT_THAT(TakeNotes(), ElementsAre("gift", "greeting"));
  EXPECT_THAT(mail.AdminPostDataList, IsEmpty());
  EXPECT_THAT(mail.UserPostDataList, IsEmpty());
}

TEST_F(OperationsTest, TheRecordsAreRankedOnceReadAndTheRewardIsClaimed) {
  EnterLobby();
  // The board shows 1234 for this, so the fraction is cut off and not rounded.
  Player().m_UserMatchData.maxScore = 1234.9;
  Player().SaveMatchData();
  // The record is saved first, then the game starts again and reads it back before a board is
  // asked for.
  StartAtTitle();
  EnterLobby();

  BackEndRanking& rankings = *Services().BackEndRank;
  // The id is copied as a string, so it stays usable below, after the boards have been set up
  // anew.
  const std::string board = FindRow(rankings.BackEndRankList, &BackEndRankListData::Column, "maxScore")->UUID;
  // Asks for neighbours too, but the guest is the only one ranked, so a single row comes back.
  rankings.GetMyRTRank(board, 4, Note("mine"));
  EXPECT_THAT(TakeNotes(), ElementsAre("mine"));
  ASSERT_THAT(rankings.BackEndRankDetailList, SizeIs(1));
  const BackEndRankDetailData& mine = rankings.BackEndRankDetailList[0];
  EXPECT_EQ(std::tie(mine.NickName, mine.Score, mine.Rank, rankings.TotalCount),
            std::tuple(Player().m_UserInfoData.nickname, "1234", "1", 1));

  rankings.SetupRankList(Note("classic boards"));
  EXPECT_THAT(TakeNotes(), ElementsAre("classic boards"));
  rankings.GetMyRank(rankings.BackEndRankList.at(0).UUID, 0, Note("classic rank"));
  rankings.GetRankByUuid(rankings.BackEndRankList.at(0).UUID, 3, 0, Note("classic page"));
  EXPECT_THAT(TakeNotes(), ElementsAre("classic rank", "classic page"));
  EXPECT_THAT(rankings.BackEndRankDetailList, SizeIs(1));

  rankings.GetRTRankByUuid("no such board", 3, 0, Note("unknown"));
  // The board has one row, so an offset of 1 lies past its end. That is still an answer: the
  // callback runs and the list is emptied, while the unknown board above calls nothing back.
  rankings.GetRTRankByUuid(board, 3, 1, Note("past the end"));
  EXPECT_THAT(TakeNotes(), ElementsAre("past the end"));
  EXPECT_THAT(rankings.BackEndRankDetailList, IsEmpty());

  // Goes to the players ranked by this column, here just the guest, who then finds it among the
  // rank rewards.
  Operator().RewardRanks({.column = "maxScore", .title = "Top", .goods = {kBillId, 9}});
  rankings.GetRankRewardList();
  Settle();
  ASSERT_THAT(rankings.RankRewardDataList, ElementsAre(Field(&PostData::ItemCount, 9)));
  rankings.ReceiveRankReward(rankings.RankRewardDataList[0].InDate, Note("claimed"));
  EXPECT_THAT(TakeNotes(), ElementsAre("claimed"));
  EXPECT_THAT(rankings.RankRewardDataList, IsEmpty());
}

TEST_F(OperationsTest, ACouponIsRedeemedOnce) {
  const std::string code = Operator().IssueCoupon({.title = "Opening", .goods = {kGoldId, 1000}});
  BackEndCoupon& coupons = *Services().BackEndCoupon;
  // The code is tried twice on purpose: a wrong one fails, the first use succeeds and the second
  // use fails.
  for (const std::string& typed : {std::string("wrong"), code, code}) coupons.UseCoupon(typed, Note("yes"), Note("no"));
  EXPECT_THAT(TakeNotes(), ElementsAre("no", "yes", "no"));
  // The goods of the successful use are still there after the failed one that followed.
  EXPECT_EQ(std::tie(coupons.curCouponData.ItemID, coupons.curCouponData.ItemCount), std::tuple(kGoldId, 1000));

  coupons.GetCouponList({}, {});
  Settle();
  EXPECT_THAT(coupons.CouponListDatas, ElementsAre(Field(&CouponListData::Title, "Opening")));
}

TEST_F(OperationsTest, EventsAndNoticesComeInPages) {
  for (const char* title : {"first", "second", "third"}) {
    Operator().PublishEvent({.title = title});
    Operator().PublishNotice({.title = title});
  }
  const auto titled = [](const char* title) { return Field(&Publication::title, title); };
  BackEndOperationManagement& news = *Services().BackEndOperationManagement;
  // The newest come first, so a page of two holds the third and the second.
  news.EventList(2, Note("events"), {});
  // Skips the newest one and asks for up to five, of which two are left.
  news.NoticeList(1, 5, Note("notices"), {});
  EXPECT_THAT(TakeNotes(), ElementsAre("events", "notices"));
  EXPECT_THAT(news.BackEndEventDatas, ElementsAre(titled("third"), titled("second")));
  EXPECT_THAT(news.BackEndNoticeDatas, ElementsAre(titled("second"), titled("first")));
}

TEST_F(OperationsTest, AnAccountIsNamedFoundGivenAnAddressAndWithdrawn) {
  BackEndNickName& names = *Services().BackEndNickName;
  names.CheckNicknameDuplication("Mina", Note("free"), Note("taken"));
  // The guest already has a nickname, so creating one is refused and only the renaming below takes
  // effect.
  names.CreateNickName("Mina", Note("created"), Note("has one"));
  names.UpdateNickName("Mina", Note("renamed"), {});
  EXPECT_THAT(TakeNotes(), ElementsAre("free", "has one", "renamed"));

  BackEndUserInfomation& account = *Services().BackEndUserInfo;
  account.UpdateCustomEmail({}, "mina@example.org");
  account.GetUserInfoAsync();
  // For a name that nobody has, neither callback runs, so `Mina` is the only note.
  for (const char* nickname : {"Nobody", "Mina"}) {
    Services().BackEndSocial->GetGamerIndateByNickname(nickname, Note(nickname), Note("failed"));
  }
  EXPECT_THAT(TakeNotes(), ElementsAre("Mina"));
  EXPECT_EQ(account.EmailForFindPassword, "mina@example.org");
  EXPECT_EQ(Services().BackEndSocial->m_GamerIndate, account.inDate);

  Services().BackEndOut->SignOut(Note("withdrawn"));
  EXPECT_THAT(TakeNotes(), ElementsAre("withdrawn"));
  StartAtTitle();
  // The withdrawn account is not signed in again: the next start offers the guest login.
  Drive().Until("GuestLoginButton");
}

TEST_F(OperationsTest, TheGameLogSendsItsNewestLines) {
  BackEndGameLog& gameLog = *Services().BackEndGameLog;
  for (int line = 1; line <= 11; ++line) gameLog.LogAdd(std::to_string(line));
  gameLog.SendQuitLog();

  // Nothing waits in between, so the log must have reached the database by the time SendQuitLog
  // returns.
  server::Database db(DatabaseFile());
  const Json sent = Json::Parse(*db.Get<std::string>("SELECT cells FROM game_logs WHERE log_type = 'Skewer_Quit_Log'"));
  const BackendRow entry(sent);
  EXPECT_THAT(entry.Text("runningTime"), testing::StartsWith("00:00:"));
  EXPECT_EQ(entry.Text("LogDescription 0"), "TitleScene : 2");
  EXPECT_EQ(entry.Text("LogDescription 9"), "TitleScene : 11");

  gameLog.InsertLogByAsync("Remark", BackendParam().Add("text", "hello"), Note("sent"));
  Services().BackEndOut->LogOut({});
  // Signed out, this call gets no answer at all, and its note must not appear.
  gameLog.InsertLogByAsync("Remark", {}, Note("sent while signed out"));
  EXPECT_THAT(TakeNotes(), ElementsAre("sent"));
}

TEST(AccountRulesTest, NicknamesAndCountries) {
  // An empty name passes, as do Latin letters with digits, and Hangul both as syllables and as
  // single letters.
  for (const char* allowed : {"", "Kim7", "꼬치ㄱㅣ"}) EXPECT_TRUE(BackEndNickName::CheckNickname(allowed)) << allowed;
  // The last of these shows that the whole name is checked, up to a newline at its end.
  for (const char* other : {"a b", "a_b", "é", "串", "a\n"})
    EXPECT_FALSE(BackEndNickName::CheckNickname(other)) << other;

  using enum SystemLanguage;
  std::string codes;
  for (const auto language : {Bulgarian, Czech, Faroese, Greek, SystemLanguage{99}}) {
    codes += BackEndGameUserCountry::ToCountryCode(language) + " ";
  }
  EXPECT_EQ(codes, "BG CZ FO GR US ");
}

}  // namespace
}  // namespace skewer
