#pragma once

#include <string>

#include "lobby/frame/lobby_bottom.h"
#include "lobby/frame/lobby_main_popup.h"
#include "lobby/frame/lobby_sub_popup.h"
#include "lobby/frame/lobby_top.h"

namespace skewer {

class LobbyNetwork;
class UIMatchPopup;

inline constexpr char kLobbySceneName[] = "LobbyScene";

// The room between the bars, behind the main popups. It holds nothing.
class UILobbyMiddle final : public Component {};

// The root of the lobby, through which its screens reach each other.
class UILobbyPanel final : public Component {
 public:
  skewer::UILobbyTop& UILobbyTop() const { return *m_UILobbyTop; }
  skewer::UILobbyMiddle& UILobbyMiddle() const { return *m_UILobbyMiddle; }
  skewer::UILobbyBottom& UILobbyBottom() const { return *m_UILobbyBottom; }
  skewer::UILobbyMainPopUp& UILobbyMainPopUp() const { return *m_UILobbyMainPopUp; }
  skewer::UILobbySubPopUp& UILobbySubPopUp() const { return *m_UILobbySubPopUp; }
  UIMatchPopup& MatchPopup() const { return *m_MatchPopup; }
  skewer::LobbyNetwork& LobbyNetwork() const { return *m_LobbyNetwork; }

  // Shows the background of the current game mode.
  void ChangeBackground();

  // One child per GAME_MODE, in that order.
  Ref<Node> m_backgroundTR;
  Ref<UIMatchPopup> m_MatchPopup;
  Ref<skewer::LobbyNetwork> m_LobbyNetwork;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void TellWhatWasSetAside();

  Ref<skewer::UILobbyTop> m_UILobbyTop;
  Ref<skewer::UILobbyMiddle> m_UILobbyMiddle;
  Ref<skewer::UILobbyBottom> m_UILobbyBottom;
  Ref<skewer::UILobbyMainPopUp> m_UILobbyMainPopUp;
  Ref<skewer::UILobbySubPopUp> m_UILobbySubPopUp;
  // Which saved progress could not be read, to be told once nothing covers the lobby.
  std::string m_setAsideNotice;
};

// Short for *Game().UILobbyPanel(), and for its registry of sub popups. They throw outside the lobby.
UILobbyPanel& Lobby();
inline UILobbySubPopUp& LobbyPopups() { return Lobby().UILobbySubPopUp(); }

}  // namespace skewer
