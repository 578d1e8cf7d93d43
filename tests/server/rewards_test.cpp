#include <latch>
#include <thread>

#include "server/backend_fixture.h"

namespace skewer::test {
namespace {

using namespace backend_error;
using namespace calls;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr server::Goods kGold{700000, 500};

void SetScore(Caller& player, std::int64_t score) {
  // The game passes the board's key where a row's is expected.
  EXPECT_EQ(player(UpdateRTRankTable{"UserMatchData", "maxScore", score, "1"}).Error(), "");
}

TEST_P(Backend, DeliversPostsToWhomTheyAreForUntilTheyExpire) {
  Caller kim = Player("kim"), lee = Player("lee");
  Operator().SendPost({.title = "All", .content = "Hello", .goods = kGold, .days = 1});
  Operator().SendPost({.title = "Kim's", .days = 2, .to = "kim"});
  Operator().SendPost({.title = "Gift", .goods = kGold, .to = "kim", .from = "park"});
  EXPECT_THROW(Operator().SendPost({.title = "Lost", .to = "nobody"}), std::runtime_error);

  const Reply posts = kim(GetPostList{});
  ASSERT_THAT(posts.Column("title", "fromAdmin"), ElementsAre("Kim's", "All"));
  EXPECT_THAT(posts.Column("senderNickname", "fromUser"), ElementsAre("park"));
  EXPECT_FALSE(posts.body.At("fromAdmin").AsArray()[0].Find("item"));
  const BackendRow forAll(posts.body.At("fromAdmin").AsArray()[1]);
  EXPECT_EQ(forAll.Cells().At("item").Dump(), R"({"M":{"ItemID":{"S":"700000"}}})");
  EXPECT_EQ(forAll.Int("itemCount"), 500);
  EXPECT_EQ(forAll.Date("expirationDate"), now + server::kDay);

  const std::string gift = posts.Column("inDate", "fromUser").at(0);
  EXPECT_EQ(lee(ReceiveUserPostItem{gift}).Error(), kNotFound);
  EXPECT_EQ(kim(ReceiveUserPostItem{gift}).Error(), "");
  EXPECT_EQ(kim(ReceiveAdminPostItem{forAll.Text("inDate")}).Error(), "");
  EXPECT_THAT(kim(GetPostList{}).Column("title", "fromAdmin"), ElementsAre("Kim's"));
  EXPECT_THAT(lee(GetPostList{}).Column("title", "fromAdmin"), ElementsAre("All"));

  now += server::kDay;
  EXPECT_THAT(lee(GetPostList{}).Column("title", "fromAdmin"), IsEmpty());
  EXPECT_EQ(lee(ReceiveAdminPostItem{forAll.Text("inDate")}).Error(), kGoneResource);
}

// Past the first hundred, the own posts and those for everyone are interleaved, and some are claimed or gone.
TEST_P(Backend, ListsTheHundredNewestWaitingPostsNewestFirst) {
  Caller kim = Player("kim");
  Player("lee");
  std::vector<std::string> lasting;  // Kim's, oldest first.
  for (int i = 0; i < 240; ++i) {
    const bool expires = i % 7 == 3;
    const char* receiver = i % 3 == 0 ? "" : i % 3 == 1 ? "kim" : "lee";
    Operator().SendPost({.title = std::to_string(i), .days = expires ? 1 : 2, .to = receiver});
    if (i % 3 != 2 && !expires) lasting.push_back(std::to_string(i));
  }
  const Reply first = kim(GetPostList{});
  ASSERT_EQ(first.Column("title", "fromAdmin").size(), 100);
  for (const int claimed : {0, 5, 99}) {
    EXPECT_EQ(kim(ReceiveAdminPostItem{first.Column("inDate", "fromAdmin")[claimed]}).Error(), "");
    std::erase(lasting, first.Column("title", "fromAdmin")[claimed]);
  }

  now += server::kDay;
  const std::vector<std::string> newest(lasting.rbegin(), lasting.rbegin() + 100);
  const Reply posts = kim(GetPostList{});
  EXPECT_EQ(posts.Column("title", "fromAdmin"), newest);
  EXPECT_THAT(posts.Column("title", "fromUser"), IsEmpty());
}

// A player may claim a whole mailbox before the game saves: the receipts have a bound of their own, and leave the
// rows and tables of the account's saves alone.
TEST_P(Backend, ClaimReceiptsHaveALimitOfTheirOwn) {
  settings.limits = {.tablesPerAccount = 1, .rowsPerTable = 2, .receiptsPerAccount = 3};
  Restart();
  Caller kim = Player("kim");
  EXPECT_EQ(kim(InsertRow{"Full", {}}).Error(), "");
  for (int i = 0; i < 4; ++i) Operator().SendPost({.title = std::to_string(i), .goods = kGold, .days = 1});
  const std::vector<std::string> posts = kim(GetPostList{}).Column("inDate", "fromAdmin");
  ASSERT_EQ(posts.size(), 4u);
  std::vector<std::string> errors;
  for (const std::string& post : posts) errors.push_back(kim(ReceiveAdminPostItem{post}).Error());
  EXPECT_THAT(errors, ElementsAre("", "", "", kLimitExceeded));
  EXPECT_EQ(kim(InsertRow{"Other", {}}).Error(), kLimitExceeded);

  const std::vector<std::string> receipts = kim(GetPrivateRows{kReceiptTable, 10}).Column("inDate");
  ASSERT_EQ(receipts.size(), 3u);
  EXPECT_EQ(kim(SaveRows{.settledReceipts = {receipts[0]}}).Error(), "");
  EXPECT_EQ(kim(ReceiveAdminPostItem{posts[3]}).Error(), "");

  // More than a table may hold wait, and the game settles them all in one save.
  const std::vector<std::string> waiting = kim(GetPrivateRows{kReceiptTable, 10}).Column("inDate");
  ASSERT_EQ(waiting.size(), 3u);
  EXPECT_EQ(kim(SaveRows{.settledReceipts = waiting}).Error(), "");
  EXPECT_THAT(kim(GetPrivateRows{kReceiptTable, 10}).Column("inDate"), IsEmpty());

  // What a client writes there itself has the bound of any table's rows.
  Caller lee = Player("lee");
  std::vector<std::string> written;
  for (int i = 0; i < 3; ++i) written.push_back(lee(InsertRow{kReceiptTable, {}}).Error());
  EXPECT_THAT(written, ElementsAre("", "", kLimitExceeded));
}

TEST_P(Backend, RedeemsACouponOnceForEachAccount) {
  Caller kim = Player("kim"), lee = Player("lee");
  const std::string code = Operator().IssueCoupon({.title = "Launch", .goods = kGold, .days = 1});
  EXPECT_THROW(Operator().IssueCoupon({.code = code, .goods = kGold}), std::runtime_error);
  EXPECT_EQ(kim(UseCoupon{""}).Error(), kNotFound);

  const Reply granted = kim(UseCoupon{code});
  EXPECT_EQ(granted.body.At("items").Dump(), R"({"ItemID":"700000"})");
  EXPECT_EQ(granted.Text("itemsCount"), "500");
  EXPECT_EQ(kim(UseCoupon{code}).Error(), kDuplicatedParameter);

  now += server::kDay;
  EXPECT_EQ(lee(UseCoupon{code}).Error(), kGoneResource);
  const Reply list = lee(GetCouponList{});
  EXPECT_THAT(list.Column("old"), ElementsAre("true"));
  EXPECT_THAT(list.body.Dump(), Not(HasSubstr(code)));
}

TEST_P(Backend, SimultaneousClaimsOnTwoServersSucceedOnce) {
  constexpr int kRivals = 8;
  const server::Server second(settings);
  Caller kim = Player("kim");
  SetScore(kim, 1);
  std::vector<std::string> rivals;
  for (int i = 0; i < kRivals; ++i) rivals.push_back(Player("rival" + std::to_string(i)).session);

  const auto successes = [&](const std::vector<std::string>& sessions, const auto& call) {
    std::atomic<int> count = 0;
    std::latch ready(kRivals);
    std::vector<std::jthread> threads;
    for (int i = 0; i < kRivals; ++i) {
      threads.emplace_back([&, i] {
        Caller caller({i % 2 ? second.Url() : running->Url()});
        caller.session = sessions[i % sessions.size()];
        caller(GetUserInfo{});
        ready.arrive_and_wait();
        const std::string error = caller(call).Error();
        EXPECT_NE(error, kServerFault);
        count += error.empty();
      });
    }
    threads.clear();
    return count.load();
  };

  server::Operator op = Operator();
  for (int round = 0; round < 5; ++round) {
    op.SendPost({.title = "Post", .goods = kGold});
    op.RewardRanks({.column = "maxScore", .title = "Prize", .goods = kGold});
    EXPECT_EQ(successes({kim.session}, ReceiveAdminPostItem{kim(GetPostList{}).Column("inDate", "fromAdmin").at(0)}),
              1);
    EXPECT_EQ(successes({kim.session}, ReceiveRankReward{kim(GetRankRewardList{}).Column("inDate").at(0)}), 1);
    EXPECT_EQ(successes({kim.session}, UseCoupon{op.IssueCoupon({.goods = kGold})}), 1);
    EXPECT_EQ(successes(rivals, UseCoupon{op.IssueCoupon({.goods = kGold, .uses = 3})}), 3);
    EXPECT_EQ(successes(rivals, UpdateNickname{"wanted" + std::to_string(round)}), 1);
    EXPECT_EQ(successes({""}, SignUp{"wanted" + std::to_string(round), kPassword}), 1);
  }
}

TEST_P(Backend, RanksByScoreAndThenByWhoWasFirst) {
  std::map<std::string, Caller> players;
  for (const auto& [name, score] : {std::pair("e", 10), {"c", 30}, {"d", 30}, {"a", 50}, {"f", 0}, {"b", 5}}) {
    SetScore(players.emplace(name, Player(name)).first->second, score);
  }
  SetScore(players.at("b"), 40);
  SetScore(players.at("c"), 30);

  Caller watcher = Player("watcher");
  const Reply boards = watcher(GetRTRankList{});
  EXPECT_THAT(boards.Column("column"), ElementsAre("maxScore", "victory", "maxCombo"));
  const std::string board = boards.Column("uuid").at(0);
  EXPECT_EQ(watcher(GetRankList{}).Column("uuid"), boards.Column("uuid"));
  EXPECT_EQ(watcher(UpdateRTRankTable{"Ranking", "BattleRank", 300, ""}).Error(), kNotFound);
  EXPECT_THAT(watcher(GetMyRTRank{board, 4}).Column("rank"), IsEmpty());
  EXPECT_THAT(watcher(GetRTRankByUuid{boards.Column("uuid").at(1)}).Column("rank"), IsEmpty());

  const auto shown = [](const Reply& reply) {
    std::string text;
    for (const Json& entry : reply.body.At("rows").AsArray()) {
      text += entry.At("rank").At("N").AsString() + entry.At("nickname").AsString() + " ";
    }
    return text + "of " + reply.Text("totalCount");
  };
  EXPECT_EQ(shown(watcher(GetRTRankByUuid{board, 3, 0})), "1a 2b 3c of 6");
  EXPECT_EQ(shown(watcher(GetRankByUuid{board, 3, 4})), "5e 6f of 6");
  EXPECT_EQ(shown(watcher(GetRankByScore{board, 30})), "3c 4d of 6");
  EXPECT_EQ(shown(players.at("d")(GetMyRTRank{board, 1})), "3c 4d 5e of 6");
  EXPECT_EQ(shown(players.at("b")(GetMyRTRank{board, 2})), "1a 2b 3c 4d of 6");
  EXPECT_EQ(shown(players.at("f")(GetMyRank{board, 0})), "6f of 6");

  Operator().SetBlocked("a", true);
  players.at("c")(SignOut{});
  EXPECT_EQ(shown(watcher(GetRTRankByUuid{board, 10, 0})), "1b 2d 3e 4f of 4");

  EXPECT_EQ(Operator().RewardRanks({"maxScore", 2, 3, "Prize", "", kGold}), 2);
  std::string rewarded;
  for (const char* name : {"b", "d", "e", "f"}) {
    if (!players.at(name)(GetRankRewardList{}).Column("title").empty()) rewarded += name;
  }
  EXPECT_EQ(rewarded, "de");
}

TEST_P(Backend, TellsWhatTheOperatorHasPublished) {
  Caller kim = Player("kim");
  server::Operator op = Operator();
  EXPECT_EQ(kim(GetServerStatus{}).Text("serverStatus"), "0");
  op.SetStatus(server::ServerStatus::Maintenance);
  EXPECT_EQ(kim(GetServerStatus{}).Text("serverStatus"), "2");
  EXPECT_EQ(kim(GetServerTime{}).Text("utcTime"), "2027-01-15T08:00:00.000Z");

  op.SetLatestVersion(StorePlatform::Android, "1.0.0", false);
  op.SetLatestVersion(StorePlatform::Android, "1.2.0", true);
  EXPECT_THROW(op.SetLatestVersion(StorePlatform::Android, "1.x", true), std::runtime_error);
  EXPECT_EQ(kim(GetLatestVersion{StorePlatform::Android}).body.Dump(), R"({"version":"1.2.0","type":2})");
  EXPECT_EQ(kim(GetLatestVersion{StorePlatform::IPhone}).status, 404);

  for (const char* title : {"1", "2", "3"}) op.PublishNotice({.title = title});
  op.PublishEvent({.title = "Long"}, 2);
  op.PublishEvent({.title = "Short"}, 1);
  const Reply first = kim(GetNoticeList{2});
  const Reply rest = kim(GetNoticeList{2, first.Text("pagingKey")});
  EXPECT_THAT(first.Column("title"), ElementsAre("3", "2"));
  EXPECT_THAT(rest.Column("title"), ElementsAre("1"));
  EXPECT_FALSE(rest.body.Find("pagingKey"));
  EXPECT_THAT(kim(GetEventList{1}).Column("title"), ElementsAre("Short"));
  now += server::kDay;
  EXPECT_THAT(kim(GetEventList{10}).Column("title"), ElementsAre("Long"));
}

}  // namespace
}  // namespace skewer::test
