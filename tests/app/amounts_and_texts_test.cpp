/*
 * Plays the real game through a table of cases and compares what the screen shows with what the
 * wallet, the saves or the log hold. A row pairs a name with one of several structs, whose fields
 * are its inputs and expected values and whose Run is its script. Params decides whether a row
 * runs on local files, with the server or both, and the fixture passes that to the game's options
 * before a script starts it. The scripts share the fixture's helpers for entering games, watching
 * videos and reading reward cards. Amounts are mostly compared as gains, so the starting balance
 * does not matter.
 */
#include <fmt/format.h>

#include <filesystem>
#include <variant>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/utils_class.h"
#include "gameplay/field/stage.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "match/maps/map_carousel.h"
#include "match/result/result_widgets.h"
#include "match/scoring/in_game_match_manager.h"
#include "platform/application.h"
#include "platform/ui.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "server/operator.h"
#include "server/storage/database.h"
#include "server_support/process.h"
#include "support/game_test.h"

// The amounts and texts that players see after a game, a claim, a share or an install, one row each, with the numbers
// that the game's rules give.
namespace skewer {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using wallet::Money;

// Declared ahead because the row types name it in Run, while the fixture itself needs Param and so
// the finished table.
class AmountsAndTexts;

// A single game that ends with this score, its gold doubled for a video or not.
struct SoloGame {
  int score;
  bool doubled;
  // The card drops the fraction: 24.68 is shown as 24.
  const char* card;
  double gold;
  // What earnGold gains: whole gold without the doubling, so a score of 10250 records 102 though
  // 205 is paid.
  double recordedGold;
  void Run(AmountsAndTexts& test) const;
};

// A bot match on the map of that index, ended with these catches.
struct MatchEnd {
  // Counted from 0, so 2 is the map whose card is called MapCard3.
  int map;
  int myCatches, theirCatches;
  const char* title;
  const char* grumeCard;
  const char* goldCard;
  // These two are gains since the match began, after the entrance fee. A draw therefore expects no
  // grume although its card shows 15.
  double gold;
  double grume;
  // The growth of the map's own Point, which is kept apart from the wallet.
  int mapPoints;
  void Run(AmountsAndTexts& test) const;
};

// A match given up by a restart, which the lobby then counts as lost.
struct ForfeitAndRestart {
  // Added to what the player holds before the match. With 20, the row expects 17 on the lobby's
  // counter afterwards.
  double grumeBefore;
  const char* counter;
  void Run(AmountsAndTexts& test) const;
};

// The goods as a build that kept the float's fractions wrote them: the text of a row, or its number in a file.
struct OldSave {
  const char* gold;
  const char* grume;
  // The values after loading, rounded to hundredths: 35.70000076293945 must come back as 35.7.
  double goldRead, grumeRead;
  void Run(AmountsAndTexts& test) const;
};

// A post of an item that is no goods item.
struct PostOfCard {
  int item;
  const char* refusal;
  void Run(AmountsAndTexts& test) const;
};

struct StartingItems {
  // How many of each owned item a new player has, which differs between the two ways of saving.
  int local, withServer;
  void Run(AmountsAndTexts& test) const;
};

// Into a prefix whose bin folder no PATH has, and started as a desktop starts its entry.
struct InstallOffThePath {
  // A folder below the test's data folder. The spaces in the row's name are there to test the
  // quoting of the desktop entry.
  const char* prefix;
  void Run(AmountsAndTexts& test) const;
};

struct ShareWithoutOpener {
  bool fromResult;
  const char* language;
  void Run(AmountsAndTexts& test) const;
};

using Case = std::variant<SoloGame, MatchEnd, ForfeitAndRestart, OldSave, PostOfCard, StartingItems, InstallOffThePath,
                          ShareWithoutOpener>;

// kOnce means local files alone, for rows in which the server plays no part.
enum class Modes { kBoth, kServerOnly, kOnce };

struct Row {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits, as
  // GoogleTest demands.
  const char* name;
  Modes modes;
  Case check;
};

// The parameters point into this table, so it must outlive the tests and cannot become a local
// variable.
const Row kRows[] = {
    {"Score1234", Modes::kBoth, SoloGame{1234, false, "12", 12.34, 12}},
    {"Score1234Doubled", Modes::kBoth, SoloGame{1234, true, "24", 24.68, 12}},
    {"Score10250Doubled", Modes::kBoth, SoloGame{10250, true, "205", 205, 102}},
    {"AWinOnMap3", Modes::kBoth, MatchEnd{2, 12, 5, "You win!", "40", "1.500 A", 1500, 40, 40}},
    {"ADraw", Modes::kBoth, MatchEnd{0, 5, 5, "Draw", "15", "300", 300, 0, 15}},
    {"AForfeitAndRestart", Modes::kBoth, ForfeitAndRestart{20, "17"}},
    {"AnOldSaveWithFractions", Modes::kBoth, OldSave{"1.957500E+002", "1.250000E+001", 195.75, 12.5}},
    {"AnOldSaveWithAFloatsNoise", Modes::kBoth, OldSave{"3.570000076293945E+001", "0.000000E+000", 35.7, 0}},
    {"APostOfACard", Modes::kServerOnly, PostOfCard{10001, "Item 10001 is no goods item"}},
    {"TheStartingItems", Modes::kBoth, StartingItems{2, 1}},
    {"AnInstallOffThePath", Modes::kOnce, InstallOffThePath{"off the path"}},
    {"AShareWithoutOpenerInTheLobby", Modes::kOnce, ShareWithoutOpener{false, "ko"}},
    {"AShareWithoutOpenerAfterAGame", Modes::kOnce, ShareWithoutOpener{true, "ru"}},
};

struct Param {
  const Row* row;
  bool local;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of Param.
// Without it, a failure would print the raw bytes.
void PrintTo(const Param& param, std::ostream* out) {
  *out << param.row->name << (param.local ? " in local files" : " with the server");
}

// Nine rows run both ways, one with the server alone and three in local files alone, which makes
// 22 tests from 13 rows.
std::vector<Param> Params() {
  std::vector<Param> params;
  for (const Row& row : kRows) {
    if (row.modes != Modes::kServerOnly) params.push_back({&row, true});
    if (row.modes != Modes::kOnce) params.push_back({&row, false});
  }
  return params;
}

UserManager& Player() { return Game().UserManager(); }

struct Outcome {
  int status;
  std::string output;
};

Outcome Shell(const std::string& folder, const std::string& line) {
  // The folder reaches the shell as $0 and needs no escaping. The line is pasted in as shell text,
  // so callers must quote the paths in it themselves.
  test::Process shell({"/bin/sh", "-c", "cd \"$0\" && " + line, folder});
  const int status = shell.Wait();
  return {status, shell.output};
}

class AmountsAndTexts : public GameTest, public testing::WithParamInterface<Param> {
 public:
  // Set in the constructor, so that it is in place before a script starts the game.
  AmountsAndTexts() { options.local = GetParam().local; }

  using GameTest::DatabaseFile;
  using GameTest::dataFolder;
  using GameTest::Drive;
  using GameTest::options;
  using GameTest::Play;
  using GameTest::Quit;
  using GameTest::StartAtLobbyDoor;
  using GameTest::StartInLobby;

  bool Local() const { return GetParam().local; }

  void EnterSoloGame() {
    Drive().Tap("SoloMode");
    AwaitGame();
  }

  void EnterMatch(int map) {
    Play("tap AgilityMode\nwait 1");
    Scenes::Find<UIGameModeSubSelectPanel>()->MoveContent(map);
    Drive().Wait(1);
    // MoveContent takes the index from 0, while the cards are named from 1. The card has to be
    // scrolled into view before it can be tapped.
    Drive().Tap("MapCard" + std::to_string(map + 1) + "/UnLockPanel/JoinButton");
    AwaitGame();
  }

  void AwaitGame() {
    // The manager does not exist until the game scene is up, hence the check for null before
    // asking it.
    Drive().Until([] { return InGameManager::Instance() && InGameManager::Instance()->IngInGame(); });
    Drive().Wait(0.5f);
  }

  void Watch(std::string_view offer) {
    Drive().Tap(offer);
    // Both waits are needed: right after the tap there is no skip button yet, and waiting for its
    // absence alone would succeed at once. The video runs to its end and is never skipped.
    Drive().Until("SkipAdButton");
    Drive().Until([this] { return !Drive().IsVisible("SkipAdButton"); });
    Drive().RunFrames(5);
  }

  void ToLobby() { Play("tap LobbyButton\nback\nuntil SoloMode"); }

  // With SKEWER_SHOTS naming a folder, the rows leave their screens there to be looked at.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("SKEWER_SHOTS");
    if (folder) Drive().SaveShot(std::string(folder) + "/" + name + (Local() ? "-local" : "-server") + ".png");
  }

  static std::string CardOf(int goodsId) {
    for (const auto& card : Scenes::FindAll<UIResultRewardCard>()) {
      // Cards without item data and cards that are hidden are passed over, as the scene may hold
      // some that the player does not see.
      if (card->ItemData() && card->ItemData()->id == goodsId && card->GetNode().IsActiveInScene()) {
        return card->GetNode().Child("Reward/Amount").Get<ui::Label>().text;
      }
    }
    // A text and not a failure, so that the caller's comparison prints what it expected beside it.
    return "no card";
  }

  // A missing log reads as empty, so the check for a message fails in the normal way.
  std::string Log() const { return ReadFile(dataFolder.Path() + "/skewer.log").value_or(""); }
};

void SoloGame::Run(AmountsAndTexts& test) const {
  test.StartInLobby();
  // Taken before the game, since a new player may already hold some gold.
  const Money before = wallet::Held(GT_GOLD);
  const double recordedBefore = Player().m_UserGoldRushData.earnGold;
  test.EnterSoloGame();
  InGameManager& game = *InGameManager::Instance();
  // The score is put in directly and the game ended at once, so the row tests the payout and not
  // the play.
  game.LocalStage().ScoreCenter().m_iCurrentScore = score;
  game.InGameResult();
  test.Play("until LobbyButton\nwait 1");
  if (doubled) {
    // Before the video, the card shows the plain amount: 1234 / 100 is 12 in whole numbers.
    EXPECT_EQ(test.CardOf(kGoldId), std::to_string(score / 100));
    test.Watch("DoubleButton");
    test.Shot(fmt::format("result-{}-doubled", score));
  }
  EXPECT_EQ(test.CardOf(kGoldId), card);
  test.ToLobby();

  // Exact to the hundredth, as held and as kept, also after a restart.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    // Whole hundredths are compared, so that the fractions of a double cannot decide the result.
    EXPECT_EQ((wallet::Held(GT_GOLD) - before).InHundredths(), Money(gold).InHundredths());
    EXPECT_EQ(Player().m_UserGoodsData.gold, (before + Money(gold)).ToDouble());
    EXPECT_EQ(Player().m_UserGoldRushData.earnGold - recordedBefore, recordedGold);
    test.StartInLobby();
  }
}

void MatchEnd::Run(AmountsAndTexts& test) const {
  test.StartInLobby();
  const MatchMapData& row = *Game().DataManager().GetMatchMapData(kFirstMatchMapId + map);
  // The maps after the first are opened and paid for as a player would have.
  if (!Player().m_UserMatchMapData.Find(row.id)) Player().m_UserMatchMapData.MatchMapList.push_back({.MapID = row.id});
  // Pays the fee in advance, so that the map can be joined whatever the player holds.
  wallet::Add(GT_GOLD, row.entrance_fee);
  const int pointsBefore = Player().m_UserMatchMapData.Find(row.id)->Point;
  test.EnterMatch(map);
  // Read after entering, when the fee has been taken, so that the differences below hold the
  // match's rewards alone.
  const Money goldBefore = wallet::Held(GT_GOLD), grumeBefore = wallet::Held(GT_GRUME_POINT);

  InGameMatchManager& match = InGameManager::Instance()->InGameMatchManager();
  match.m_iMyCatchCount = myCatches;
  // Keeps the score in step with the catches at 100 for each; 12 catches make 1200.
  match.m_iMyScore = myCatches * 100;
  match.m_iEnermyCatchCount = theirCatches;
  InGameManager::Instance()->InGameResult();
  test.Play("until MatchConfirmButton\nwait 0.5");
  test.Drive().Expect(title);
  test.Play("back\nuntil LobbyButton\nwait 1");
  EXPECT_EQ(test.CardOf(kGrumePointId), grumeCard);
  EXPECT_EQ(test.CardOf(kGoldId), goldCard);
  test.Shot(fmt::format("result-map{}-{}", map + 1, myCatches > theirCatches ? "win" : "draw"));

  test.Play("back\nuntil JoinButton");
  EXPECT_EQ((wallet::Held(GT_GOLD) - goldBefore).InHundredths(), Money(gold).InHundredths());
  EXPECT_EQ((wallet::Held(GT_GRUME_POINT) - grumeBefore).InHundredths(), Money(grume).InHundredths());
  EXPECT_EQ(Player().m_UserMatchMapData.Find(row.id)->Point - pointsBefore, mapPoints);
}

void ForfeitAndRestart::Run(AmountsAndTexts& test) const {
  test.StartInLobby();
  wallet::Add(GT_GRUME_POINT, grumeBefore);
  test.Play("tap AgilityMode\nwait 1\ntap JoinButton");
  test.AwaitGame();
  // Leaves in the middle of the match without InGameResult, so that the loss has to be settled at
  // the next start.
  Game().Restart_APP();
  test.Drive().Until("TouchButton");
  test.StartInLobby();

  const auto shown = [](std::string_view name) { return Scenes::FindNode(name)->Get<ui::Label>().text; };
  EXPECT_EQ(shown("GrumePointButton/Amount"), counter);
  // The counter must agree with the wallet itself, not just show the right text.
  EXPECT_EQ(wallet::Held(GT_GRUME_POINT).ToDouble(), std::stod(counter));
  EXPECT_EQ(shown("GoldButton/Amount"), UtilsClass::DoubleToString(wallet::Balance(GT_GOLD)));
}

void OldSave::Run(AmountsAndTexts& test) const {
  test.StartInLobby();
  const std::string database = test.Local() ? "" : test.DatabaseFile();
  // The save is edited between this and the next start. A running game holds its own copy of the
  // goods and could write it over the edit.
  test.Quit();
  if (test.Local()) {
    const std::string path = test.dataFolder.Path() + "/Data/UserGoodsData.json";
    Json goods = Json::Parse(*ReadFile(path));
    // The local file holds plain numbers, so the old text is parsed first.
    goods.Set("gold", std::stod(gold));
    goods.Set("grumePoint", std::stod(grume));
    WriteFileSafely(path, goods.DumpIndented());
  } else {
    server::Database db(database);
    const auto cells = db.Get<std::string>("SELECT cells FROM saved_rows WHERE table_name = 'UserGoodsData'");
    Json row = Json::Parse(cells.value());
    // A server row holds its cells as text under the type "S", so the old notation goes in
    // unchanged.
    row.Set("gold", Json::Object{{"S", gold}});
    row.Set("grumePoint", Json::Object{{"S", grume}});
    db.Execute("UPDATE saved_rows SET cells = ? WHERE table_name = 'UserGoodsData'", row.Dump());
  }

  test.StartInLobby();
  EXPECT_EQ(Player().m_UserGoodsData.gold, goldRead);
  EXPECT_EQ(Player().m_UserGoodsData.grumePoint, grumeRead);
  // Further sums must go on from the rounded value: 35.7 becomes 36.7, with nothing of the old
  // fraction coming back.
  wallet::Add(GT_GOLD, 1);
  EXPECT_EQ(Player().m_UserGoodsData.gold, (Money(goldRead) + 1).ToDouble());
}

void PostOfCard::Run(AmountsAndTexts& test) const {
  test.StartInLobby();
  const std::string server = BuildPath("skewer-server");
  const std::string post =
      fmt::format("{} post --database '{}' --title Card --item {} --count 1", server, test.DatabaseFile(), item);
  const Outcome refused = Shell(test.dataFolder.Path(), post);
  // First half: the command line tool turns the item down before a post is made.
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.output, HasSubstr(refusal));

  // One that an older database holds is claimed, pays nothing and leaves its receipt unsettled.
  server::Operator(test.DatabaseFile()).SendPost({.title = "Card", .goods = {kGoldId, 1}});
  server::Database db(test.DatabaseFile());
  // Second half: the post was sent with an allowed item, because SendPost is not meant to take
  // this one, and is changed in the database afterwards.
  db.Execute("UPDATE posts SET item = ? WHERE title = 'Card'", item);
  const Money gold = wallet::Held(GT_GOLD);
  test.Play("tap MailButton\nwait 1\ntap GetButton\nwait 2");
  EXPECT_EQ(wallet::Held(GT_GOLD).InHundredths(), gold.InHundredths());
  // The item must not reach the player's belongings either.
  EXPECT_EQ(Player().m_UserStickData.FindItemData(item), nullptr);
  EXPECT_EQ(db.Get<std::int64_t>("SELECT COUNT(*) FROM saved_rows WHERE table_name = 'ClaimReceipt'"),
            std::optional<std::int64_t>(1));
  EXPECT_THAT(test.Log(), HasSubstr(fmt::format("of item {}, which is no goods item", item)));
}

void StartingItems::Run(AmountsAndTexts& test) const {
  const int count = test.Local() ? local : withServer;
  // The second start shows that the starting items are not handed out again and that their counts
  // survive saving.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    test.StartAtLobbyDoor();
    for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_SKILL, IT_EMOJI}) {
      for (const OwnedItem& owned : Player().ItemList(kind)->userItemDataList) {
        EXPECT_EQ(owned->count, count) << owned->id;
      }
    }
  }
}

void InstallOffThePath::Run(AmountsAndTexts& test) const {
  const std::string folder = test.dataFolder.Path();
  // The prefix is relative and so lands in the data folder, where Shell runs the line. An ASSERT,
  // because all that follows reads the installed files.
  ASSERT_EQ(Shell(folder, fmt::format("cmake --install '{}' --prefix '{}'", BuildPath(""), prefix)).status, 0);
  const std::string entry = folder + "/" + prefix + "/share/applications/skewer.desktop";
  const Outcome valid = Shell(folder, fmt::format("desktop-file-validate '{}'", entry));
  EXPECT_EQ(valid.status, 0);
  EXPECT_EQ(valid.output, "");

  std::string exec;
  for (const std::string& line : Split(*ReadFile(entry), '\n')) {
    if (line.starts_with("Exec=")) exec = line.substr(5);
  }
  // The path must be absolute and in quotes, or the spaces in the prefix would split it into
  // several arguments. The folder is made canonical because it may be reached through a link.
  EXPECT_EQ(exec, fmt::format("\"{}/{}/bin/skewer\"", fs::canonical(folder).string(), prefix));
  // As a desktop runs it: from elsewhere, with a PATH that has none of the prefix.
  const Outcome started = Shell("/", "env PATH=/usr/bin:/bin " + exec + " --version");
  EXPECT_EQ(started.status, 0) << started.output;
  EXPECT_THAT(started.output, HasSubstr("Skewer"));
}

void ShareWithoutOpener::Run(AmountsAndTexts& test) const {
  // Set before the start, since Localize below has to give the message in the same language that
  // the game shows.
  test.options.language = language;
  test.StartInLobby();
  // The host belongs to the running game, so this comes after the start and before the share that
  // depends on it.
  test.Drive().GetHost().hasOpener = false;
  if (fromResult) {
    test.Play("tap SoloMode\nuntil InGameScene_Match_Accuracy\nautoplay 200\nuntil LobbyButton\nwait 1");
  }
  test.Play("tap ShareButton\nwait 1");
  // Takes the first entry of the cache folder and so relies on the shared picture being the one
  // thing in it.
  const fs::path picture = fs::directory_iterator(Application::CacheFolder())->path();
  EXPECT_TRUE(test.Drive().Shows(Localize("share_saved_at", picture.string())));
  EXPECT_THAT(test.Log(), HasSubstr(fmt::format("The picture is saved as {}, but", picture.string())));
  test.Shot(fmt::format("share-{}-{}", fromResult ? "result" : "lobby", language));
}

TEST_P(AmountsAndTexts, AreAsTheRulesGiveThem) {
  // Picks the Run that belongs to the row's type. A new kind of row needs its own struct with such
  // a Run and a place in Case.
  std::visit([this](const auto& check) { check.Run(*this); }, GetParam().row->check);
}

INSTANTIATE_TEST_SUITE_P(, AmountsAndTexts, testing::ValuesIn(Params()), [](const auto& info) {
  // The suffix keeps the two runs of a kBoth row apart, because GoogleTest refuses names that
  // occur twice.
  return std::string(info.param.row->name) + (info.param.local ? "Local" : "WithServer");
});

}  // namespace
}  // namespace skewer
