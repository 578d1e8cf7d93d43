#pragma once

#include <string_view>
#include <vector>

#include "framework/manager.h"
#include "gameplay/game_state.h"
#include "platform/scene.h"

namespace skewer {

class ScoreAndComboManager;
class Stick;
struct AccItemData;
struct AccLevelPerData;
struct Sprite;
struct StickItemData;
struct StickLevelPerData;

// The older pool of sticks. It makes and dresses them, but never hands one out: InGameStickCenter does that now.
class StickManager : public Component, public IManager {
 public:
  Template sticksprefabs;
  int m_iCreateCnt = 2;
  Ref<ScoreAndComboManager> m_ScoreCombo;

  int StickCount() const { return m_iCreateCnt; }

  // Dresses the sticks in what the player has equipped.
  void ManagerInit() override;
  // It lives as long as its scene: both throw.
  void ManagerReset() override;
  void ManagerRelease() override;

  void CreateStick();
  void EquipStick(const StickItemData* item, const StickLevelPerData* levelPerData);
  void EquipAcc(const AccItemData* item, const AccLevelPerData* levelPerData);
  const Sprite* GetStickAndAccSprite(std::string_view name) const;

  // Hooks for choosing a stick, firing it and collecting it.
  Ref<Stick> GetStick() const { return nullptr; }
  void StickStab(bool /*check*/, GAME_STATE /*eType*/) {}
  void OnTriggerEnter(Collider& /*other*/) override {}

 private:
  std::vector<Ref<Stick>> m_ListSticks;
};

}  // namespace skewer
