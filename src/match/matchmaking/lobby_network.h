#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "protocol/rooms.h"

namespace skewer {

class NetworkView;
class UIMatchPopup;

// The lobby's matchmaking. It joins an open room of the chosen mode and map or makes one, brings in a bot when nobody
// comes, and starts every game, the single mode's included.
class LobbyNetwork final : public Component {
 public:
  // For the GameManager's mode and map. Nothing happens without a connection, or in a room.
  void OnClick_StartMatch();
  // Ends the search, whether or not it has found a room yet.
  void OnClickLeftRoom();
  // A single game at once; a match, from the master, for every member.
  void GameStart();

  void CheckJoinOrCreateRoom();
  void CreateRoom();
  void ReleaseMatchData();

  Ref<UIMatchPopup> m_MatchPopup;
  // How long a search may stay without a room before it tries to make one again.
  float m_fMatchTimeLength = 10;
  // How long the player waits alone in a room before the bot comes.
  float m_fWaitOtherPlayerTimeLength = 10;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void OnConnectedToMaster();
  void OnRoomListUpdate(const std::vector<RoomInfo>& rooms);
  void OnJoinedRoom();
  void OnLeftRoom();
  void OnDisconnected();
  void SettleUnfinishedMatch();
  void OnVerdict(const std::string& verdict);
  void OnRoomRefused(const std::string& reason);
  void WaitForOtherPlayer();
  void SearchElsewhere();

  void RPC_GameStart();

  Ref<NetworkView> m_VersaView;
  // From the join button until the search is cancelled.
  bool m_bWantsMatch = false;
  // The search has no room yet.
  bool m_bIngMatch = false;
  bool m_bIngWaitOtherPlayer = false;
  float m_fCurMatchTime = 0;
  float m_fCurfWaitOtherPlayerTime = 0;
  // None outside the relay's lobby.
  std::optional<std::vector<RoomInfo>> m_RoomList;
  // What became of a match left unfinished, to be told once the lobby is quiet.
  std::string m_unfinishedNotice;
  // A match left unfinished waits for the relay to say how it ended.
  bool m_bAskingVerdict = false;
};

}  // namespace skewer
