#pragma once

#include <string>

#include "platform/scene.h"

namespace skewer {

class DataLoader;
namespace ui {
class Image;
class Label;
}  // namespace ui

// Changes scenes. Its one instance runs the loading screen, which holds the next scene back until that scene and
// whatever it needs are ready.
class LoadingSceneCtrl final : public Component {
 public:
  static void LoadScene(std::string sceneName, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene_DoNotLoadLoading(std::string sceneName, LoadSceneMode mode = LoadSceneMode::Single);
  static void UnLoadScene(std::string sceneName);
  // Puts the static fields back to how the process starts.
  static void ResetStatics();

  static inline std::string m_sceneName;
  static inline LoadSceneMode m_CurMode = LoadSceneMode::Single;
  // The load comes from the title screen, and so waits for the tables and the player's records.
  static inline bool Title_Loading = true;
  // Any other load waits for this to reach 1.
  static inline float InGameProgrss = 0;
  // The bar is full.
  static inline Event<> OnLoadedLoadingScene;

  Ref<ui::Image> m_progressBar;
  Ref<ui::Label> m_loadingText;
  Ref<DataLoader> m_dataLoader;
  std::string loading_title_key = "loading_progass_title";
  int m_MaxDotCount = 5;
  float m_fDotTimeLength = 0.1f;

 protected:
  void OnStart() override;

 private:
  Routine Load();
  float Progress(const SceneLoad& target) const;
  void StepDots();

  std::string loading_title = "재료 준비중";
  int m_curDotCount = 0;
};

}  // namespace skewer
