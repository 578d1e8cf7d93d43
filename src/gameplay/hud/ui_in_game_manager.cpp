#include "gameplay/hud/ui_in_game_manager.h"

#include "framework/game_manager.h"
#include "gameplay/hud/stab_effect_ui.h"
#include "match/hud/match_canvas.h"

namespace skewer {

StabEffectUI& UIInGameEffectCanvas::StabEffect() { return GetNode().FindOnce(_stabEffectUI); }

void UIInGameEffectCanvas::OnStart() {
  StabEffect().On_GameInitalizeStabEffectUI();
  StabEffect().On_GameStartStabEffectUI();
}

UIInGameSingleCanvas& UIInGameManager::UIInGameSingleCanvas() { return GetNode().FindOnce(m_UIInGameSingleCanvas); }
UIInGameEffectCanvas& UIInGameManager::UIInGameEffectCanvas() { return GetNode().FindOnce(m_UIInGameEffectCanvas); }
UIInGameMatchCanvas& UIInGameManager::UIInGameMatchCanvas() { return GetNode().FindOnce(m_UIInGameMatchCanvas); }

void UIInGameManager::OnCreate() {
  if (instance && instance != this) return GetNode().Destroy();
  instance = this;
  // They are looked up now, while all are still shown.
  UIInGameSingleCanvas();
  UIInGameEffectCanvas();
  if (!m_UIInGameMatchCanvas) m_UIInGameMatchCanvas = GetNode().FindBelow<skewer::UIInGameMatchCanvas>();
}

void UIInGameManager::SetUp() {
  const GAME_MODE mode = Game().GAME_MODE;
  UIInGameSingleCanvas().GetNode().SetActive(mode == GM_SINGLE);
  if (m_UIInGameMatchCanvas)
    m_UIInGameMatchCanvas->GetNode().SetActive(mode == GM_MATCH_AGILITY || mode == GM_MATCH_SKILL);
}

}  // namespace skewer
