/*
 * Builds the main camera and runs its screen-wide effects. BuildMainCamera hangs the camera under
 * a rig that carries the animator; OnCreate gathers these parts and keeps the glow's first
 * settings, to which the default effect returns. A shake runs as a routine over frames: it moves
 * the camera around its default position and drives the danger overlay for the same time.
 */
#include "gameplay/camera/camera_handle.h"

#include "gameplay/hud/dangerous_effect_ui.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/in_game_manager.h"
#include "platform/animator.h"
#include "platform/application.h"
#include "platform/random.h"
#include "platform/screen.h"

namespace skewer {
namespace {

constexpr CameraGlow::Settings kAmorFatiGlow{.anamorphic = 0,
                                             .lumaScale = 0.192f,
                                             .blooming = 1,
                                             .thresholdMin = 0.77f,
                                             .thresholdMax = 6.7f,
                                             .scattering = 5.93f,
                                             .intensity = 1.8f};

}  // namespace

Rect CameraHandle::Letterbox(Vec2 screenSize) {
  // This is 1 at the designed shape. A 2400 by 1080 screen gives 2.222 / 1.778 = 1.25, so the
  // picture takes 1 / 1.25 = 0.8 of the width; a narrower screen loses height instead.
  const float wider = screenSize.x / screenSize.y / (Screen::kWidth / Screen::kHeight);
  return Rect::Around(Vec2(0.5f), wider < 1 ? Vec2(1, wider) : Vec2(1 / wider, 1));
}

void CameraHandle::OnCreate() {
  cameraEffect = GetNode().Get<CameraGlow>();
  cameraEffect->SetEnabled(false);
  // Taken before an effect can overwrite the settings, since this copy is the way back from
  // kAmorFatiGlow.
  m_deffalutGlow = cameraEffect->settings;
  GetNode().Get<Camera>().viewport = Letterbox(Application::PictureSize());
  m_CameraAnimator = GetNode().Parent()->Find<Animator>();
}

void CameraHandle::Init() { m_CameraAnimator->Play("CameraIdle"); }

void CameraHandle::ActiveDeffatultCameraEffect() {
  if (CameraGlowEffect()) SetCameraEffectDeffault();
}

void CameraHandle::ActiveAmorFatiCameraEffect() {
  if (CameraGlowEffect()) SetCameraEffectAmorFati();
}

void CameraHandle::SetCameraEffectDeffault() { cameraEffect->settings = m_deffalutGlow; }
void CameraHandle::SetCameraEffectAmorFati() { cameraEffect->settings = kAmorFatiGlow; }

void CameraHandle::StartShake(float power) {
  // Shake reads this anew as it runs, so a shake still under way takes on the new power too.
  m_fCurrentCamShakePowe = power;
  StartRoutine(Shake());
}

Routine CameraHandle::Shake() {
  const Ref<DangerousEffectUI> overlay = InGameManager::Instance()->UI().InGame().DangerousEffect();
  overlay->AciveDangerousEffect();
  for (float time = 0; time <= CameraShakeLength; time += Time::Delta()) {
    // Frames go on in a pause, and the picture behind the panel should hold still.
    if (Time::Delta() > 0) {
      // The offset is taken from the default position and not the last one, so the shakes do not
      // add up to a drift.
      GetNode().SetPosition(defaultPostion + Random::Cosmetic().InsideUnitCircle() * m_fCurrentCamShakePowe);
    }
    overlay->ApplyDangerousEffect(CameraShakeLength * Time::Delta());
    co_await NextFrame();
  }
  // Without this the camera would stay at the last random offset.
  GetNode().SetPosition(defaultPostion);
  overlay->InActiveDangerousEffect();
}

Camera& BuildMainCamera(Node& parent) {
  Node& rig = parent.AddChild("CameraRig");
  // Nothing moves the camera but its shakes: the player times a shot against a steady line.
  rig.Add<Animator>().AddState("CameraIdle", {});

  Node& node = rig.AddChild("Main Camera");
  auto& camera = node.Add<Camera>();
  node.Add<CameraGlow>().SetEnabled(false);
  auto& blur = node.Add<CameraBlur>();
  blur.SetEnabled(false);

  // The stronger shake stays within the margin that the backgrounds have around the view.
  auto& handle = node.Add<CameraHandle>();
  handle.CameraShakeLength = 0.32f;
  handle.CameraShakePower = 0.16f;
  handle.CameraShakeBombPower = 0.36f;
  handle.blurEffect = blur;
  return camera;
}

}  // namespace skewer
