/*
 * Carries a match from entering a room to leaving it, over calls that the members send each other
 * by name. JoinedRoom sends the local record to the master, who passes on what it holds; when
 * enough members have reported a full list, OnAllRecordsReceived is raised. BeginMatch then ends
 * the exchange: the record handlers ignore what comes later, and a departure is treated as part of
 * the match. Once the game scene loads, the members in it are counted to finish the loading, and
 * InGameEnd leaves the room and reports whether the relay heard this side.
 */
#include "match/network/versa_network_manager.h"

#include <algorithm>

#include "base/log.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/loading/loading_scene_ctrl.h"
#include "gameplay/game_state.h"
#include "match/network/view_ids.h"
#include "match/result/game_records.h"
#include "platform/application.h"
#include "platform/multiplayer.h"
#include "player/user_manager.h"
#include "protocol/endpoints.h"
#include "protocol/relay_messages.h"
#include "services/notification/ui_server_notification_canvas.h"

namespace skewer {
namespace {

constexpr float kKeepAliveInBackgroundSeconds = 300;
// How long the master waits for the opponent to answer the end of the match by leaving: a little longer than the
// relay keeps a member that it does not hear.
constexpr float kFarewellSeconds = std::chrono::duration<float>(kRelaySilence).count() + 2;

void LogRooms(const std::vector<RoomInfo>& rooms) {
  for (const RoomInfo& room : rooms) {
    log::Debug("Room {} open {} visible {} players {}", room.name, room.isOpen, room.isVisible, room.playerCount);
  }
}

void OnDisconnected(DisconnectCause cause) {
  log::Debug("OnDisconnected : {}", NameOf(cause));
  // A disconnect that this client asked for is only logged; every other cause brings up the
  // restart popup.
  if (cause != DisconnectCause::ByClient) Game().ShowRestartPopup("notification_popup_server_lost");
}

}  // namespace

std::string VersaNetworkManager::MatchRelayRun() const {
  return m_bWithBotPlay ? std::string() : Multiplayer().RelayRun();
}

std::string VersaNetworkManager::MatchRelayToken() const {
  return m_bWithBotPlay ? std::string() : Multiplayer().RelayToken();
}

void VersaNetworkManager::OnCreate() {
  // A second instance goes before it registers or subscribes to anything, so the first one stays
  // the only receiver.
  if (m_Instance) return GetNode().Destroy();
  m_Instance = this;

  VersaView = GetNode().Add<NetworkView>(view_id::kNetworkManager);
  // The names are what the senders pass to Call, so a name changed here must change there and at
  // the peers too.
  VersaView->On("RPC_MasterAddPlayerData", this, &VersaNetworkManager::RPC_MasterAddPlayerData);
  VersaView->OnFromMaster("RPC_NonMasterAddPlayerData", this, &VersaNetworkManager::RPC_NonMasterAddPlayerData);
  VersaView->On("RPC_SendToMasterALLRecive", this, &VersaNetworkManager::RPC_SendToMasterALLRecive);
  VersaView->On("RPC_LoadedGameScene", this, &VersaNetworkManager::RPC_LoadedGameScene);
  VersaView->OnFromMaster("RPC_LoadGameOthers", this, &VersaNetworkManager::RPC_LoadGameOthers);

  SetVersaNickName(Game().UserManager().m_UserInfoData.nickname);
  Multiplayer().SetKeepAliveInBackground(kKeepAliveInBackgroundSeconds);
  ListenToRelay();
  Scenes::OnLoaded().Subscribe(this, &VersaNetworkManager::OnSceneLoaded);
}

void VersaNetworkManager::ListenToRelay() {
  MultiplayerClient& relay = Multiplayer();
  relay.onDisconnected.Subscribe(this, OnDisconnected);
  relay.onPlayerLeftRoom.Subscribe(this, &VersaNetworkManager::OnPlayerLeftRoom);
  relay.onMatchVoided.Subscribe(this, &VersaNetworkManager::OnMatchVoided);

  // Only the pointer to the text is captured, so the helper must be given string literals, which
  // outlive the subscription.
  const auto logs = [this](Event<>& event, const char* line) {
    event.Subscribe(this, [line] { log::Debug("{}", line); });
  };
  logs(relay.onConnected, "OnConnected");
  logs(relay.onJoinedLobby, "OnJoinedLobby");
  logs(relay.onLeftLobby, "OnLeftLobby");
  relay.onRoomListUpdate.Subscribe(this, LogRooms);
  relay.onCreateRoomFailed.Subscribe(this, [](const std::string& why) { log::Debug("OnCreateRoomFailed : {}", why); });
  relay.onJoinRoomFailed.Subscribe(this, [](const std::string& why) { log::Debug("OnJoinRoomFailed : {}", why); });
  relay.onErrorInfo.Subscribe(this, [](const std::string& why) { log::Debug("OnErrorInfo : {}", why); });
  relay.onPlayerEnteredRoom.Subscribe(
      this, [](const RoomMember& who) { log::Debug("OnPlayerEnteredRoom {}", who.nickname); });
  relay.onMasterClientSwitched.Subscribe(
      this, [](const RoomMember& who) { log::Debug("Switch MasterClient {}", who.nickname); });
}

void VersaNetworkManager::SetVersaNickName(std::string nickname) {
  m_PlayerName = std::move(nickname);
  Multiplayer().SetNickname(m_PlayerName);
}

void VersaNetworkManager::ConnectVersa() {
  if (!Multiplayer().Connect(Application::Version())) return;
  Game().UIServerNotificationCanvas().ShowPopup(Localize("ui_requesting_data_notification")).SetWatingNoti();
}

void VersaNetworkManager::ReleaseProperties() {
  // The food list is dropped only here. ForgetRecords keeps it, because JoinedRoom clears the
  // records and Hold then copies the list into the new ones.
  matchFoodsList.clear();
  ForgetRecords();
}

void VersaNetworkManager::ForgetRecords() {
  // This releases only the manager's shares in the records; whoever else holds a Record keeps it
  // alive.
  m_MyPlayerInGameData = m_EnermyPlayerInGameData = nullptr;
  m_PlayerList.clear();
  m_MembersWithAllRecords.clear();
  m_MembersInGame.clear();
  PlayersInGame = 0;
  m_bWithBotPlay = m_bMatchBegun = m_bOpponentLost = m_bMatchVoided = false;
}

void VersaNetworkManager::Hold(Record& side, PlayerInGameData record) {
  // The local food list replaces whatever list the record brought, so matchFoodsList must be
  // filled before any record is held. The side and m_PlayerList share one object, so a change
  // through either shows in both.
  record.matchfoodsList = matchFoodsList;
  side = std::make_shared<PlayerInGameData>(std::move(record));
  m_PlayerList.push_back(side);
}

void VersaNetworkManager::JoinedRoom() {
  // The old records must go first: the handlers keep a side that is already filled and would
  // ignore the new record. The master's own offer reaches the handler below too, marked as local.
  ForgetRecords();
  VersaView->Call("RPC_MasterAddPlayerData", CallTarget::Master, PlayerInGameData::OfLocalPlayer().ToText());
}

void VersaNetworkManager::RPC_MasterAddPlayerData(std::string json, const CallInfo& info) {
  if (!Multiplayer().IsMasterClient() || m_bMatchBegun) return;
  const std::optional<PlayerInGameData> record = PlayerInGameData::FromPeer(json);
  if (!record) return;
  // The first record of a side stays. A repeated one changes nothing here, but still causes the
  // list to be sent again.
  if (Record& side = info.isLocal ? m_MyPlayerInGameData : m_EnermyPlayerInGameData; !side) Hold(side, *record);

  // The whole list goes out each time, since the other side may have entered after the master's
  // record was held. If the master's record arrives there twice and then the other's own, the
  // second arrival fills the own side from local data and the third is ignored.
  for (const Record& held : m_PlayerList)
    VersaView->Call("RPC_NonMasterAddPlayerData", CallTarget::Others, held->ToText());
  CheckReciveALLData();
}

// Names may be equal or empty, so the order tells whose a record is: the master sends its own, and then ours back.
void VersaNetworkManager::RPC_NonMasterAddPlayerData(std::string json) {
  // On this side the opponent's record is filled first, so holding the own one means that both are
  // here.
  if (m_MyPlayerInGameData || m_bMatchBegun) return;
  // The returned record must still be readable, although only its arrival counts and its content
  // is not used.
  const std::optional<PlayerInGameData> record = PlayerInGameData::FromPeer(json);
  if (!record) return;
  if (!m_EnermyPlayerInGameData) {
    Hold(m_EnermyPlayerInGameData, *record);
  } else {
    // The master has no say in what the player is.
    Hold(m_MyPlayerInGameData, PlayerInGameData::OfLocalPlayer());
  }
  CheckReciveALLData();
}

bool VersaNetworkManager::CheckReciveALLData() {
  // Called after each record, so with a MAX_PLAYER of 2 the first one returns false and the second
  // sends the report. Reporting twice does not count twice, because the master collects sender ids
  // in a set.
  if (m_PlayerList.size() != Game().MAX_PLAYER) return false;
  VersaView->Call("RPC_SendToMasterALLRecive", CallTarget::Master);
  return true;
}

void VersaNetworkManager::RPC_SendToMasterALLRecive(const CallInfo& info) {
  // Reports count only while the master's own list is full, and BeginMatch closes this step. With
  // two records held, the event waits for two different senders, the master being one of them.
  if (!Multiplayer().IsMasterClient() || m_bMatchBegun || m_PlayerList.size() != Game().MAX_PLAYER) return;
  m_MembersWithAllRecords.insert(info.sender);
  if (m_MembersWithAllRecords.size() == m_PlayerList.size()) OnAllRecordsReceived.Raise();
}

bool VersaNetworkManager::SetBotData() {
  std::optional<PlayerInGameData> bot = PlayerInGameData::OfBot();
  if (!bot) return false;
  // The bot fills the opponent's side directly, without any exchange, and gets the same food list
  // through Hold.
  Hold(m_EnermyPlayerInGameData, std::move(*bot));
  m_bWithBotPlay = true;
  return true;
}

void VersaNetworkManager::OnPlayerLeftRoom(const RoomMember& member, bool lost) {
  log::Debug("OnPlayerLeftRoom {}{}", member.nickname, lost ? " (lost)" : "");
  if (m_bMatchBegun) {
    // Also while this side leaves at the end: the relay, which lost the rival first, gives this side the match.
    m_bOpponentLost |= lost;
    // The one who left may be the one that the loading was waiting for, so the count is taken
    // again.
    return CountPlayersInGame();
  }
  // The one who stays is the master now, and starts over for whoever comes next.
  if (Multiplayer().InRoom()) JoinedRoom();
}

// Neither side can win by the other's loss then; both are told so, and have their fee back.
void VersaNetworkManager::OnMatchVoided() {
  // The exchange comes last in the condition, so the flag is set only for a begun match against a
  // player. It also lets just the first call through, and the fee is not returned twice.
  if (!m_bMatchBegun || m_bWithBotPlay || std::exchange(m_bMatchVoided, true)) return;
  // Settled before the popup opens, so the note is already cleared if the game is closed while the
  // message is shown.
  const results::Unfinished voided = results::SettleUnfinishedMatch(Multiplayer().RelayRun(), relay::kVoid);
  Multiplayer().LeaveRoom();
  const Completion<> toLobby(this, [] { Game().Restart_APP(); });
  Game().UIServerNotificationCanvas().ShowPopup(results::Describe(voided)).ShowOkFunc(toLobby);
}

void VersaNetworkManager::OnSceneLoaded(const std::string& name, LoadSceneMode) {
  if (Game().GAME_MODE == GM_SINGLE || name != kInGameSceneName) return;
  log::Debug("{}", Multiplayer().IsMasterClient() ? "MaterLoadedGame" : "NonMaterLoadedGame");
  // The call goes to all, the sender included, so each member keeps its own count and finds itself
  // in it.
  VersaView->Call("RPC_LoadedGameScene", CallTarget::All);
}

void VersaNetworkManager::RPC_LoadedGameScene(const CallInfo& info) {
  // An arrival before the match has begun is only remembered; the next count includes it.
  m_MembersInGame.insert(info.sender);
  if (m_bMatchBegun) CountPlayersInGame();
}

void VersaNetworkManager::CountPlayersInGame() {
  const auto isInGame = [this](const RoomMember& member) { return m_MembersInGame.contains(member.id); };
  // Only members still in the room count, so the id of someone who loaded the scene and then left
  // does no harm.
  PlayersInGame = static_cast<int>(std::ranges::count_if(Multiplayer().Members(), isInGame));
  // Someone who slipped into the room as the bot took their place is not waited for.
  const int expected = m_bWithBotPlay ? 1 : Multiplayer().PlayerCount();
  // With two in the room and one loaded, 1 < 2 keeps waiting. Against the bot one is enough, and a
  // stray member who has loaded as well may bring the count above it, so this is no test for
  // equality.
  if (PlayersInGame < expected) return;
  log::Debug("All Players are in the Game Scene");
  LoadingSceneCtrl::InGameProgrss = 1;
}

void VersaNetworkManager::LeftRoom() {
  // Clearing m_bMatchBegun first makes the leaving below immediate: it waits neither for an
  // opponent nor for the relay's answer.
  ReleaseProperties();
  InGameEnd();
}

void VersaNetworkManager::InGameEnd(Completion<bool> afterLeaving) {
  RestartRoutine(LeaveAfterOpponent(std::move(afterLeaving)), "Leave");
}

Routine VersaNetworkManager::LeaveAfterOpponent(Completion<bool> afterLeaving) {
  MultiplayerClient& relay = Multiplayer();
  // Taken before the first wait, because the flags may be reset while the routine is suspended.
  const bool judgedByRelay = m_bMatchBegun && !m_bWithBotPlay;
  const float deadline = Time::RealNow() + kFarewellSeconds;
  // Only the master waits, so the two sides never wait for each other. Each condition is read
  // again every frame: the opponent's going, a lost mastership, a reset match or the deadline ends
  // the wait.
  while (m_bMatchBegun && relay.IsMasterClient() && relay.PlayerCount() > 1 && Time::RealNow() < deadline) {
    co_await NextFrame();
  }
  // LeaveRoom must stay the first operand: every path has to leave the room, while only a match
  // against a player waits for the answer.
  if (relay.LeaveRoom() && judgedByRelay) {
    // Its answer says that the relay has heard this side to the end; a connection lost first ends the wait.
    const float answered = Time::RealNow() + kFarewellSeconds;
    while (relay.IsConnected() && !relay.IsReady() && Time::RealNow() < answered) co_await NextFrame();
  }
  // A match against the bot, or none at all, counts as heard. Otherwise the client must be ready
  // again, and the match must not have been voided in the meantime.
  const bool heard = !judgedByRelay || (relay.IsReady() && !m_bMatchVoided);
  if (!heard) log::Info("The relay did not hear this side to the end of the match: it judges the match");
  afterLeaving(heard);
}

}  // namespace skewer
