#include "match/matchmaking/lobby_network.h"

#include "base/log.h"
#include "data/tables/stage_tables.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/loading/loading_scene_ctrl.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/game_state.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/frame/lobby_sub_popup.h"
#include "match/matchmaking/match_popup.h"
#include "match/matchmaking/match_room.h"
#include "match/network/versa_network_manager.h"
#include "match/network/view_ids.h"
#include "match/result/game_records.h"
#include "match/versus/matching_lobby_panel.h"
#include "platform/multiplayer.h"
#include "player/mission_manager.h"
#include "player/user_manager.h"
#include "protocol/relay_messages.h"
#include "services/notification/ui_server_notification_canvas.h"
#include "ui/common/goods/goods_counters.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {
namespace {

bool IsForThisSearch(const RoomInfo& room) { return MatchRoom::IsFor(room, Game().GAME_MODE, *Game().CurMatchMapData); }

bool HasFreeSeat(const RoomInfo& room) {
  if (!room.isOpen || !room.isVisible) {
    log::Debug("Room Is No Open {} Player Count {}", room.name, room.playerCount);
    return false;
  }
  if (room.playerCount >= room.maxPlayers) {
    log::Debug("OnRoomListUpdate : {}", room.name);
    return false;
  }
  return room.maxPlayers == Game().MAX_PLAYER;
}

void CountGameForMission() { MissionManager::Instance()->CheckMission(kPlayGameMissionId, 1); }

}  // namespace

void LobbyNetwork::OnStart() {
  m_VersaView = GetNode().Add<NetworkView>(view_id::kMatchmaking);
  m_VersaView->OnFromMaster("RPC_GameStart", this, &LobbyNetwork::RPC_GameStart);
  Versa().OnAllRecordsReceived.Subscribe(this, &LobbyNetwork::GameStart);

  MultiplayerClient& relay = Multiplayer();
  relay.onConnectedToMaster.Subscribe(this, &LobbyNetwork::OnConnectedToMaster);
  relay.onRoomListUpdate.Subscribe(this, &LobbyNetwork::OnRoomListUpdate);
  relay.onLeftLobby.Subscribe(this, [this] { m_RoomList.reset(); });
  relay.onCreatedRoom.Subscribe(this, [] { log::Debug("Room Created Succesfully"); });
  relay.onJoinedRoom.Subscribe(this, &LobbyNetwork::OnJoinedRoom);
  relay.onLeftRoom.Subscribe(this, &LobbyNetwork::OnLeftRoom);
  relay.onDisconnected.Subscribe(this, [this](DisconnectCause) { OnDisconnected(); });
  relay.onVerdict.Subscribe(this, &LobbyNetwork::OnVerdict);
  relay.onCreateRoomFailed.Subscribe(this, &LobbyNetwork::OnRoomRefused);
  relay.onJoinRoomFailed.Subscribe(this, &LobbyNetwork::OnRoomRefused);

  Versa().ReleaseProperties();
  SettleUnfinishedMatch();
  Versa().ConnectVersa();
  // The connection outlives the lobby: a match has taken it out of the room list, or a restart has left it in a room.
  relay.LeaveRoom();
  relay.JoinLobby();
}

void LobbyNetwork::OnConnectedToMaster() {
  log::Debug("Connected to Master.");
  SettleUnfinishedMatch();
  Multiplayer().JoinLobby();
  Game().UIServerNotificationCanvas().ClosePopUp();
}

// A match against another player waits for the relay to say whether it still is the one that held the room, and if so,
// how it ended as the relay saw it: a side that lost its link does not judge the match alone.
void LobbyNetwork::SettleUnfinishedMatch() {
  if (Versa().HasMatchBegun() || m_bAskingVerdict) return;
  if (results::NeedsRelayRun() && Multiplayer().RelayRun().empty()) return;
  const std::string ticket = results::VerdictTicket(Multiplayer().RelayRun());
  if (!ticket.empty() && Multiplayer().RelayJudges()) {
    m_bAskingVerdict = Multiplayer().AskVerdict(ticket);
    return;
  }
  OnVerdict({});
}

void LobbyNetwork::OnVerdict(const std::string& verdict) {
  m_bAskingVerdict = false;
  const results::Unfinished unfinished = results::SettleUnfinishedMatch(Multiplayer().RelayRun(), verdict);
  if (unfinished.kind == results::Unfinished::kNone) return;
  // The lobby's counters were filled before the match was settled.
  RefreshGoodsCounters();
  m_unfinishedNotice = results::Describe(unfinished);
}

void LobbyNetwork::OnDisconnected() {
  m_RoomList.reset();
  m_bAskingVerdict = false;
  m_MatchPopup->OnClickMatchingCancelButton();
}

// A server that is stopping makes no room: the search ends at once, back at the map that was chosen.
void LobbyNetwork::OnRoomRefused(const std::string& reason) {
  if (reason != relay::kStopping || !m_bWantsMatch) return;
  m_bWantsMatch = false;
  ReleaseMatchData();
  m_MatchPopup->OnClickMatchingCancelButton();
  LobbyPopups()
      .UILobbyNotificationPopup()
      .ShowNoticePopup(Localize("ui_notification_server_stopping"))
      .ShowNoticeOkFunc();
}

void LobbyNetwork::OnRoomListUpdate(const std::vector<RoomInfo>& rooms) {
  log::Debug("Room Count {}", rooms.size());
  m_RoomList = rooms;
  CheckJoinOrCreateRoom();
}

void LobbyNetwork::OnClick_StartMatch() {
  if (!Multiplayer().IsConnected() || Multiplayer().InRoom()) return;
  ReleaseMatchData();
  m_bWantsMatch = m_bIngMatch = true;
  Versa().ReleaseProperties();
  Versa().SetVersaNickName(Game().UserManager().m_UserInfoData.nickname);
  CheckJoinOrCreateRoom();
  m_MatchPopup->Setup();
}

// A list that is still on its way calls this again. Making a room without it could miss a player who is waiting.
void LobbyNetwork::CheckJoinOrCreateRoom() {
  if (!m_bIngMatch || !m_RoomList || !Multiplayer().IsReady()) return;
  for (const RoomInfo& room : *m_RoomList) {
    if (HasFreeSeat(room) && IsForThisSearch(room)) {
      Multiplayer().JoinRoom(room.name);
      return;
    }
  }
  CreateRoom();
}

void LobbyNetwork::CreateRoom() {
  if (!Multiplayer().IsReady()) return;
  const RoomInfo room = MatchRoom::Draw(Game().GAME_MODE, *Game().CurMatchMapData).ToRoomInfo();
  log::Debug("Creating the room {} {}", room.name, room.properties.Dump());
  Multiplayer().CreateRoom(room);
}

void LobbyNetwork::OnJoinedRoom() {
  log::Debug("Joined Room");
  const RoomInfo& room = *Multiplayer().CurrentRoom();
  // The answer to a search that was cancelled meanwhile.
  if (!m_bWantsMatch) return Versa().LeftRoom();
  if (!IsForThisSearch(room)) return SearchElsewhere();

  const MatchRoom rules = MatchRoom::Read(room, Game().GAME_MODE, *Game().CurMatchMapData);
  Game().MATCH_MAP_ID = rules.mapId;
  Game().MATCH_MAP_THROWLEVEL = rules.throwLevel;
  Versa().matchFoodsList = rules.targetFoods;
  log::Debug("Target foods {}", rules.targetFoods.size());

  m_bIngMatch = false;
  m_bIngWaitOtherPlayer = true;
  Versa().JoinedRoom();
}

void LobbyNetwork::SearchElsewhere() {
  ReleaseMatchData();
  m_bIngMatch = true;
  Versa().LeftRoom();
}

void LobbyNetwork::OnFrame() {
  // Once the connection's own popup has gone, which would take this one along.
  UIServerNotificationCanvas& notices = Game().UIServerNotificationCanvas();
  if (!m_unfinishedNotice.empty() && Multiplayer().IsReady() && !notices.IsShown()) {
    notices.ShowPopup(std::exchange(m_unfinishedNotice, {})).ShowOkFunc();
  }
  if (m_bIngMatch) {
    m_fCurMatchTime += Time::Delta();
    if (m_fCurMatchTime > m_fMatchTimeLength) {
      m_bIngMatch = false;
      CreateRoom();
    }
  }
  if (m_bIngWaitOtherPlayer && Multiplayer().InRoom()) WaitForOtherPlayer();
}

void LobbyNetwork::WaitForOtherPlayer() {
  const MultiplayerClient& relay = Multiplayer();
  if (relay.PlayerCount() > 1) {
    // A room that closes without sending its records has just taken the bot.
    const bool isTooLate = !relay.IsMasterClient() && !relay.CurrentRoom()->isOpen && Versa().m_PlayerList.empty();
    if (isTooLate) SearchElsewhere();
    return;
  }
  m_fCurfWaitOtherPlayerTime += Time::Delta();
  if (m_fCurfWaitOtherPlayerTime <= m_fWaitOtherPlayerTimeLength) return;
  m_fCurfWaitOtherPlayerTime = 0;
  if (Versa().SetBotData()) GameStart();
}

void LobbyNetwork::GameStart() {
  if (Game().GAME_MODE == GM_SINGLE) {
    // A match is counted with the note that it began.
    CountGameForMission();
    LoadingSceneCtrl::LoadScene(kInGameSceneName);
    LoadingSceneCtrl::InGameProgrss = 1;
    LoadingSceneCtrl::Title_Loading = false;
  } else {
    Multiplayer().SetRoomFlags(false, false);
    m_VersaView->Call("RPC_GameStart", CallTarget::All);
  }
}

void LobbyNetwork::RPC_GameStart() {
  if (Versa().HasMatchBegun() || Versa().m_PlayerList.size() != Game().MAX_PLAYER) return;
  Versa().BeginMatch();
  results::NoteMatchBegun(Game().GAME_MODE, *Game().CurMatchMapData, Versa().MatchRelayRun(),
                          Versa().MatchRelayToken());
  ReleaseMatchData();
  PlayEffect("Match_Found");

  // The versus scene waits behind the loading screen until both members have the game scene.
  LoadingSceneCtrl::InGameProgrss = 0;
  LoadingSceneCtrl::Title_Loading = false;
  LoadNetworkLevel(kInGameSceneName);
  LoadingSceneCtrl::LoadScene(kVersusSceneName, LoadSceneMode::Additive);
}

void LobbyNetwork::OnClickLeftRoom() {
  // The game scene replaces the lobby in the next frame.
  if (Versa().HasMatchBegun()) return;
  m_bWantsMatch = false;
  ReleaseMatchData();
  if (!Multiplayer().InRoom()) return;
  log::Debug("Click Left Room {}", Multiplayer().IsMasterClient() ? "MasterClient" : "NoMasterClient");
  Versa().LeftRoom();
}

void LobbyNetwork::OnLeftRoom() {
  log::Debug("Left Room");
  // A new search may have begun while the old room was being left.
  if (!m_bIngMatch) m_MatchPopup->OnClickMatchingCancelButton();
}

void LobbyNetwork::ReleaseMatchData() {
  m_fCurMatchTime = m_fCurfWaitOtherPlayerTime = 0;
  m_bIngMatch = m_bIngWaitOtherPlayer = false;
}

}  // namespace skewer
