/*
 * Switches the game's pause flag and keeps the panel and the button's colour in step with it. The
 * pause button and the back key both end in ChangePause, while the panel's own buttons resume the
 * game or leave for the lobby.
 */
#include "gameplay/hud/in_game_pause.h"

#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/loading/loading_scene_ctrl.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/in_game_manager.h"
#include "platform/ui/image.h"

namespace skewer {
namespace {

constexpr const char* kBackKeyName = "InGamePause";
constexpr int kBackKeyDepth = 10;

}  // namespace

void InGamePause::OnCreate() {
  m_ActiveTR = GetNode().Child(0);
  m_PauseBtn = GetNode().Child(1).Get<ui::Button>();
  m_PauseBtn->onClick.Subscribe(this, &InGamePause::OnClickPause);
  ExitNo->onClick.Subscribe(this, &InGamePause::Continue);
  ExitYes->onClick.Subscribe(this, &InGamePause::OnClickComeBackLobby);
  // Sets only the looks; the game's pause flag is left alone here.
  ShowPaused(false);
}

void InGamePause::OnClickPause() {
  if (InGameManager::Instance()->InGameTimeManager().DeadLine()) return;
  // Resuming does not remove this entry, so the back key goes on toggling the pause until the
  // player leaves for the lobby.
  Game().InputManager().AddCallBack(kBackKeyName, {this, [this] { ChangePause(); }}, kBackKeyDepth);
  ChangePause();
}

void InGamePause::ChangePause() {
  // The back-key entry outlasts the pause, and must not stop time behind the result.
  SetPaused(!Game().IsPause() && InGameManager::Instance()->IngInGame());
}

void InGamePause::OnClickComeBackLobby() {
  GameManager& game = Game();
  // The flag belongs to the game and not to this scene, so it is cleared before the lobby loads.
  game.SetPause(false);
  game.SoundManager().StopLoopEffectSound();
  game.InputManager().RemoveCallBack(kBackKeyName);
  LoadingSceneCtrl::LoadScene("LobbyScene");
}

void InGamePause::SetPaused(bool paused) {
  Game().SetPause(paused);
  ShowPaused(paused);
}

void InGamePause::ShowPaused(bool paused) {
  m_ActiveTR->SetActive(paused);
  m_PauseBtn->face->color = paused ? m_ActiveColor : m_InActiveColor;
}

}  // namespace skewer
