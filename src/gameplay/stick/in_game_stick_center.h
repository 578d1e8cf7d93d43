#pragma once

#include <string_view>
#include <vector>

#include "framework/manager.h"
#include "gameplay/game_state.h"
#include "platform/scene.h"

namespace skewer {

class ScoreAndComboManager;
class Stage;
class Stick;
struct AccItemData;
struct AccLevelPerData;
struct Sprite;
struct StickItemData;
struct StickLevelPerData;

// A field's pool of sticks. They start at its first child, and are collected by the trigger area on its own node.
class InGameStickCenter final : public Component, public IManager {
 public:
  void ManagerInit() override;
  void ManagerReset() override;
  void ManagerRelease() override;

  void EquipStick(const StickItemData* item, const StickLevelPerData* level);
  // Only a level row changes the player's score bonus.
  void EquipAcc(const AccItemData* item, const AccLevelPerData* level);

  // Whether a stick was fired.
  bool StickStab(bool allowed, GAME_STATE state);
  // The opponent's shot, whatever the state.
  void MustStickStab() { Fire(false); }
  // A free one, if there is one.
  Ref<Stick> GetStick() const;

  // The seconds a stick takes from its start to the centre point.
  float ArriveTime() const { return m_fArriveTime; }
  int StickCount() const { return m_iCreateCnt; }
  const Sprite* GetStickAndAccSprite(std::string_view name) const;

  Ref<Node> centerPos;
  Ref<Node> startPos;
  Template sticksprefabs;
  int m_iCreateCnt = 2;
  Ref<ScoreAndComboManager> m_ScoreCombo;

  void OnTriggerEnter(Collider& other) override;

 private:
  void CreateStick();
  bool Fire(bool mine);

  std::vector<Ref<Stick>> m_ListSticks;
  Ref<Stage> m_AttachedStage;
  float m_fArriveTime = 0;
};

}  // namespace skewer
