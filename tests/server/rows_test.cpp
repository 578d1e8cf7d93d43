#include <thread>

#include "server/backend_fixture.h"
#include "server/storage/database.h"

namespace skewer::test {
namespace {

using namespace backend_error;
using namespace calls;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

BackendParam Gold(int amount) { return BackendParam().Add("gold", amount); }

std::string KeyOf(Caller& player) { return player(GetUserInfo{}).body.At("row").At("inDate").AsString(); }

TEST_P(Backend, EveryKindOfCellComesBackAsItWasSaved) {
  BackendParam columns;
  columns.Add("text", std::string("꼬치 \"\\\0", 10)).Add("int", -7).Add("long", std::int64_t{9'007'199'254'740'993});
  columns.Add("double", 0.1).Add("exponent", "1.000000E+002").Add("flag", true);
  columns.Add("map", Gold(1)).Add("list", std::vector{Gold(2), Gold(3)}).Add("none", std::vector<BackendParam>());

  Caller kim = Player("kim");
  EXPECT_EQ(kim(GetPrivateRows{"Goods"}).body.Dump(), R"({"rows":[],"versions":[]})");
  const std::string key = kim(InsertRow{"Goods", Gold(0)}).Text("inDate");
  EXPECT_EQ(kim(UpdateRow{"Goods", key, columns, 1}).Error(), "");

  const Reply reply = kim(GetPrivateRows{"Goods"});
  const BackendRow row(reply.body.At("rows").AsArray().at(0));
  EXPECT_EQ(row.Cells(), columns.Add("inDate", key).Cells());
  EXPECT_EQ(row.Long("long"), 9'007'199'254'740'993);
  EXPECT_EQ(row.Double("double"), 0.1);
  EXPECT_EQ(row.Double("exponent"), 100);
  EXPECT_TRUE(row.Bool("flag"));
  EXPECT_EQ(row.List("list").at(1).Int("gold"), 3);
  EXPECT_THROW(row.Int("long"), JsonError);
  EXPECT_THROW(row.Text("map"), JsonError);

  // Two saves made before the first has its key both insert, and the game goes on with the later one.
  kim(InsertRow{"Goods", Gold(5)});
  EXPECT_THAT(kim(GetPrivateRows{"Goods"}).Column("gold"), ElementsAre("5"));
}

TEST_P(Backend, PrivateRowsAreOutOfOthersReach) {
  Caller kim = Player("kim"), thief = Player("thief");
  const std::string key = kim(InsertRow{"Goods", Gold(100)}).Text("inDate");
  const std::string profile = kim(InsertRow{"UserInfoData", Gold(100)}).Text("inDate");

  EXPECT_THAT(thief(GetPrivateRows{"Goods", 100}).Column("gold"), IsEmpty());
  EXPECT_THAT(thief(GetPrivateRows{"Goods' OR ''='", 100}).Column("gold"), IsEmpty());
  EXPECT_EQ(thief(GetPublicRows{"Goods"}).Error(), kForbidden);
  EXPECT_EQ(thief(GetPublicRowsOfGamer{"Goods", KeyOf(kim)}).Error(), kForbidden);
  EXPECT_EQ(thief(UpdateRow{"Goods", key, Gold(0)}).Error(), kNotFound);
  EXPECT_EQ(thief(UpdateRow{"UserInfoData", profile, Gold(0)}).Error(), kNotFound);
  EXPECT_THAT(kim(GetPrivateRows{"Goods"}).Column("gold"), ElementsAre("100"));
  EXPECT_THAT(kim(GetMyPublicRows{"UserInfoData"}).Column("gold"), ElementsAre("100"));
}

TEST_P(Backend, AProfileShowsTheAccountsNicknameAndHidesItsId) {
  Caller kim = Player("kim"), lee = Player("lee");
  const Reply inserted = kim.Raw("InsertRow", R"({"table":"UserInfoData","columns":{"id":{"S":"kim@example.com"},
      "id":{"S":"kim@example.com"},"nickname":{"S":"lee"},"inDate":{"S":"forged"},"level":{"N":3}}})");
  kim(UpdateNickname{"renamed"});

  const Reply own = kim(GetMyPublicRows{"UserInfoData"});
  EXPECT_THAT(own.Column("id"), ElementsAre("kim@example.com"));
  EXPECT_THAT(own.Column("nickname"), ElementsAre("renamed"));
  for (const Reply& seen :
       {lee(GetPublicRowsOfGamer{"UserInfoData", KeyOf(kim)}), lee(GetPublicRows{"UserInfoData"})}) {
    EXPECT_THAT(seen.body.Dump(), Not(HasSubstr("example.com")));
    EXPECT_THAT(seen.Column("id"), ElementsAre(""));
    EXPECT_THAT(seen.Column("nickname"), ElementsAre("renamed"));
    EXPECT_THAT(seen.Column("inDate"), ElementsAre(inserted.Text("inDate")));
    EXPECT_THAT(seen.Column("level"), ElementsAre("3"));
  }
}

// A large table is read a screen at a time, so that no read costs the server more than one screen's worth.
TEST_P(Backend, AReadOfRowsAnswersWithTheNewestThatFit) {
  settings.limits.answerBytes = 3'500;
  Restart();
  Caller kim = Player("kim"), lee = Player("lee");
  for (int i = 0; i < 8; ++i) kim(InsertRow{"UserInfoData", Gold(i).Add("pad", std::string(580, 'x'))});
  const auto golds = [](const Reply& reply) { return reply.Column("gold"); };
  for (const Reply& read :
       {lee(GetPublicRows{"UserInfoData", 100}), kim(GetMyPublicRows{"UserInfoData", 100}),
        kim(GetPrivateRows{"UserInfoData", 100}), lee(GetPublicRowsOfGamer{"UserInfoData", KeyOf(kim)})}) {
    EXPECT_THAT(golds(read), ElementsAre("7", "6", "5", "4", "3"));
  }
  EXPECT_THAT(golds(lee(GetPublicRows{"UserInfoData", 2})), ElementsAre("7", "6"));

  kim(InsertRow{"UserInfoData", Gold(8).Add("pad", std::string(5'000, 'x'))});
  EXPECT_THAT(golds(lee(GetPublicRows{"UserInfoData", 100})), ElementsAre("8"));
}

// One account saved from two devices, "a" and "b", as the game saves: every row based on the version that its device
// last heard of.
TEST_P(Backend, ASaveBasedOnAnOlderVersionThanTheRowsIsRefusedWhole) {
  Caller kim = Player("kim");
  const auto save = [&](std::string writer, std::vector<RowWrite> rows, std::vector<std::string> receipts = {}) {
    return kim(SaveRows{.rows = std::move(rows), .settledReceipts = std::move(receipts), .writer = std::move(writer)});
  };
  const Reply made = save("a", {{"Goods", "", Gold(1)}, {"Sticks", "", Gold(1)}});
  ASSERT_EQ(made.Error(), "");
  EXPECT_THAT(made.Column("version"), ElementsAre("1", "1"));
  const std::vector<std::string> keys = made.Column("inDate");
  const std::string goods = keys[0], sticks = keys[1];
  const Reply read = kim(GetPrivateRows{"Goods"});
  EXPECT_EQ(read.body.At("versions"), Json(Json::Array{1}));

  // "b" read both at 1, and saves first.
  EXPECT_THAT(save("b", {{"Goods", goods, Gold(2), 1}}).Column("version"), ElementsAre("2"));
  // "a" bases another save on what it read, and loses it all, though only one row is stale.
  const std::string receipt = kim(InsertRow{kReceiptTable, {}}).Text("inDate");
  const Reply refused = save("a", {{"Sticks", sticks, Gold(9), 1}, {"Goods", goods, Gold(9), 1}}, {receipt});
  EXPECT_EQ(refused.status, 412);
  EXPECT_EQ(refused.Error(), kStaleRows);
  EXPECT_EQ(refused.body.At("tables"), Json(Json::Array{"Goods"}));
  EXPECT_THAT(kim(GetPrivateRows{"Goods"}).Column("gold"), ElementsAre("2"));
  EXPECT_THAT(kim(GetPrivateRows{"Sticks"}).Column("gold"), ElementsAre("1"));
  EXPECT_THAT(kim(GetPrivateRows{kReceiptTable}).Column("inDate"), ElementsAre(receipt));

  // A device that saves again before it has heard the answer to its last save bases both on the same version: the
  // row's last write was its own. A row made since by another device is news to it, even by an insert.
  EXPECT_THAT(save("b", {{"Goods", goods, Gold(3), 1}}).Column("version"), ElementsAre("3"));
  EXPECT_EQ(save("b", {{"Cards", "", Gold(1)}}).Error(), "");
  EXPECT_EQ(save("b", {{"Cards", "", Gold(2)}}).Error(), "");
  EXPECT_EQ(save("a", {{"Cards", "", Gold(3)}}).Error(), kStaleRows);
  EXPECT_EQ(kim(UpdateRow{"Goods", goods, Gold(4), 1, "a"}).Error(), kStaleRows);
  EXPECT_EQ(kim(UpdateRow{"Goods", goods, Gold(4), 3, "a"}).Text("version"), "4");
  EXPECT_THAT(kim(GetPrivateRows{"Goods"}).Column("gold"), ElementsAre("4"));
  // A write that names no version, as from a client of before, is based on 0: the row's version before it had one.
  EXPECT_EQ(kim(UpdateRow{"Goods", goods, Gold(5)}).Error(), kStaleRows);
}

TEST_P(Backend, ASaveSentAgainIsAnsweredAsItWasAndAppliedOnce) {
  Caller kim = Player("kim");
  const std::string goods = kim(InsertRow{"Goods", Gold(1), "a"}).Text("inDate");
  const SaveRows once{.rows = {{"Goods", goods, Gold(2), 1}}, .id = "save-1", .writer = "a"};
  const Reply first = kim(once);
  ASSERT_EQ(first.Error(), "");
  // Its answer was lost; meanwhile the account was saved from another device.
  EXPECT_EQ(kim(SaveRows{.rows = {{"Goods", goods, Gold(3), 2}}, .id = "save-2", .writer = "b"}).Error(), "");

  const Reply again = kim(once);
  EXPECT_EQ(again.Error(), "");
  EXPECT_EQ(again.body, first.body);
  EXPECT_THAT(kim(GetPrivateRows{"Goods"}).Column("gold"), ElementsAre("3"));
  EXPECT_EQ(kim(GetPrivateRows{"Goods"}).body.At("versions"), Json(Json::Array{3}));

  // An id is the save's: with other tables it is written as any other save would be.
  EXPECT_EQ(
      kim(SaveRows{.rows = {{"Goods", goods, Gold(4), 2}, {"Sticks", "", Gold(4)}}, .id = "save-1", .writer = "a"})
          .Error(),
      kStaleRows);

  // A row tells of the last few saves that wrote it: one older than those is written as any other would be.
  for (int i = 0; i < 40; ++i) {
    kim(SaveRows{.rows = {{"Goods", goods, Gold(i), 3 + i}}, .id = "more-" + std::to_string(i), .writer = "b"});
  }
  EXPECT_EQ(kim(once).Error(), kStaleRows);
  EXPECT_EQ(kim(SaveRows{.rows = {{"Goods", goods, Gold(1), 3}}, .id = "save:1;", .writer = "a"}).Error(),
            kUndefinedParameter);
}

// The single sign-in keeps two devices from saving at the same moment: the one whose session went is refused, and when
// it signs in again, what it had not saved is stale.
TEST_P(Backend, OfTwoDevicesSavingAtOnceOneLandsAndTheOtherIsStaleOnceSignedInAgain) {
  Caller a = Player("kim");
  const std::string goods = a(InsertRow{"Goods", Gold(100), "a"}).Text("inDate");
  Caller b = Stranger();
  ASSERT_EQ(b(SignIn{"kim", kPassword}).Error(), "");

  std::string errors[2];
  {
    std::jthread saveOfA(
        [&] { errors[0] = a(SaveRows{.rows = {{"Goods", goods, Gold(20'100), 1}}, .writer = "a"}).Error(); });
    std::jthread saveOfB(
        [&] { errors[1] = b(SaveRows{.rows = {{"Goods", goods, Gold(300), 1}}, .writer = "b"}).Error(); });
  }
  EXPECT_THAT(errors, ElementsAre(kBadUnauthorized, ""));
  ASSERT_EQ(a(SignIn{"kim", kPassword}).Error(), "");
  EXPECT_EQ(a(SaveRows{.rows = {{"Goods", goods, Gold(20'100), 1}}, .writer = "a"}).Error(), kStaleRows);
  EXPECT_THAT(a(GetPrivateRows{"Goods"}).Column("gold"), ElementsAre("300"));
}

TEST_P(Backend, LimitsWhatAnAccountCanStore) {
  settings.limits = {.tablesPerAccount = 2, .rowsPerTable = 2, .rowBytes = 100, .logsPerAccount = 3};
  Restart();
  Caller kim = Player("kim");
  const std::string key = kim(InsertRow{"A", Gold(1)}).Text("inDate");
  EXPECT_EQ(kim(UpdateRow{"A", key, BackendParam().Add("x", std::string(100, 'x'))}).Error(), kLimitExceeded);
  for (const char* cell : {R"(1)", R"({})", R"({"S":1})", R"({"N":"nan"})", R"({"S":"a","N":"1"})", R"({"L":[1]})",
                           R"({"M":{"a":{"X":1}}})"}) {
    const std::string request = R"({"table":"A","inDate":")" + key + R"(","columns":{"x":)" + cell + "}}";
    EXPECT_EQ(kim.Raw("UpdateRow", request).Error(), kUndefinedParameter) << cell;
  }
  EXPECT_THAT(kim(GetPrivateRows{"A"}).Column("gold"), ElementsAre("1"));

  std::vector<std::string> errors;
  for (const char* table : {"A", "A", "B", "C", "B"}) errors.push_back(kim(InsertRow{table, {}}).Error());
  EXPECT_THAT(errors, ElementsAre("", kLimitExceeded, "", kLimitExceeded, ""));
  EXPECT_EQ(Player("lee")(InsertRow{"C", {}}).Error(), "");

  for (int i = 0; i < 5; ++i) EXPECT_EQ(kim(InsertLog{std::to_string(i), Gold(i)}).Error(), "");
  server::Database db(database);
  EXPECT_THAT(db.Query<std::int64_t>("SELECT log_type FROM game_logs ORDER BY id"),
              ElementsAre(std::tuple(2), std::tuple(3), std::tuple(4)));

  kim(SignOut{});
  EXPECT_EQ(db.Get<std::int64_t>("SELECT (SELECT COUNT(*) FROM game_logs) + (SELECT COUNT(*) FROM saved_rows)"), 1);
}

}  // namespace
}  // namespace skewer::test
