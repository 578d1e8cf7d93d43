#pragma once

#include "data/game_types.h"
#include "framework/manager.h"
#include "gameplay/game_state.h"
#include "platform/scene.h"

namespace skewer {

class BestComboUI;
class ComboNumber;
class DangerousEffectUI;
class GaugeBar;
class InGamePause;
class InGameScore;
class MultipleEventUI;

// The root of the single-player HUD, through which the game reaches its widgets. A widget that the layout has not
// set is looked for below it.
class InGameUI : public Component {
 public:
  Ref<GaugeBar> gaugeBar;
  Ref<InGameScore> gameScore;
  Ref<ComboNumber> comboNumber;
  Ref<MultipleEventUI> multiple;
  Ref<BestComboUI> _bestComboUI;
  Ref<DangerousEffectUI> _dangerousEffectUI;
  Ref<InGamePause> inGamePause;

  GaugeBar& Gauge();
  InGameScore& GameScore();
  ComboNumber& Combo();
  MultipleEventUI& MultipleEvent();
  BestComboUI& BestCombo();
  DangerousEffectUI& DangerousEffect();
  InGamePause& Pause();

  // For use before the widgets have initialised themselves.
  void On_GameInitalizeInGameUI();
  void On_GameStartInGameUI();
  void SetLanguage(GAME_LANGUEGE eType);
  void ChangeGlow();
};

// Shows the single-player HUD once a game runs.
class InGameUIManager : public Component, public IManager {
 public:
  Ref<InGameUI> inGameUI;

  InGameUI& InGame() { return GetNode().FindOnce(inGameUI); }
  void ChangeCurrentState(GAME_STATE eType);

  void ManagerInit() override { inGameUI = GetNode().FindBelow<InGameUI>(); }
  // It holds no state of a game: both throw.
  void ManagerReset() override;
  void ManagerRelease() override;
};

}  // namespace skewer
