/*
 * Checks how the game finds an opponent, what it does when nobody comes and how it copes when the
 * opponent or the server goes away. The peer hosts or joins rooms through the steps of MatchTest,
 * while time limits in the tests pin down when the bot arrives and when play starts. Gold, the
 * mission count and the room's state show whether a search had the effects it should. The last
 * suite goes through both roles and four moments of losing the opponent, and expects a result
 * screen from each.
 */
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/in_game_manager.h"
#include "match/match_test.h"
#include "match/matchmaking/lobby_network.h"
#include "match/matchmaking/match_room.h"
#include "match/network/versa_network_manager.h"
#include "match/scoring/in_game_match_manager.h"
#include "platform/application.h"
#include "player/mission_manager.h"
#include "player/user_manager.h"
#include "player/wallet.h"

namespace skewer {
namespace {

using testing::ElementsAre;

const MatchMapData& Map(int index = 0) { return *Game().DataManager().GetMatchMapData(kFirstMatchMapId + index); }
// The mission must already have an entry, since the result of Find is dereferenced unchecked.
float GamesForMission() { return Game().UserManager().m_UserMissionData.Find(kPlayGameMissionId)->count; }

using Matchmaking = MatchTest;

// The peer only looks at the list of rooms here and never joins, so the game stays alone in its
// room.
TEST_F(Matchmaking, WithNobodyThereTheBotComesAfterTheWaitAndPlaysToTheEnd) {
  const double gold = wallet::Balance(GT_GOLD);
  Search(GM_MATCH_AGILITY);
  peer->Await([&] { return !peer->Rooms().empty(); });
  const RoomInfo room = peer->Rooms().front();
  // The name is the mode followed by a number from 1000 to 9999.
  EXPECT_THAT(room.name, testing::MatchesRegex("GM_MATCH_AGILITY[1-9][0-9]{3}"));
  EXPECT_THAT(
      room.properties.Dump(),
      testing::MatchesRegex(R"(\{"MODE_TYPE":1,"MATCH_FOOD":\[40049\],"MAP_NAME":[12],"HAND_ITEM_IDX":300000\})"));

  // The search is still on after 9.5 seconds, and the bot must have come within the 3 seconds
  // after that.
  Play("expect 1~3\nwait 9.5\nexpect Looking for a rival");
  Drive().Until("MatchingLobby", 3);
  EXPECT_TRUE(Versa().WithBot());
  // Even after 15.8 seconds in this scene play has not begun, though the entrance fee is already
  // paid.
  Drive().Wait(15.8f);
  Drive().Expect(Versa().m_EnermyPlayerInGameData->nickName);
  EXPECT_EQ(wallet::Balance(GT_GOLD), gold - Map().entrance_fee);
  EXPECT_FALSE(InGame().IngInGame());

  Play("until ResultScene\nwait 1");
  // Nobody plays for the user, so the bot's catches decide the match.
  EXPECT_GT(Scores().m_iEnermyCatchCount, 10);
  EXPECT_EQ(Scores().WinIdx, -1);
  EXPECT_EQ(GamesForMission(), 1);
  EXPECT_FALSE(Multiplayer().InRoom());
}

TEST_F(Matchmaking, OnlyAnOpenRoomOfTheSameModeAndMapIsJoinedAndItsRulesAreChecked) {
  const auto roomOf = [](GAME_MODE mode, int map, std::string name) {
    RoomInfo room = MatchRoom::Draw(mode, Map(map)).ToRoomInfo();
    room.name = std::move(name);
    return room;
  };
  // The first four rooms each differ in one point from what is searched for, and are named after
  // it. The one that fits comes last, so it is not found merely by being first.
  std::vector<RoomInfo> rooms = {roomOf(GM_MATCH_AGILITY, 0, "mode"), roomOf(GM_MATCH_SKILL, 1, "map"),
                                 roomOf(GM_MATCH_SKILL, 0, "closed"), roomOf(GM_MATCH_SKILL, 0, "full"),
                                 roomOf(GM_MATCH_SKILL, 0, "fits")};
  rooms[2].isOpen = false;
  // Of these eight entries 40003 and 40001 remain, in their order: the repeated 40003, the string
  // and the other numbers are dropped. The map value 99 is not taken over either, and the throw
  // level must still be 1 or 2.
  rooms[4].properties.Set("MATCH_FOOD", Json::Parse(R"([40003, "x", 40003, 7, 40050, 1e99, 49999, 40001])"));
  rooms[4].properties.Set("MAP_NAME", 99);
  std::size_t listed = 0;
  const Scope scope;
  Multiplayer().onRoomListUpdate.Subscribe(scope, [&](const std::vector<RoomInfo>& list) { listed = list.size(); });
  // Holds the hosts until the end of the test, so that they stay connected while the game
  // searches.
  std::vector<std::unique_ptr<Peer>> hosts;
  for (const RoomInfo& room : rooms) {
    hosts.emplace_back(std::make_unique<Peer>(server->Url(), Application::Version()))->Create(room);
    if (room.name == "full") peer->Join("full");
  }
  // The search may start only when the game knows all five rooms, or it could pass the test
  // without having had the choice.
  Await([&] { return listed == rooms.size(); });

  Search(GM_MATCH_SKILL);
  ASSERT_TRUE(Multiplayer().InRoom());
  EXPECT_EQ(Multiplayer().CurrentRoom()->name, "fits");
  EXPECT_THAT(Versa().matchFoodsList, ElementsAre(40003, 40001));
  EXPECT_THAT(Game().MATCH_MAP_THROWLEVEL, testing::AnyOf(1, 2));
}

TEST_F(Matchmaking, CancellingEndsTheSearchEvenBeforeTheRoomHasArrived) {
  const double gold = wallet::Balance(GT_GOLD);
  Search(GM_MATCH_AGILITY);
  Play("back\nwait 0.2");
  EXPECT_FALSE(Multiplayer().InRoom());

  LobbyNetwork& network = *Scenes::Find<LobbyNetwork>();
  // No frame runs between the two calls, so the search is cancelled before an answer about its
  // room can be handled.
  network.OnClick_StartMatch();
  network.OnClickLeftRoom();
  // Well past the 13 seconds within which a bot would have come, so a search that was still alive
  // would show.
  Drive().Wait(25);
  EXPECT_EQ(Scenes::ActiveName(), "LobbyScene");
  EXPECT_FALSE(Multiplayer().InRoom());
  EXPECT_FALSE(Drive().IsVisible("UIMatchPopup"));
  EXPECT_EQ(wallet::Balance(GT_GOLD), gold);

  // A search that follows at once must survive the leaving of the last one's room.
  Search(GM_MATCH_AGILITY);
  network.OnClickLeftRoom();
  network.OnClick_StartMatch();
  Drive().Until("MatchingLobby", 13);
}

TEST_F(Matchmaking, TheBotWaitsWhileThereAreTwoAndEqualNamesAreToldApart) {
  Game().UserManager().m_UserInfoData.nickname = "Twin";
  // Must come before the exchange, so that the records sent during it are kept for Heard.
  peer->Listen(view_id::kNetworkManager, "RPC_NonMasterAddPlayerData");
  Meet(GM_MATCH_AGILITY, Role::Master);
  EXPECT_EQ(peer->Client().Members().front().nickname, "Twin");
  // Alone, the game would have a bot by now; the second player in the room holds it back.
  Drive().Wait(15);
  EXPECT_FALSE(Versa().HasMatchBegun());

  ExchangeRecords(R"({"nickName": "Twin", "stickId": 10003, "stickLevel": 2})");
  LoadScenes();
  // Both records carry the nickname Twin, so the stick ids show which is whose: the game keeps its
  // own 10000 and gives 10003 to the opponent.
  EXPECT_EQ(Versa().m_MyPlayerInGameData->stickId, 10000);
  EXPECT_EQ(Versa().m_EnermyPlayerInGameData->stickId, 10003);
  EXPECT_FALSE(peer->Client().CurrentRoom()->isOpen);
  ASSERT_EQ(peer->Heard("RPC_NonMasterAddPlayerData").size(), 2u);
  // The second call carries the peer's record back. The three fields it gave are kept, and the
  // rest is filled in, for example accLevel with 1.
  EXPECT_EQ(
      peer->Heard("RPC_NonMasterAddPlayerData")[1][0].AsString(),
      R"({"nickName":"Twin","stickId":10003,"stickLevel":2,"accId":20000,"accLevel":1,"gasId":30000,"gasLevel":1,)"
      R"("level":0,"rank":0,"emojiList":[0,0,0],"skillList":[],"IconId":40000,"Score":0,"Count":0,"Combo":0,)"
      R"("BestCombo":0,"matchfoodsList":[40049]})");
}

TEST_F(Matchmaking, AGuestKeepsAnEarlyAnnouncementCountsTheMissionAndTakesOverTheCountdown) {
  Meet(GM_MATCH_AGILITY, Role::Guest);
  // Said before the records are exchanged. LoadScenes, which would say it again, is left out, so
  // the game gets to the next scene only if it remembered this.
  peer->Say(view_id::kNetworkManager, "RPC_LoadedGameScene");
  ExchangeRecords(R"({"nickName": ""})");
  Drive().Until("MatchingLobby", 10);
  EXPECT_EQ(GamesForMission(), 1);

  // As a guest the game does not start play by itself, however long it waits for the master.
  Drive().Wait(20);
  peer->Say(view_id::kVersus, "RPC_SetMatchingTime", 5);
  LosePeer(false);
  // With 5 on the countdown when the master leaves, the game starts play on its own between 5.9
  // and 6.1 seconds later.
  Drive().Wait(5.9f);
  EXPECT_FALSE(InGame().IngInGame());
  Drive().Wait(0.2f);
  EXPECT_TRUE(InGame().IngInGame());
}

TEST_F(Matchmaking, AGuestWhoseRoomHasJustTakenTheBotLooksElsewhere) {
  Meet(GM_MATCH_AGILITY, Role::Guest);
  // Closes and hides the room as a master does after taking the bot. The game must give up this
  // room and still reach a match in time, with a bot of its own.
  peer->Client().SetRoomFlags(false, false);
  Settle();
  Drive().Until("MatchingLobby", 13);
  EXPECT_TRUE(Versa().WithBot());
}

TEST_F(Matchmaking, ALostServerLeavesOnlyTheRestart) {
  BeginMatch(GM_MATCH_AGILITY, Role::Guest);
  // Destroys the embedded server while the match runs, which cuts off the game and the peer alike.
  server.reset();
  Await([] { return !Multiplayer().IsConnected(); });
  Play("wait 0.5\nexpect The connection to the server was lost.\ntap ServerOkButton\nuntil TitleScene");
}

// The order matters: the test compares phases with >= to decide how many steps to take before the
// loss.
enum class Phase { Waiting, Loading, CountingDown, Playing };

// Whether the game is the master, and when its opponent goes.
class LosingTheOpponent : public MatchTest, public testing::WithParamInterface<std::tuple<bool, Phase>> {};

TEST_P(LosingTheOpponent, StillEndsInAResult) {
  const auto [isMaster, phase] = GetParam();
  Meet(GM_MATCH_AGILITY, isMaster ? Role::Master : Role::Guest);
  if (phase == Phase::Waiting) {
    // Half of the exchange, which must be forgotten.
    peer->Say(view_id::kNetworkManager, isMaster ? "RPC_MasterAddPlayerData" : "RPC_NonMasterAddPlayerData", "{}");
    Settle();
  } else {
    ExchangeRecords();
    // The peer has not said that its scene is loaded, so the game must still be waiting after five
    // seconds.
    Drive().Wait(5);
    ASSERT_FALSE(Scenes::IsLoaded("MatchingLobby"));
  }
  if (phase >= Phase::CountingDown) LoadScenes();
  if (phase >= Phase::Playing) CountDown();

  // Each role and each phase meets both ways of going.
  LosePeer(/*killed=*/(static_cast<int>(phase) + isMaster) % 2 == 0);
  Drive().Until("ResultScene", 85);
  // A bot steps in only if the opponent goes before the match has begun. Later the match runs to
  // its end without one.
  EXPECT_EQ(Versa().WithBot(), phase == Phase::Waiting);
}

INSTANTIATE_TEST_SUITE_P(Match, LosingTheOpponent,
                         testing::Combine(testing::Bool(), testing::Values(Phase::Waiting, Phase::Loading,
                                                                           Phase::CountingDown, Phase::Playing)));

}  // namespace
}  // namespace skewer
