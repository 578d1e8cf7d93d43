/*
 * Plays the box draw and the rain of food on a backdrop. LobbyStageInit must run first, as it
 * prepares the drawing, starts the rain and finds the sound. A draw then goes from the idle pose
 * to the unique or normal motion and ends in EndAnimation, which hides the drawing again.
 */
#include "lobby/dormant/lobby_stage.h"

#include "framework/sound/audio_controller.h"
#include "gameplay/camera/camera_handle.h"
#include "gameplay/in_game_manager.h"
#include "platform/animator.h"
#include "platform/particles.h"
#include "platform/skeleton.h"

namespace skewer {

void StageDrawing::StageDrawingInit() {
  m_Animator = GetNode().Get<Animator>();
  skeletonAnimations = GetNode().FindAllBelow<Skeleton>(Search::All);
  GetNode().SetActive(false);
}

void StageDrawing::ShowStageDrawingIdleMotion(bool isUnique) {
  // The looping dance is set here but held by the speed of 0 given to Play; the later motion
  // passes 1 and lets it run.
  for (const auto& character : skeletonAnimations) character->SetAnimation(0, "dance01", true);
  Play("DrawingMotionIDLE", 0);
  m_bCheckUnique = isUnique;
}

void StageDrawing::ShowStageDrawingMotion() { m_bCheckUnique ? ShowUniqueDrawingMotion() : ShowNormalDrawingMotion(); }

void StageDrawing::Play(std::string_view state, float danceSpeed) {
  // The node is inactive after StageDrawingInit and after EndAnimation, so it is woken before its
  // animator is used.
  GetNode().SetActive(true);
  for (const auto& character : skeletonAnimations) character->timeScale = danceSpeed;
  m_Animator->Play(state);
}

void StageDrawing::EndAnimation() {
  // Without a running game only the blur is skipped; the drawing is hidden either way.
  if (const auto game = InGameManager::Instance()) game->CameraHandler().ActiveBlurCameraEffect();
  GetNode().SetActive(false);
}

void LobbyStage::LobbyStageInit() {
  Drawing().StageDrawingInit();
  m_FoodRainParticel = GetNode().Child(0).Child(2).Get<ParticleSystem>();
  ActiveRainParticle();
  audioController = GetNode().FindBelow<AudioController>(Search::All);
}

StageDrawing& LobbyStage::Drawing() {
  // Looked up on first use and then kept, so callers share one drawing.
  if (!m_StageDrawing) m_StageDrawing = GetNode().FindBelow<StageDrawing>(Search::All);
  return *m_StageDrawing;
}

void LobbyStage::ActiveRainParticle() {
  m_FoodRainParticel->GetNode().SetActive(true);
  m_FoodRainParticel->Play();
}

void LobbyStage::InActiveRainParticle() {
  m_FoodRainParticel->Stop();
  m_FoodRainParticel->GetNode().SetActive(false);
}

void LobbyStage::DrawingSoundEffectPlay() { audioController->DelayPlaySound(); }

}  // namespace skewer
