#pragma once

#include "platform/graphics/camera.h"
#include "platform/scene.h"

namespace skewer {

class Animator;

// The main camera's screen-wide effects: letterbox, shake, glow and blur.
class CameraHandle : public Component {
 public:
  float CameraShakeLength = 1;
  // In units.
  float CameraShakePower = 0;
  float CameraShakeBombPower = 1;
  Vec2 defaultPostion{0};
  Ref<CameraBlur> blurEffect;

  // The largest centred 16:9 part of a screen, as fractions of it.
  static Rect Letterbox(Vec2 screenSize);

  void CamShake() { StartShake(CameraShakePower); }
  void BombCamShake() { StartShake(CameraShakeBombPower); }

  void Init();
  void On_CameraStartGame() { Init(); }
  // A hook for a camera move at the end of a game.
  void GameResult() {}

  bool CameraGlowEffect() const { return cameraEffect->IsEnabled(); }
  void SetCameraGlowEffect(bool enabled) { cameraEffect->SetEnabled(enabled); }
  // These two leave a glow that is switched off as it is.
  void ActiveDeffatultCameraEffect();
  void ActiveAmorFatiCameraEffect();

  void ActiveBlurCameraEffect() { blurEffect->SetEnabled(true); }
  void InActiveBlurCameraEffect() { blurEffect->SetEnabled(false); }

 protected:
  void OnCreate() override;

 private:
  void SetCameraEffectDeffault();
  void SetCameraEffectAmorFati();
  void StartShake(float power);
  Routine Shake();

  float m_fCurrentCamShakePowe = 0;
  Ref<CameraGlow> cameraEffect;
  CameraGlow::Settings m_deffalutGlow;
  Ref<Animator> m_CameraAnimator;
};

// Adds the main camera with its CameraHandle, looking at the parent's position.
Camera& BuildMainCamera(Node& parent);

}  // namespace skewer
