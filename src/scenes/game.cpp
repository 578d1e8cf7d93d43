/*
 * Ties each scene's name to the function that builds it, then starts the game by loading the first
 * scene by its name. Names must be registered before they are loaded, which is why StartGame
 * registers first.
 */
#include "scenes/game.h"

#include "framework/loading/loading_scene_ctrl.h"
#include "platform/scene.h"
#include "scenes/developer_scene.h"
#include "scenes/in_game_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/lobby_scene.h"
#include "scenes/matching_lobby_scene.h"
#include "scenes/result_scene.h"
#include "scenes/splash_scene.h"
#include "scenes/title_scene.h"

namespace skewer {

void RegisterScenes() {
  Scenes::Register("SplashScene", BuildSplashScene);
  Scenes::Register("TitleScene", BuildTitleScene);
  Scenes::Register("LoadingScene", BuildLoadingScene);
  Scenes::Register("LobbyScene", BuildLobbyScene);
  Scenes::Register("InGameScene_Match_Accuracy", BuildInGameScene);
  Scenes::Register("MatchingLobby", BuildMatchingLobbyScene);
  Scenes::Register("ResultScene", BuildResultScene);
  // Not the scene that matches use: this shorter name gets the developer's menu, the one ending in
  // Match_Accuracy the plain game.
  Scenes::Register("InGameScene", BuildDeveloperScene);
}

void StartGame() {
  // One process may run several games, one after another.
  LoadingSceneCtrl::ResetStatics();

  RegisterScenes();
  Scenes::Load("SplashScene");
}

}  // namespace skewer
