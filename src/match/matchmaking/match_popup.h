#pragma once

#include "lobby/frame/closable_popup.h"

namespace skewer {

class LobbyNetwork;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// Shows what is being searched for while the matchmaking runs, and offers to cancel it.
class UIMatchPopup final : public ClosablePopup {
 public:
  UIMatchPopup() : ClosablePopup("MatchPanelClose", 1) {}

  void Setup();
  // A hook for showing how long the search has run.
  void SetupMatchingTime(float /*seconds*/) {}
  void OnClickMatchingCancelButton() { Close(); }

  Ref<LobbyNetwork> m_LobbyNetwork;
  Ref<ui::Label> m_gameTypeText;
  Ref<ui::Image> m_mapBGImage;
  Ref<ui::Label> m_mapNameText;
  Ref<ui::Label> m_speedValueText;
  Ref<Node> m_speedValueRect;
  Ref<ui::Image> m_gaugeImage;
  Ref<ui::Label> m_loadingText;
  Ref<ui::Button> m_matchingCancelButton;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void Close() override;

 private:
  void ShowDots(int count);

  int m_loadingDotCount = 0;
  float m_time = 0;
};

}  // namespace skewer
