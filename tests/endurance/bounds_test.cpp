#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>

#include "base/json.h"
#include "endurance/endurance_test.h"
#include "framework/language/localize.h"
#include "platform/engine.h"
#include "player/records/record_titles.h"
#include "player/wallet.h"
#include "server/storage/database.h"
#include "server_support/process.h"
#include "support/fault_moments.h"

namespace skewer {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// What a save folder, the server's database or an operator's command line hands the game or the server, past what
// either would ever write: each is read as damage, or refused, and nothing overflows, blocks or leaves its folder.
class Bounds : public EnduranceTest {
 protected:
  std::string Data(const std::string& name) const { return dataFolder.Path() + "/Data/" + name; }

  void StartLocalAndQuit() {
    options.local = true;
    StartInLobby();
    MakeRich();
    Quit();
  }

  // The cells of the account's row of that table in the server's database, changed by `change`.
  void ChangeRow(const std::string& table, const std::function<void(Json&)>& change) {
    server::Database database(dataFolder.Path() + "/server.db");
    Json row =
        Json::Parse(database.Get<std::string>("SELECT cells FROM saved_rows WHERE table_name = ?", table).value());
    change(row);
    database.Execute("UPDATE saved_rows SET cells = ? WHERE table_name = ?", row.Dump(), table);
  }
};

// "bill": 1e17 read as a negative balance, and a purchase then went through by wrap-around; a receipt of INT64_MAX
// bills overflowed the sum and was told as collected.
TEST_F(Bounds, AnAmountPastWhatTheWalletHoldsIsDamageAndNoSumOverflows) {
  StartLocalAndQuit();
  Json goods = Json::Parse(ReadFile(Data("UserGoodsData.json")).value());
  goods.Set("bill", 1e17);
  WriteFileSafely(Data("UserGoodsData.json"), goods.Dump());
  StartInLobby();
  EXPECT_EQ(wallet::Balance(GT_BILL), 0);
  EXPECT_TRUE(fs::exists(Data("UserGoodsData.json.unreadable")));
  EXPECT_THAT(Log(), HasSubstr("past what the wallet holds"));

  // Earnings stop at the most, which a double still holds to the hundredth.
  wallet::Add(GT_GOLD, wallet::Money::Most());
  wallet::Add(GT_GOLD, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(wallet::Held(GT_GOLD), wallet::Money::Most());
  EXPECT_EQ(wallet::Money(std::numeric_limits<std::int64_t>::min()), -wallet::Money::Most());
  EXPECT_EQ(wallet::Money(1e300), wallet::Money::Most());
  Quit();

  // The same from the server: the row is told as unreadable, and a receipt past the bound pays nothing.
  options.local = false;
  fs::remove_all(dataFolder.Path());
  StartInLobby();
  const std::int64_t bills = wallet::Balance(GT_BILL);
  Quit();
  {
    server::Database database(dataFolder.Path() + "/server.db");
    const std::int64_t account = database.Get<std::int64_t>("SELECT id FROM accounts").value();
    database.Execute("INSERT INTO saved_rows (account, table_name, id, cells) VALUES (?, ?, ?, ?)", account,
                     std::string("ClaimReceipt"), std::int64_t{1},
                     std::string(R"({"claim":{"S":"post:1"},"ItemID":{"S":"700001"},)"
                                 R"("itemCount":{"N":"9223372036854775807"}})"));
  }
  StartInLobby();
  Drive().Wait(2);
  EXPECT_EQ(wallet::Balance(GT_BILL), bills);
  EXPECT_THAT(Log(), HasSubstr("pays nothing"));
  Quit();

  ChangeRow("UserGoodsData", [](Json& row) { row.Set("bill", Json().Set("S", "1.000000E+17")); });
  StartAtTitle();
  Play("until TouchButton\ntap TouchButton\nwait 3");
  EXPECT_TRUE(Drive().Shows(Localize("ui_notification_record_unreadable", RecordTitle("UserGoodsData"))));
}

// A pipe in place of a record or of the preferences held the start for good, and a link to /dev/zero grew without
// end. Each is set aside like a damaged file, and so is a file larger than any save.
TEST_F(Bounds, WhatIsNoSavedFileIsSetAsideWithoutBeingFollowedOrWaitedOn) {
  StartLocalAndQuit();
  const auto pipeInstead = [](const std::string& path) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  };
  pipeInstead(Data("UserStickData.json"));
  pipeInstead(dataFolder.Path() + "/preferences.json");
  fs::remove(Data("UserFoodData.json"));
  fs::create_symlink("/dev/zero", Data("UserFoodData.json"));
  fs::remove(Data("UserMatchData.json"));
  WriteFileSafely(Data("UserMatchData.json"), "{" + std::string(kMostSavedBytes, ' ') + "}");

  StartInLobby();
  for (const std::string& path : {Data("UserStickData.json"), dataFolder.Path() + "/preferences.json",
                                  Data("UserFoodData.json"), Data("UserMatchData.json")}) {
    EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".unreadable"))) << path;
    EXPECT_THAT(Log(), HasSubstr(path + " is unreadable")) << path;
  }
  EXPECT_TRUE(fs::is_fifo(Data("UserStickData.json.unreadable")));
  EXPECT_TRUE(fs::is_symlink(Data("UserFoodData.json.unreadable")));
}

// The lock was made, and the log appended to, wherever a link in the folder pointed.
TEST_F(Bounds, TheLockAndTheLogFollowNoLink) {
  const TemporaryFolder elsewhere;
  WriteFileSafely(elsewhere.Path() + "/log", "kept");
  fs::create_directories(dataFolder.Path());
  fs::create_symlink(elsewhere.Path() + "/lock", dataFolder.Path() + "/lock");
  fs::create_symlink(elsewhere.Path() + "/log", dataFolder.Path() + "/skewer.log");
  options.local = true;
  StartInLobby();
  Quit();
  EXPECT_FALSE(fs::exists(fs::symlink_status(elsewhere.Path() + "/lock")));
  EXPECT_EQ(ReadFile(elsewhere.Path() + "/log"), "kept");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dataFolder.Path() + "/lock")));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dataFolder.Path() + "/skewer.log")));
  EXPECT_THAT(Log(), HasSubstr("starts"));
}

// A journal that named one file 10,000 times wrote and synced it 10,000 times, which held the start for seconds.
TEST_F(Bounds, AJournalWritesEachFileOnceWithItsLastContents) {
  StartLocalAndQuit();
  Json goods = Json::Parse(ReadFile(Data("UserGoodsData.json")).value());
  Json::Array entries;
  for (int i = 1; i <= 10'000; ++i) {
    goods.Set("gold", double(i));
    entries.push_back(Json::Object{{"name", "UserGoodsData.json"}, {"contents", goods.Dump()}});
  }
  WriteFileSafely(Data("commit.journal"),
                  Json(Json::Object{{"mark", "skewer-journal-1"}, {"files", std::move(entries)}}).Dump());
  fault_moments::Watch({.only = "write"});
  StartInLobby();
  const int writes = fault_moments::Reached();
  fault_moments::StopWatching();
  EXPECT_EQ(wallet::Balance(GT_GOLD), 10'000);
  EXPECT_FALSE(fs::exists(Data("commit.journal")));
  // The file once, and what the lobby saves.
  EXPECT_LT(writes, 10);
}

// `--database` naming a device failed in its commit and left a journal beside the device; a certificate that was a
// pipe blocked the start where only SIGKILL could end it.
TEST_F(Bounds, TheOperatorsCommandsOpenOnlyADatabaseFileAndReadTheCertificateFirst) {
  const TemporaryFolder folder;
  const std::string pipe = folder.Path() + "/pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string database = folder.Path() + "/skewer.db";
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"status", "online", "--database", "/dev/null"}, "/dev/null is no database file"},
      {{"serve", "--database", pipe}, "is no database file"},
      {{"serve", "--database", database, "--tls-cert", pipe, "--tls-key", pipe}, "is no file of PEM"},
  };
  for (const auto& [arguments, told] : cases) {
    SCOPED_TRACE(arguments.front());
    std::vector<std::string> command = {BuildPath("skewer-server")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    test::Process server(command);
    std::string said;
    for (std::string line; !(line = server.ReadLine()).empty();) said += line;
    EXPECT_NE(server.Wait(), 0);
    EXPECT_THAT(said + server.output, HasSubstr(told));
  }
  EXPECT_FALSE(fs::exists("/dev/null-journal"));
  EXPECT_FALSE(fs::exists(database));
}

}  // namespace
}  // namespace skewer
