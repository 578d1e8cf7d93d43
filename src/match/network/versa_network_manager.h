#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "match/network/player_in_game_data.h"
#include "platform/scene.h"

namespace skewer {

class NetworkView;
struct CallInfo;
struct RoomMember;

// The application's link to the room relay, and what it knows of the current match. In a room the members exchange
// their records through the master, who starts the game once both hold both. The records outlast the room, for the
// result scene, until the next search.
class VersaNetworkManager final : public Component {
 public:
  using Record = std::shared_ptr<PlayerInGameData>;

  static Ref<VersaNetworkManager> Instance() { return m_Instance; }

  void SetVersaNickName(std::string nickname);
  const std::string& PlayerName() const { return m_PlayerName; }
  bool WithBot() const { return m_bWithBotPlay; }
  // The run of the relay that holds the match (MultiplayerClient::RelayRun); empty against the bot, whom no relay
  // holds.
  std::string MatchRelayRun() const;
  // The token of the connection that plays the match, to ask the relay how it ended should the connection be lost;
  // empty against the bot.
  std::string MatchRelayToken() const;

  // Unless it is connected already. The matchmaking closes the wait popup that this opens.
  void ConnectVersa();
  void ReleaseProperties();

  // Offers the local player's record to the room, in place of any that were held.
  void JoinedRoom();
  // Tells the master if both records are here.
  bool CheckReciveALLData();
  // False, with nothing changed, if no bot could be built.
  bool SetBotData();
  // From here on the two sides are fixed, whoever enters or leaves.
  void BeginMatch() { m_bMatchBegun = true; }
  bool HasMatchBegun() const { return m_bMatchBegun; }
  // The opponent did not leave the room: the relay lost it, or its game was closed. Its side has forfeited the match.
  bool HasOpponentBeenLost() const { return m_bOpponentLost; }

  // For a cancelled search.
  void LeftRoom();
  // Leaves the room. After a match the master first waits for the opponent to go, because their last catches are still
  // on their way and both sides must judge the same scores. An opponent that has gone silent is waited for as long as
  // the relay keeps it, to learn whether it is lost. `afterLeaving` learns whether the relay heard this side to the
  // end, by answering its leaving: a side that lost its link first leaves the judgement to the relay, and its result to
  // the next lobby.
  void InGameEnd(Completion<bool> afterLeaving = {});
  // The relay lost the rival when it heard this side no better, or had stalled: the match counts for neither.
  bool IsMatchVoided() const { return m_bMatchVoided; }

  // Empty until the exchange has brought them.
  Record m_MyPlayerInGameData;
  Record m_EnermyPlayerInGameData;
  // The master's first.
  std::vector<Record> m_PlayerList;
  std::vector<int> matchFoodsList;
  // The members that have loaded the game scene.
  int PlayersInGame = 0;
  bool m_bWithBotPlay = false;
  // At the master: every member holds every record.
  Event<> OnAllRecordsReceived;

 protected:
  void OnCreate() override;

 private:
  void ListenToRelay();
  void OnPlayerLeftRoom(const RoomMember& member, bool lost);
  void OnMatchVoided();
  void OnSceneLoaded(const std::string& name, LoadSceneMode);
  void ForgetRecords();
  void Hold(Record& side, PlayerInGameData record);
  void CountPlayersInGame();
  Routine LeaveAfterOpponent(Completion<bool> afterLeaving);

  void RPC_MasterAddPlayerData(std::string json, const CallInfo& info);
  void RPC_NonMasterAddPlayerData(std::string json);
  void RPC_SendToMasterALLRecive(const CallInfo& info);
  void RPC_LoadedGameScene(const CallInfo& info);
  // Part of the protocol, for a scene that the master would name. Nobody sends it.
  void RPC_LoadGameOthers(std::string /*sceneName*/) {}

  static inline Ref<VersaNetworkManager> m_Instance;

  Ref<NetworkView> VersaView;
  std::string m_PlayerName;
  bool m_bMatchBegun = false;
  bool m_bOpponentLost = false;
  bool m_bMatchVoided = false;
  // By member id, so that nobody counts twice.
  std::set<int> m_MembersWithAllRecords;
  std::set<int> m_MembersInGame;
};

// Short for *VersaNetworkManager::Instance().
inline VersaNetworkManager& Versa() { return *VersaNetworkManager::Instance(); }

}  // namespace skewer
