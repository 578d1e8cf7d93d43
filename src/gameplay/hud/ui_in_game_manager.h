#pragma once

#include "platform/scene.h"

namespace skewer {

class StabEffectUI;
class UIInGameMatchCanvas;

// Marks the canvas of the single-player HUD.
class UIInGameSingleCanvas : public Component {};

// The canvas of the hit and miss feedback, which every mode shows.
class UIInGameEffectCanvas : public Component {
 public:
  StabEffectUI& StabEffect();

 protected:
  void OnStart() override;

 private:
  Ref<StabEffectUI> _stabEffectUI;
};

// Owns the in-game canvases, and shows the HUD that fits the game mode.
class UIInGameManager : public Component {
 public:
  Ref<skewer::UIInGameSingleCanvas> m_UIInGameSingleCanvas;
  Ref<skewer::UIInGameMatchCanvas> m_UIInGameMatchCanvas;
  Ref<skewer::UIInGameEffectCanvas> m_UIInGameEffectCanvas;

  static Ref<UIInGameManager> Instance() { return Scenes::FindOnce(instance); }

  skewer::UIInGameSingleCanvas& UIInGameSingleCanvas();
  skewer::UIInGameMatchCanvas& UIInGameMatchCanvas();
  skewer::UIInGameEffectCanvas& UIInGameEffectCanvas();

  void SetUp();

 protected:
  void OnCreate() override;
  void OnStart() override { SetUp(); }

 private:
  static inline Ref<UIInGameManager> instance;
};

}  // namespace skewer
