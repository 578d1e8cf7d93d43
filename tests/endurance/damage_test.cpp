#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include "app/road_to_lobby.h"
#include "base/json.h"
#include "endurance/endurance_test.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/frame/lobby_sub_popup.h"
#include "platform/faults.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/records/record_titles.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "server/storage/database.h"
#include "support/fault_moments.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

std::string Garbage(std::size_t size) {
  RandomStream chance(size);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(chance.Next());
  return bytes;
}

using Harmer = std::string (*)(const std::string& whole);
std::string CutInHalf(const std::string& whole) { return whole.substr(0, whole.size() / 2); }
std::string Emptied(const std::string&) { return ""; }
std::string Garbled(const std::string& whole) { return Garbage(whole.size()); }
std::string EndLost(const std::string& whole) { return whole.substr(0, whole.size() - 1000); }
std::string EndGarbled(const std::string& whole) { return whole.substr(0, whole.size() - 8192) + Garbage(8192); }

const std::pair<const char*, Harmer> kHarms[] = {
    {"cut in half", CutInHalf}, {"emptied", Emptied}, {"garbled", Garbled}};

// No file of this process can grow beyond that many bytes for as long as this lives. What is said on the terminal
// meanwhile goes to `terminal`.
class FullDisk {
 public:
  FullDisk(rlim_t bytes, std::ostream& terminal) : m_terminal(std::cerr.rdbuf(terminal.rdbuf())) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_usual);
    const rlimit full{bytes, m_usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_usual);
    std::cerr.rdbuf(m_terminal);
  }

 private:
  std::streambuf* m_terminal;
  rlimit m_usual;
};

class Damage : public EnduranceTest {
 protected:
  // Leaves the folder of a player who has every kind of file, and keeps a copy of it.
  void PlayAndQuit() {
    WriteFileSafely(PathOf("sandbox_receipts.json"), "[\n]");
    StartInLobby();
    MakeRich();
    Preferences::SetInt("Language", ENG);
    achieved = Achieved();
    Quit();
    fs::remove(PathOf("skewer.log"));
    fs::copy(dataFolder.Path(), m_copy.Path(), fs::copy_options::recursive);
  }

  void Restore() {
    Quit();
    fs::remove_all(dataFolder.Path());
    fs::copy(m_copy.Path(), dataFolder.Path(), fs::copy_options::recursive);
  }

  std::string PathOf(const std::string& name) const {
    for (const auto& file : fs::recursive_directory_iterator(dataFolder.Path())) {
      if (file.path().filename() == name) return file.path();
    }
    return dataFolder.Path() + "/" + name;
  }

  // Gives what the file holds afterwards.
  std::string Harm(const std::string& name, Harmer harm) {
    const std::string remains = harm(ReadFile(PathOf(name)).value());
    WriteFileSafely(PathOf(name), remains);
    return remains;
  }

  bool ShowsText(std::string_view key) { return Drive().Shows(Localize(key, dataFolder.Path())); }

  Achievements achieved;

 private:
  TemporaryFolder m_copy;
};

TEST_F(Damage, DamagedLocalFilesAreNamedAndSetAsideAndTheOthersStillCount) {
  options.local = true;
  PlayAndQuit();
  std::vector<std::string> names = {"preferences.json", "sandbox_receipts.json", "device-id"};
  for (const auto& file : fs::directory_iterator(PathOf("Data"))) names.push_back(file.path().filename());
  std::erase(names, "UserGoodsData.json");

  for (const auto& [how, harm] : kHarms) {
    SCOPED_TRACE(how);
    Restore();
    std::map<std::string, std::string> remains;
    for (const std::string& name : names) remains[name] = Harm(name, harm);
    // The notice waits for the tutorial, which a lost profile brings back, and is the last that the lobby shows.
    StartInLobby();
    const std::string told = LobbyPopups().UILobbyNotificationPopup().m_NotificationText->text;
    EXPECT_GT(wallet::Balance(GT_GOLD), 1e6);
    for (const std::string& name : names) {
      EXPECT_THAT(Log(), HasSubstr(name + " is unreadable"));
      EXPECT_EQ(ReadFile(PathOf(name + ".unreadable")), remains[name]) << name;
    }
    for (const char* table : {"UserInfoData", "UserStickData", "UserMatchData", "preferences"}) {
      EXPECT_THAT(told, HasSubstr(RecordTitle(table)));
    }
    EXPECT_THAT(told, HasSubstr(dataFolder.Path() + "/Data"));
  }
}

// Gold that could not be read is told of once, in the lobby, with where the copy lies; an unreadable preferences file
// is set aside as well, so that the next change of a setting does not write over it.
TEST_F(Damage, ProgressThatCouldNotBeReadIsToldOnceAndKept) {
  options.local = true;
  PlayAndQuit();
  Harm("UserGoodsData.json", CutInHalf);
  fs::remove(PathOf("preferences.json"));
  fs::create_directory(dataFolder.Path() + "/preferences.json");
  // A journal that would write beside the data folder.
  WriteFileSafely(PathOf("Data/commit.journal"),
                  R"({"mark":"skewer-journal-1","files":[{"name":"x/../../../escaped.txt","contents":"outside"}]})");
  StartAtLobbyDoor();
  const std::string told = Scenes::Find<UILobbyNotificationPopup>()->m_NotificationText->text;
  EXPECT_THAT(told, HasSubstr(RecordTitle("UserGoodsData")));
  EXPECT_THAT(told, HasSubstr(RecordTitle("preferences")));
  EXPECT_THAT(told, HasSubstr(RecordTitle("commit.journal")));
  EXPECT_THAT(told, testing::Not(HasSubstr(RecordTitle("UserInfoData"))));
  Play("tap NoticeOkButton");
  Preferences::SetInt("Language", RUSSIA);
  EXPECT_TRUE(fs::is_directory(dataFolder.Path() + "/preferences.json.unreadable"));
  EXPECT_TRUE(fs::exists(PathOf("UserGoodsData.json.unreadable")));
  EXPECT_TRUE(fs::exists(PathOf("Data/commit.journal.unreadable")));
  EXPECT_FALSE(fs::exists(fs::path(dataFolder.Path()).parent_path() / "escaped.txt"));

  StartAtLobbyDoor();
  EXPECT_FALSE(Drive().IsVisible("NoticeOkButton"));
  EXPECT_EQ(Preferences::GetInt("Language"), RUSSIA);
}

TEST_F(Damage, AGuestComesBackByTheTokenOrByThePasswordWhicheverIsWhole) {
  PlayAndQuit();
  const std::pair<const char*, Harmer> cases[] = {
      {"token", Emptied}, {"token", Garbled}, {"guest-password", Garbled}, {"device-id", CutInHalf}};
  for (const auto& [name, harm] : cases) {
    SCOPED_TRACE(name);
    Restore();
    Harm(name, harm);
    StartAtLobbyDoor();
    ExpectNothingLostOf(achieved);
  }

  Restore();
  const std::string password = ReadFile(PathOf("guest-password")).value();
  Harm("token", CutInHalf);
  const std::string remains = Harm("guest-password", CutInHalf);
  StartAtTitle();
  Play("until GuestLoginButton\ntap GuestLoginButton\ntap TitleOkButton\nwait 1");
  EXPECT_THAT(Log(), HasSubstr("guest-password is damaged"));
  EXPECT_TRUE(ShowsText("ui_notification_guest_key_unreadable"));
  EXPECT_EQ(ReadFile(PathOf("guest-password")), remains);
  WriteFileSafely(PathOf("guest-password"), password);
  FindWayToPlay();
  ExpectNothingLostOf(achieved);
}

// As root no file is unreadable for want of permission, so the reads are failed as they would be for another user;
// a folder in a file's place is no credential either.
TEST_F(Damage, ACredentialThatCannotBeReadIsLeftAloneAndTheTitleSaysWhy) {
  PlayAndQuit();
  const auto folderInstead = [this](const std::string& name) {
    const std::string path = PathOf(name);
    fs::remove_all(path);
    fs::create_directory(path);
    fs::create_directory(path + "/kept");
  };
  const auto fileInstead = [this](const std::string& name) {
    const std::string path = dataFolder.Path() + "/" + name;
    fs::remove_all(path);
    WriteFileSafely(path, "kept");
  };
  const std::tuple<const char*, const char*, std::function<void()>> cases[] = {
      {"guest-password", "ui_notification_guest_key_unreadable", [&] { folderInstead("guest-password"); }},
      {"device-id", "ui_notification_guest_key_unreadable",
       [&] {
         fault_moments::Watch({.fault = fault_moments::Fault::FailFromThen, .at = 1, .error = EACCES, .only = "read"});
       }},
      {"servers", "ui_notification_guest_key_unreadable", [&] { fileInstead("servers"); }},
      {"guest-password", "ui_notification_guest_sign_in_failed", [&] { fs::remove(PathOf("guest-password")); }},
  };
  for (const auto& [name, message, harm] : cases) {
    SCOPED_TRACE(name);
    Restore();
    Harm("token", Emptied);
    harm();
    const bool wasFolder = fs::is_directory(PathOf(name));
    StartAtTitle();
    Play("until GuestLoginButton\ntap GuestLoginButton\ntap TitleOkButton\nwait 1");
    EXPECT_TRUE(ShowsText(message));
    Play("tap TitleOkButton");
    EXPECT_TRUE(Drive().CanTap("GuestLoginButton"));
    EXPECT_EQ(fs::is_directory(PathOf(name)), wasFolder);
    if (wasFolder) EXPECT_TRUE(fs::exists(PathOf(name) + "/kept"));
    fault_moments::StopWatching();
    Quit();
  }
}

// The first scenes need no server, so the check of its file goes on under them; the first call to the server meets
// the refusal, which ends the game with its message, and no file of the player's is changed.
TEST_F(Damage, ADamagedDatabaseIsRefusedAndLeftAsItIs) {
  PlayAndQuit();
  const auto files = [this] {
    std::map<std::string, std::string> kept;
    for (const auto& file : fs::recursive_directory_iterator(dataFolder.Path())) {
      const std::string name = file.path().filename();
      if (file.is_regular_file() && name != "skewer.log" && name != "lock") {
        kept[file.path()] = ReadFile(file.path()).value();
      }
    }
    return kept;
  };
  int number = 0;
  for (const Harmer harm : {CutInHalf, Garbled, EndLost, EndGarbled}) {
    SCOPED_TRACE(number++);
    Restore();
    Harm("server.db", harm);
    const auto before = files();
    Start();
    Drive().Wait(1);
    EXPECT_TRUE(Scenes::IsLoaded("SplashScene"));
    EXPECT_THAT([&] { PassTitle(Drive()); }, testing::ThrowsMessage<FatalError>(HasSubstr("restore server.db")));
    EXPECT_TRUE(Scenes::IsLoaded("TitleScene"));
    Quit();
    const auto after = files();
    for (const auto& [path, bytes] : before) EXPECT_TRUE(after.contains(path) && after.at(path) == bytes) << path;
    EXPECT_EQ(after.size(), before.size());
  }

  // Beside the sign-in that was kept, an empty file is one that lost all it held, and is refused like the others.
  Restore();
  Harm("server.db", Emptied);
  Start();
  EXPECT_THAT([&] { PassTitle(Drive()); }, testing::ThrowsMessage<FatalError>(HasSubstr("server.db is empty")));
  Quit();
  EXPECT_EQ(fs::file_size(PathOf("server.db")), 0u);

  // Without one it is what a kill during the very first start leaves, before anybody signed in.
  fs::remove_all(PathOf("servers"));
  StartAtLobbyDoor();
  EXPECT_THAT(Log(), HasSubstr("The database is empty"));
}

// A cell that makes no sense is no fault of the connection: the player is told which progress it holds, no reconnect
// is offered that would only meet it again, and nothing is written over it.
TEST_F(Damage, ABadCellOnTheServerIsNamedAndLeftAsItIs) {
  PlayAndQuit();
  const std::pair<const char*, const char*> cases[] = {
      {"UserGoodsData", "abc"}, {"UserGoodsData", "NaN"}, {"UserGoodsData", "inf"}, {"UserInfoData", "0x1F"}};
  for (const auto& [table, cell] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", table, cell));
    Restore();
    const std::string cells = [&, table = table, cell = cell] {
      server::Database database(PathOf("server.db"));
      Json row = Json::Parse(
          database.Get<std::string>("SELECT cells FROM saved_rows WHERE table_name = ?", std::string(table)).value());
      const std::string column = std::string(table) == "UserGoodsData" ? "gold" : "level";
      row.Set(column, Json().Set("S", cell));
      database.Execute("UPDATE saved_rows SET cells = ? WHERE table_name = ?", row.Dump(), std::string(table));
      return row.Dump();
    }();
    StartAtTitle();
    Play("until TouchButton\ntap TouchButton\nwait 3");
    EXPECT_TRUE(Drive().Shows(Localize("ui_notification_record_unreadable", RecordTitle(table))));
    EXPECT_FALSE(Drive().Shows(Localize("ui_notification_load_fail")));
    EXPECT_FALSE(Scenes::IsLoaded("LobbyScene"));
    Quit();
    EXPECT_EQ(server::Database(PathOf("server.db"))
                  .Get<std::string>("SELECT cells FROM saved_rows WHERE table_name = ?", std::string(table)),
              cells);
  }
}

using fault_moments::Fault;

// Every file of the folder but the log, the lock and the database's own log, with what it holds.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
  std::map<std::string, std::string> kept;
  for (const auto& file : fs::recursive_directory_iterator(folder)) {
    const std::string name = file.path().filename();
    if (file.is_regular_file() && name != "skewer.log" && name != "lock" && !name.starts_with("server.db-")) {
      kept[file.path()] = ReadFile(file.path()).value();
    }
  }
  return kept;
}

// A file that cannot be read, for want of the right to or because the disk fails, says nothing of what it holds: the
// start stops with the reason and the file, nothing is read or written, and once it can be read again, Try again
// finds all that was kept. As root no file is unreadable for want of permission, so the reads are failed as they would
// be for another user.
TEST_F(Damage, AFileThatCannotBeReadStopsTheStartAndWritesNothing) {
  options.local = true;
  PlayAndQuit();
  const std::tuple<const char*, int, const char*> cases[] = {
      {"UserInfoData.json", EACCES, "ui_save_reason_not_readable"},
      {"UserInfoData.json", EIO, "ui_save_reason_read_failed"},
      {"commit.journal", EACCES, "ui_save_reason_not_readable"},
  };
  for (const auto& [name, error, reason] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", name, error));
    Restore();
    // A journal waits to be completed; it is the first file that a start reads.
    if (std::string(name) == "commit.journal") {
      WriteFileSafely(
          PathOf("Data/commit.journal"),
          Json(Json::Object{
                   {"mark", "skewer-journal-1"},
                   {"files", Json::Array{Json::Object{{"name", "UserGoodsData.json"},
                                                      {"contents", ReadFile(PathOf("UserGoodsData.json")).value()}}}}})
              .Dump());
    }
    const auto before = FilesOf(dataFolder.Path());
    // Every read fails, so the first file that the start reads is the one that it names.
    fault_moments::Watch({.fault = Fault::FailFromThen, .at = 1, .error = error, .only = "read"});
    Start();
    Drive().Until("ServerOkButton");
    const std::string file = PathOf(name);
    EXPECT_TRUE(Drive().Shows(Localize("ui_notification_save_unreadable", Localize(reason), file)));
    EXPECT_FALSE(Drive().Shows(Localize("ui_notification_progress_set_aside", "", "").substr(0, 20)));
    EXPECT_EQ(wallet::Balance(GT_BILL), 0);
    // Nothing can be bought over it either.
    wallet::Add(GT_GOLD, 6000);
    Drive().Wait(1);
    const auto after = FilesOf(dataFolder.Path());
    for (const auto& [path, bytes] : before) EXPECT_TRUE(after.contains(path) && after.at(path) == bytes) << path;
    EXPECT_EQ(after.size(), before.size());

    fault_moments::StopWatching();
    Play("tap ServerOkButton");
    FindWayToPlay();
    ExpectNothingLostOf(achieved);
    Quit();
  }
}

// The server inside the game keeps the saves of a player who signs in to it. One whose database cannot be opened,
// read or written is told so in those terms, with nothing written, where advice to restore a backup would only lose
// what it holds; a missing one beside a kept sign-in is told like an empty one. With the records in local files, the
// server is there for the relay alone, and nothing of its database stops the start.
TEST_F(Damage, AServerDatabaseThatCannotBeUsedIsNamedForWhatItIs) {
  PlayAndQuit();
  const auto failStatements = [](int error) {
    return
        [error] { fault_moments::Watch({.fault = Fault::FailFromThen, .at = 1, .error = error, .only = "statement"}); };
  };
  const struct {
    const char* what;
    bool local;
    std::function<void()> harm;
    const char* told;
  } cases[] = {
      {"cannot be written", false, failStatements(EROFS), "may not be written"},
      {"no right to it", false, failStatements(EACCES), "may not be written"},
      {"disk fails", false, failStatements(EIO), "the disk failed"},
      {"missing", false, [this] { fs::remove(PathOf("server.db")); }, "server.db is missing"},
      {"damaged, local", true, [this] { Harm("server.db", CutInHalf); }, nullptr},
      {"missing, local", true, [this] { fs::remove(PathOf("server.db")); }, nullptr},
  };
  for (const auto& [what, local, harm, told] : cases) {
    SCOPED_TRACE(what);
    Restore();
    harm();
    options.local = local;
    const auto before = FilesOf(dataFolder.Path());
    if (told) {
      Start();
      // Only what may have lost what it held calls for a backup.
      const bool lost = std::string(what) == "missing";
      EXPECT_THAT([&] { PassTitle(Drive()); },
                  testing::ThrowsMessage<FatalError>(
                      testing::AllOf(HasSubstr(told), lost ? testing::Matcher<std::string>(HasSubstr("backup"))
                                                           : testing::Matcher<std::string>(Not(HasSubstr("backup"))))));
    } else {
      StartAtLobbyDoor();
    }
    fault_moments::StopWatching();
    Quit();
    const auto after = FilesOf(dataFolder.Path());
    for (const auto& [path, bytes] : before) {
      if (!local) EXPECT_TRUE(after.contains(path) && after.at(path) == bytes) << path;
    }
    if (!local) EXPECT_EQ(after.size(), before.size());
    if (local && before.contains(PathOf("server.db"))) {
      EXPECT_TRUE(ReadFile(PathOf("server.db")) == before.at(PathOf("server.db")));
    }
  }
}

// Counts the moments of saving a file from now, and fails the one or those of the fault as a full disk would, whatever
// the place, since a full disk is what the player is to be told of. The server's database, which the relay needs, is
// left alone.
void WatchFileMoments(Fault fault = Fault::None, int moment = 0) {
  fault_moments::Watch({.fault = fault, .at = moment, .error = ENOSPC, .except = "statement"});
}

// A box is bought while its files cannot be written, after its journal was: it stands, and waits in the journal. A
// start whose completion of that fails at any of its writes, once or from then on, reads and writes nothing, so a gold
// pack then is no purchase at all; the next start that can complete it finds the box whole and nothing else.
TEST_F(Damage, AJournalThatCannotBeCompletedStopsEverythingUntilItCan) {
  options.local = true;
  StartInLobby();
  MakeRich();
  Quit();
  StartInLobby();
  const auto held = [] {
    std::map<std::string, std::int64_t> now{{"bills", wallet::Balance(GT_BILL)}, {"gold", wallet::Balance(GT_GOLD)}};
    for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_SKILL, IT_EMOJI}) {
      for (const OwnedItem& item : Game().UserManager().ItemList(kind)->userItemDataList) {
        now["cards " + std::to_string(item->id)] = item->count;
      }
    }
    return now;
  };
  const auto before = held();

  // The journal's write, sync, rename and the folder's sync pass; every file after them fails.
  Play("tap StoreMenu\nwait 1\ntap BoxTab\nwait 1\ntap RandomBox3/BuyButton\nwait 1");
  WatchFileMoments(Fault::FailFromThen, 5);
  Play("tap PurchaseButton\nwait 2");
  fault_moments::StopWatching();
  const auto box = held();
  ASSERT_EQ(box.at("bills"), before.at("bills") - 150);
  ASSERT_NE(box, before);
  EXPECT_FALSE(Drive().Shows(Localize("ui_notification_save_failed", Localize("ui_save_reason_disk_full"))));
  Quit();
  ASSERT_TRUE(fs::exists(PathOf("Data/commit.journal")));
  const TemporaryFolder waiting;
  fs::copy(dataFolder.Path(), waiting.Path(), fs::copy_options::recursive);

  // How many moments a recovery that meets no failure takes.
  WatchFileMoments();
  StartAtLobbyDoor();
  fault_moments::StopWatching();
  const int moments = fault_moments::Reached();
  ASSERT_GT(moments, 4);
  EXPECT_EQ(held(), box);
  Quit();

  for (const bool fromThen : {false, true}) {
    for (int moment = 1; moment <= moments; ++moment) {
      SCOPED_TRACE((fromThen ? "from moment " : "at moment ") + std::to_string(moment));
      fs::remove_all(dataFolder.Path());
      fs::copy(waiting.Path(), dataFolder.Path(), fs::copy_options::recursive);
      WatchFileMoments(fromThen ? Fault::FailFromThen : Fault::FailOnce, moment);
      Start();
      Drive().Until("ServerOkButton");
      EXPECT_TRUE(Drive().Shows(
          Localize("ui_notification_save_unfinished", Localize("ui_save_reason_disk_full")).substr(0, 30)));
      // Nothing was read, and nothing can be bought over it.
      EXPECT_EQ(wallet::Balance(GT_BILL), 0);
      wallet::Add(GT_GOLD, 6000);
      fault_moments::StopWatching();
      Quit();

      StartInLobby();
      EXPECT_EQ(held(), box);
      EXPECT_FALSE(fs::exists(PathOf("Data/commit.journal")));
      Quit();
    }
  }
}

using NoRoom = InBothModes;

TEST_P(NoRoom, AFirstStartSaysSo) {
  std::ostringstream terminal;
  {
    const FullDisk full(0, terminal);
    EXPECT_THAT([&] { StartAtTitle(); }, testing::ThrowsMessage<FatalError>(HasSubstr("disk space")));
    // With another's server, the first thing to be written is the device's identifier.
    options.server = "http://127.0.0.1:1";
    EXPECT_THAT([&] { StartAtTitle(); }, testing::ThrowsMessage<FatalError>(HasSubstr("disk space")));
    Quit();
  }
  options.server.clear();
  StartInLobby();
}

// What could not be saved is told and undone, so that what the game shows is what the next start finds.
TEST_P(NoRoom, WhatWasSavedStaysAndWhatWasNotIsToldAndUndone) {
  constexpr int kStick = 10003;
  StartInLobby();
  MakeRich();
  ASSERT_TRUE(ConfirmSaves());
  const Achievements saved = Achieved();
  const auto dismissNotices = [&] {
    Drive().Wait(0.5f);
    while (Drive().CanTap("ServerOkButton")) {
      Drive().Tap("ServerOkButton");
      Drive().Wait(0.5f);
    }
  };
  const auto playWithoutRoom = [&] {
    belongings::Grant(kStick, 1);
    dismissNotices();
    FindWayToPlay();
    Play("tap SoloMode\nautoplay 200");
    dismissNotices();
    FindWayToPlay();
    dismissNotices();
    return ConfirmSaves();
  };

  bool confirmed = true;
  std::ostringstream terminal;
  {
    const FullDisk full(100, terminal);
    confirmed = playWithoutRoom();
    Quit();
  }
  EXPECT_FALSE(confirmed);
  EXPECT_THAT(terminal.str(), HasSubstr(options.local ? "UserStickData was not saved" : "disk I/O error in COMMIT"));
  StartInLobby();
  EXPECT_EQ(Achieved(), saved);

  {
    const FullDisk full(100, terminal);
    playWithoutRoom();
  }
  const Achievements unsaved = Achieved();
  StartInLobby();
  EXPECT_EQ(Achieved(), unsaved);
}

INSTANTIATE_TEST_SUITE_P(, NoRoom, testing::Bool(), InBothModes::NameOf);

}  // namespace
}  // namespace skewer
