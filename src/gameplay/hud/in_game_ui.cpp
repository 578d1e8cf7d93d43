/*
 * Passes the game's calls on to the HUD's widgets. The methods reach a widget through its accessor
 * and not through the field, so they also work when the layout left the field empty.
 * InGameUIManager sits above and switches the whole HUD on when a game starts to run.
 */
#include "gameplay/hud/in_game_ui.h"

#include <stdexcept>

#include "gameplay/camera/camera_handle.h"
#include "gameplay/hud/combo_number.h"
#include "gameplay/hud/dangerous_effect_ui.h"
#include "gameplay/hud/gauge_bar.h"
#include "gameplay/hud/in_game_pause.h"
#include "gameplay/hud/multiple_event_ui.h"
#include "gameplay/hud/text_counters.h"
#include "gameplay/in_game_manager.h"

namespace skewer {

GaugeBar& InGameUI::Gauge() { return GetNode().FindOnce(gaugeBar); }
InGameScore& InGameUI::GameScore() { return GetNode().FindOnce(gameScore); }
ComboNumber& InGameUI::Combo() { return GetNode().FindOnce(comboNumber); }
MultipleEventUI& InGameUI::MultipleEvent() { return GetNode().FindOnce(multiple); }
BestComboUI& InGameUI::BestCombo() { return GetNode().FindOnce(_bestComboUI); }
DangerousEffectUI& InGameUI::DangerousEffect() { return GetNode().FindOnce(_dangerousEffectUI); }
InGamePause& InGameUI::Pause() { return GetNode().FindOnce(inGamePause); }

void InGameUI::On_GameInitalizeInGameUI() {
  Gauge().GaugeBarInit();
  GameScore().InitScoreUI();
  Combo().InitComboNumberUI();
  MultipleEvent().MultipleInit();
}

void InGameUI::On_GameStartInGameUI() { DangerousEffect().InActiveDangerousEffect(); }

// Only the widgets with lettering that depends on the language are told.
void InGameUI::SetLanguage(GAME_LANGUEGE eType) {
  Combo().SetLanguage(eType);
  MultipleEvent().SetLanguage(eType);
  Gauge().SetLanguage(eType);
}

// Inverts what the camera reports, so a second call restores the first state.
void InGameUI::ChangeGlow() {
  CameraHandle& camera = InGameManager::Instance()->CameraHandler();
  camera.SetCameraGlowEffect(!camera.CameraGlowEffect());
}

void InGameUIManager::ChangeCurrentState(GAME_STATE eType) {
  // Other states change nothing, so a HUD once shown stays visible after the run ends as far as
  // this manager is concerned.
  if (eType != GAME_STATE_RUN) return;
  InGame().GetNode().SetActive(true);
  InGame().On_GameStartInGameUI();
}

void InGameUIManager::ManagerReset() { throw std::logic_error("InGameUIManager::ManagerReset is not implemented"); }

void InGameUIManager::ManagerRelease() { throw std::logic_error("InGameUIManager::ManagerRelease is not implemented"); }

}  // namespace skewer
