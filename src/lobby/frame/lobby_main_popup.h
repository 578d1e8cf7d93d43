#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace skewer {

class UIGameModeSelectPopup;
class UIInvenPopup;
class UILobbyMainPopUpMission;
class UILobbyMainPopUpStore;

// The index of a bottom button and of the main popup it shows. The book is a sub popup, and has neither.
struct LobbyMainButton {
  enum Value : int { Store, Refrigerator, Play, Mission, Rank, Book };
};

// A screen between the lobby's bars. The container hides it before it is created, so its OnCreate runs when it is
// first shown, and it calls its own InitMainPopUp.
class UILobbyMainPopUpBase : public Component {
 public:
  virtual void InitMainPopUp() = 0;
  virtual void ShowMainPopUp() = 0;
  virtual void HideMainPopUp() = 0;
};

// Shows one of the main popups below it at a time, and remembers the one before.
class UILobbyMainPopUp final : public Component {
 public:
  void InitMainPopUpPanel();
  void HideALLMainPopUp();
  // The current one is shown afresh.
  UILobbyMainPopUpBase& ShowMainPopUp(int idx);
  void ShowPrevMainPopup();

  skewer::UIInvenPopup& UIInvenPopup();

  Ref<UILobbyMainPopUpStore> StorePopup;
  Ref<UILobbyMainPopUpMission> MissionPopup;
  Ref<UIGameModeSelectPopup> GameModeSelectPopup;
  // Quietens the background behind every main popup but Play.
  Ref<Node> m_shade;

  LobbyMainButton::Value prevMainPopup = LobbyMainButton::Play;
  LobbyMainButton::Value curMainPopup = LobbyMainButton::Play;

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<UILobbyMainPopUpBase>> m_UIMainPopupPanel;
  Ref<skewer::UIInvenPopup> m_InvenPopup;
  bool m_bInitalized = false;
};

}  // namespace skewer
