#pragma once

#include <vector>

#include "platform/scene.h"

namespace skewer {

class NetworkView;
class UIFlyGoodsPanel;
class UIMatchLobbyPlayerCard;
class UINumberCountCtrl;
struct RoomMember;
namespace ui {
class Image;
class Label;
}  // namespace ui

inline constexpr const char* kVersusSceneName = "MatchingLobby";

// The versus screen, over the game scene. It shows both players and the gold at stake and takes the entry fee, while
// the room's master counts down and starts the game for both.
class UIMatchingLobbyPanel final : public Component {
 public:
  void Setup();
  void ShowCounter();

  Ref<UINumberCountCtrl> m_UINumberCountCtrl;
  Ref<ui::Label> m_CountTimeText;
  Ref<UIFlyGoodsPanel> m_UIFlyGoodsPanel;
  Ref<ui::Image> m_CashierImage;
  float m_fMatchTimeLength = 15;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void OnMasterClientSwitched(const RoomMember& master);
  void ShowSeconds(int seconds);

  void RPC_SetMatchingTime(int seconds);
  void RPC_StartInGame();

  Ref<NetworkView> m_VersaView;
  // The local player's, then the opponent's.
  std::vector<Ref<UIMatchLobbyPlayerCard>> m_CardList;
  bool m_bMatchStart = false;
  bool m_bGameStarted = false;
  float m_fCurMatchTime = 0;
  int m_PrevTime = -1;
};

}  // namespace skewer
