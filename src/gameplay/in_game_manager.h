#pragma once

#include <string_view>
#include <vector>

#include "gameplay/game_state.h"
#include "platform/graphics/sprite.h"
#include "platform/scene.h"

namespace skewer {

class CameraHandle;
class EventManager;
class FoodManager;
class InGameMatchManager;
class InGameTimeManager;
class InGameUIManager;
class LevelManager;
class SkillManager;
class Stage;
class StageController;
class StickManager;

// The root of the in-game scene. It owns the game's state, starts and ends the game, and hands out the managers.
class InGameManager final : public Component {
 public:
  // Empty outside the in-game scene.
  static Ref<InGameManager> Instance() { return m_Instance; }

  StageController& PlayerStage() const { return *m_PlayerStage; }
  StageController& OpponentStage() const { return *m_OpponentStage; }
  Stage& LocalStage() const;
  InGameUIManager& UI();
  CameraHandle& CameraHandler();
  skewer::InGameTimeManager& InGameTimeManager();
  skewer::FoodManager& FoodManager();
  skewer::LevelManager& LevelManager();
  skewer::EventManager& EventManager();
  skewer::InGameMatchManager& InGameMatchManager();
  skewer::SkillManager& SkillManager();
  // Only the developer scene has one.
  skewer::StickManager& StickManager();

  bool CanContiue() const { return m_iCurrentRestartCount < m_iRestartCountMax; }
  bool IngInGame() const { return m_bIngInGame; }
  int CurrentGameCount() const { return m_iGameCount; }
  const std::vector<int>& MatchTargetFoods() const { return m_MatchFoodList; }

  // The only way to change the state. Asking again for the multiple event or the fever ends it.
  void GameStateChage(skewer::GAME_STATE requested);

  void StartInGame();
  // Ends the running game, if there is one, and brings up the result scene.
  void InGameResult();
  // Goes on with a lost single game, on a full clock.
  void InGameContinue();
  // Starts again from nothing in the same scene.
  void InGameReset();
  // Leaves for the lobby.
  void ChagneScene();

  void PhoneShake();
  const Sprite* FindInGameSprites(std::string_view name) const { return m_InGameSprites.Find(name); }

  Ref<StageController> m_PlayerStage;
  Ref<StageController> m_OpponentStage;
  int m_iRestartCountMax = 2;
  SpriteAtlas m_InGameSprites;

  // Written by this class only.
  bool m_bIngInGame = false;
  skewer::GAME_STATE GAME_STATE = GAME_STATE_NONE;

 protected:
  void OnCreate() override;
  void OnStart() override { ManagerInit(); }
  void OnFrame() override;

 private:
  void ManagerInit();
  void ShowMatchMap();
  // For a match whose end the relay did not hear from this side.
  void KeepOwnJudgement();

  static inline Ref<InGameManager> m_Instance;

  Ref<InGameUIManager> m_UImanager;
  Ref<CameraHandle> _CameraHandle;
  Ref<skewer::InGameTimeManager> m_InGameTimeManager;
  Ref<skewer::FoodManager> m_FoodManager;
  Ref<skewer::LevelManager> m_LevelManager;
  Ref<skewer::EventManager> m_EventManager;
  Ref<skewer::InGameMatchManager> m_InGameMatchManager;
  Ref<skewer::SkillManager> m_SkillManagerr;
  Ref<skewer::StickManager> m_StickManager;
  std::vector<int> m_MatchFoodList;
  int m_iCurrentRestartCount = 0;
  int m_iGameCount = 0;
};

// Whether the game's mode is one of the two match modes.
bool InMatch();

}  // namespace skewer
