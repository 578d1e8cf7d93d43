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
  EXPECT_EQ(kim(GetPrivateRows{"Goods"}).body.Dump(), R"({"rows":[]})");
  const std::string key = kim(InsertRow{"Goods", Gold(0)}).Text("inDate");
  EXPECT_EQ(kim(UpdateRow{"Goods", key, columns}).Error(), "");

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
