#pragma once

#include <string>

#include "platform/scene.h"

namespace skewer {

class DangerousEffectUI;
class UIInGameMatchMutiplePanel;
class UIInGamePlayerPanel;
class UIInGameSkillPanel;
namespace ui {
class Label;
}

// The HUD of both match modes: the shared clock, the throw level and a panel for each side.
class UIInGameMatchCanvas final : public Component {
 public:
  UIInGamePlayerPanel& PlayerInGamePanel();
  UIInGamePlayerPanel& UIInGameEnermyPanel();
  skewer::UIInGameSkillPanel& UIInGameSkillPanel();
  skewer::UIInGameMatchMutiplePanel& UIInGameMatchMutiplePanel();
  skewer::DangerousEffectUI& DangerousEffectUI();

  void SetUp();
  void SetMatchLevel(std::string level);

  Ref<ui::Label> m_TimeText;
  // Shown while the rival has been silent for a while, or the relay for this side: the relay waits some seconds before
  // it gives up on a member.
  Ref<Node> m_WaitingSign;
  float m_fPlayingSince = -1;
  Ref<UIInGamePlayerPanel> m_UIInGamePlayerPanel;
  Ref<UIInGamePlayerPanel> m_UIInGameEnermyPanel;
  Ref<skewer::UIInGameSkillPanel> m_UIInGameSkillPanel;
  Ref<skewer::UIInGameMatchMutiplePanel> m_UIInGameMatchMutiplePanel;
  Ref<skewer::DangerousEffectUI> m_DangerousEffectUI;
  Ref<ui::Label> m_LevelText;
  Ref<Node> m_LevelGlowTR;
  float m_fGlowRotaionSpeed = 18;

 protected:
  void OnStart() override;
  void OnFrame() override;
};

// Short for the in-game scene's UIInGameManager::UIInGameMatchCanvas().
UIInGameMatchCanvas& MatchHud();

}  // namespace skewer
