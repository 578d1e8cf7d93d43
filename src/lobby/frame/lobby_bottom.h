#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace skewer {

class UILobbyMainPopUp;
namespace ui {
class Label;
class Toggle;
}  // namespace ui

// One toggle of the bottom menu.
class LobbyMainBtn final : public Component {
 public:
  void Init();
  void OnClickToggle(bool isOn);
  // Marks it as the target of a jump, or not, without the toggle's event.
  void TapOnActive(bool isOn);

  Ref<ui::Toggle> m_toggle;
  // The raised look of the button that is on.
  Ref<Node> m_TapOnTR;
  Ref<Node> m_LedDot;

 private:
  void ShowState(bool isOn);

  Ref<ui::Label> m_onText;
  Ref<ui::Label> m_offText;
};

// The bottom menu. Its buttons are indexed by LobbyMainButton.
class UILobbyBottom final : public Component {
 public:
  // The toggles' handler. With `isOn` it also selects a button as a tap would.
  void OnClickMainBtn(bool isOn, int idx);
  // Jumps to a main popup, without the click.
  void OnClickMainBtn(int idx);
  // Returns to the maps of the match mode just played.
  void OnShowInGamePrevMainPopUp();

  void SetUpRedDotRefrigeratorMenuBtn();
  void SetUpRedDotMissionMenuBtn();

  std::vector<Ref<LobbyMainBtn>> m_UIMainBtn;

 protected:
  void OnCreate() override { Init(); }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void Init();
  void Show(int idx);

  Ref<UILobbyMainPopUp> m_UILobbyMainPopUp;
};

}  // namespace skewer
