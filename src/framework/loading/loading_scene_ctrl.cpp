/*
 * Runs a scene change through the loading scene. LoadScene leaves the target's name and mode in
 * static fields, and the instance in the loading scene picks them up in OnStart and starts the
 * Load routine. That routine loads the target in the background, moves the bar by what Progress
 * reports, and lets the target in when the bar is full.
 */
#include "framework/loading/loading_scene_ctrl.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/loading/data_loader.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace skewer {
namespace {

constexpr char kLoadingScene[] = "LoadingScene";

// The shares of the bar. From their sum on, it runs to its end by itself.
constexpr float kSceneShare = 0.1f;
constexpr float kPreparationShare = 0.8f;
constexpr float kAllReady = kSceneShare + kPreparationShare;

}  // namespace

void LoadingSceneCtrl::LoadScene(std::string sceneName, LoadSceneMode mode) {
  m_sceneName = std::move(sceneName);
  m_CurMode = mode;
  Scenes::Load(kLoadingScene, mode);
}

void LoadingSceneCtrl::LoadScene_DoNotLoadLoading(std::string sceneName, LoadSceneMode mode) {
  // Copied, not moved, because the name is still needed for the load itself.
  m_sceneName = sceneName;
  Scenes::Load(std::move(sceneName), mode);
}

void LoadingSceneCtrl::UnLoadScene(std::string sceneName) { Scenes::Unload(std::move(sceneName)); }

void LoadingSceneCtrl::ResetStatics() {
  m_sceneName.clear();
  m_CurMode = LoadSceneMode::Single;
  Title_Loading = true;
  InGameProgrss = 0;
  OnLoadedLoadingScene.Clear();
}

void LoadingSceneCtrl::OnStart() {
  if (!OnLoadedLoadingScene.HasSubscribers()) {
    OnLoadedLoadingScene.Subscribe(Game(), [] { log::Debug("OnLoadedLoadingScene"); });
  }
  if (!Game().DataManager().m_bIsLoadInGameData) m_dataLoader->LoadInGameData();
  Game().InputManager().ClearCallBackFuncList();
  Game().InputManager().SetCanOpenExitCanvas(false);
  m_progressBar->fillAmount = 0;
  m_loadingText->text = loading_title = Localize(loading_title_key);
  log::Debug("Load Scene Name : {}", m_sceneName);
  StartRoutine(Load());
}

Routine LoadingSceneCtrl::Load() {
  const auto target = Scenes::LoadInBackground(m_sceneName, m_CurMode);
  // Keeps the target from taking over while the bar is still on its way.
  target->allowActivation = false;
  float& fill = m_progressBar->fillAmount;
  float timer = 0;
  float dottime = 0;
  while (!target->isDone) {
    // The bar's timer is multiplied by the time scale and stands still at scale 0, while the dots
    // go on.
    timer += Time::Delta() * Time::Scale();
    dottime += Time::Delta();
    if (dottime > m_fDotTimeLength) {
      dottime = 0;
      StepDots();
    }

    if (const float progress = Progress(*target); progress < kAllReady) {
      fill = Lerp(fill, progress, timer);
      // `timer` grows while the bar lags, which strengthens the blend from frame to frame. Once
      // the bar has caught up it starts again from 0, so the next stretch begins gently.
      if (progress <= fill) timer = 0;
    } else if (fill = Lerp(fill, 1.0f, timer); fill == 1) {
      target->allowActivation = true;
      OnLoadedLoadingScene.Raise();
      UnLoadScene(kLoadingScene);
      // From now on Progress reads InGameProgrss instead of the loader's rates, until the flag is
      // set again, as ResetStatics does.
      Title_Loading = false;
      co_return;
    }
    co_await NextFrame();
  }
}

float LoadingSceneCtrl::Progress(const SceneLoad& target) const {
  // In a title load with the tables done (1) and half of the records read (0.5), this is 0.75.
  // With the scene itself ready, the sum is then 0.1 + 0.8 * 0.75 = 0.7.
  const float prepared =
      Title_Loading ? (m_dataLoader->GetInGameDataLoadingRate() + m_dataLoader->GetBackEndDataLoadingRate()) / 2
                    : InGameProgrss;
  // Both rates are exactly 1 when all is ready, so no rounding can leave the sum short of kAllReady.
  return kSceneShare * (target.progress / SceneLoad::kReady) + kPreparationShare * prepared;
}

void LoadingSceneCtrl::StepDots() {
  // With a limit of 5, one to five dots appear in turn, then none.
  if (++m_curDotCount > m_MaxDotCount) m_curDotCount = 0;
  m_loadingText->text = loading_title + std::string(m_curDotCount, '.');
}

}  // namespace skewer
