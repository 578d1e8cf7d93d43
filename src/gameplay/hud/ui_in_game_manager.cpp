/*
 * Finds the three in-game canvases and switches two of them by game mode. The manager looks them
 * up on creation, and SetUp() then shows the single or the match canvas, or neither in any other
 * mode; the effect canvas is not switched here.
 */
#include "gameplay/hud/ui_in_game_manager.h"

#include "framework/game_manager.h"
#include "gameplay/hud/stab_effect_ui.h"
#include "gameplay/in_game_manager.h"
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
  // A second manager removes its own node and returns before the assignment, so `instance` keeps
  // the first one.
  if (instance && instance != this) return GetNode().Destroy();
  instance = this;
  // They are looked up now, while all are still shown.
  UIInGameSingleCanvas();
  UIInGameEffectCanvas();
  UIInGameMatchCanvas();
}

void UIInGameManager::SetUp() {
  UIInGameSingleCanvas().GetNode().SetActive(Game().GAME_MODE == GM_SINGLE);
  UIInGameMatchCanvas().GetNode().SetActive(InMatch());
}

}  // namespace skewer
