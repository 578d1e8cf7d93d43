/*
 * Implements the steps that bring the game and a scripted peer through the start of a match. Meet
 * puts both in one room, ExchangeRecords, LoadScenes and CountDown then follow in that order, and
 * BeginMatch runs all four. The steps branch on who is the room's master, since the peer has to
 * say what the game would otherwise wait for. Await and Settle keep the two sides in step by
 * handling network messages without running frames.
 */
#include "match/match_test.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/in_game_manager.h"
#include "match/matchmaking/match_room.h"
#include "match/network/versa_network_manager.h"
#include "platform/application.h"

namespace skewer {
namespace {

// The view for Ping and Pong alone. It must differ from the views of the game, whose calls have
// their own handlers.
constexpr int kTestView = 9000;

}  // namespace

void MatchTest::SetUp() {
  options.server = server->Url();
  StartInLobby();
  peer = std::make_unique<Peer>(server->Url(), Application::Version());
}

// Needs the in-game scene, since the instance is dereferenced unchecked.
InGameManager& MatchTest::InGame() { return *InGameManager::Instance(); }
InGameMatchManager& MatchTest::Scores() { return InGame().InGameMatchManager(); }

// The menu is skipped when the mode is already chosen and its join button can be tapped, as on a
// second search in a row.
void MatchTest::Search(GAME_MODE mode) {
  if (Game().GAME_MODE != mode || !Drive().CanTap("JoinButton")) {
    Play(mode == GM_MATCH_SKILL ? "tap PlayMenu\ntap SkillMode" : "tap PlayMenu\ntap AgilityMode");
  }
  // A new player is reminded to equip a skill.
  if (Drive().CanTap("NoticeCloseButton")) Drive().Tap("NoticeCloseButton");
  Play("tap MapCard1/UnLockPanel/JoinButton");
}

void MatchTest::Meet(GAME_MODE mode, Role role) {
  if (role == Role::Master) {
    Search(mode);
    // Takes the first room listed, so no other host may have one open at this point.
    peer->Await([&] { return !peer->Rooms().empty(); });
    peer->Join(peer->Rooms().front().name);
  } else {
    bool listed = false;
    // Declared after the flag, so it is destroyed first and the subscription ends before the flag
    // it writes to is gone.
    const Scope scope;
    Multiplayer().onRoomListUpdate.Subscribe(scope,
                                             [&](const std::vector<RoomInfo>& rooms) { listed = !rooms.empty(); });
    peer->Create(MatchRoom::Draw(mode, *Game().DataManager().GetMatchMapData(kFirstMatchMapId)).ToRoomInfo());
    // The game must know of the peer's room before it searches, or it would find none to join and
    // become the master itself.
    Await([&] { return listed; });
    Search(mode);
  }
  // Each side hears of the other separately, so both counts are awaited.
  Await([&] { return Multiplayer().PlayerCount() == 2 && peer->Client().PlayerCount() == 2; });
}

void MatchTest::ExchangeRecords(const std::string& record) {
  if (Multiplayer().IsMasterClient()) {
    peer->Say(view_id::kNetworkManager, "RPC_MasterAddPlayerData", record);
    peer->Say(view_id::kNetworkManager, "RPC_SendToMasterALLRecive");
  } else {
    peer->Say(view_id::kNetworkManager, "RPC_NonMasterAddPlayerData", record);
    // A master sends two records, its own and then the guest's. The empty object takes the place
    // of the second.
    peer->Say(view_id::kNetworkManager, "RPC_NonMasterAddPlayerData", "{}");
    peer->Say(view_id::kMatchmaking, "RPC_GameStart");
  }
  Await([] { return Versa().HasMatchBegun(); });
  Drive().Until("LoadingScene");
}

void MatchTest::LoadScenes() {
  peer->Say(view_id::kNetworkManager, "RPC_LoadedGameScene");
  Drive().RunFrames(2);
  Settle();
  Drive().Until("MatchingLobby", 10);
}

void MatchTest::CountDown() {
  if (!Multiplayer().IsMasterClient()) {
    peer->Say(view_id::kVersus, "RPC_StartInGame");
    Settle();
  }
  Drive().Until([] { return !Scenes::IsLoaded("MatchingLobby"); }, "the start", 17);
}

void MatchTest::BeginMatch(GAME_MODE mode, Role role) {
  Meet(mode, role);
  ExchangeRecords();
  LoadScenes();
  CountDown();
}

void MatchTest::Await(const std::function<bool()>& condition) {
  MainQueue& queue = *Drive().GetEngine().Queue();
  peer->Await(condition, [&] {
    // The condition is tested before each queued task, so the game handles no more messages than
    // are needed to meet it.
    while (!condition() && queue.RunOne()) {
    }
  });
}

void MatchTest::Settle() {
  const Scope scope;
  const auto answer = [](const Json&, const CallInfo&) {
    Multiplayer().SendCall(kTestView, "Pong", CallTarget::Others, {});
  };
  Multiplayer().SetCallHandler(kTestView, "Ping", {scope, answer});
  peer->Listen(kTestView, "Pong");
  // Pongs from earlier calls stay in the list, so the wait is for one more than before: with 3
  // heard, it ends at the 4th.
  const std::size_t answered = peer->Heard("Pong").size();
  peer->Say(kTestView, "Ping");
  Await([&] { return peer->Heard("Pong").size() > answered; });
}

void MatchTest::LosePeer(bool killed) {
  if (killed) {
    peer.reset();
    // The new peer is connected but in no room, so a test can go on using it without raising the
    // player count.
    peer = std::make_unique<Peer>(server->Url(), Application::Version());
  } else {
    peer->Leave();
  }
  Await([] { return Multiplayer().PlayerCount() < 2; });
}

}  // namespace skewer
