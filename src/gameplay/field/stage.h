#pragma once

#include "platform/scene.h"

namespace skewer {

class FoodCenter;
class InGameStickCenter;
class ScoreAndComboManager;
class StageBackGroundEffect;
class StageController;
class ThrowerManager;

// One player's field. It throws a volley whenever the air has been empty for a moment, and allows one stick a volley.
class Stage final : public Component {
 public:
  // Around the food chooser. The area is open at the top, and `height` is where it ends at the bottom.
  struct PlayArea {
    float xMin = 0;
    float width = 0;
    float height = 0;

    bool Contains(Vec2 point) const { return point.x >= xMin && point.x <= xMin + width && point.y >= height; }
  };

  void InitStage();
  // Not for the copy of another player's field, which moves by that player's messages alone.
  void StageUpdate();

  // Whether a stick was fired.
  bool ShootStick();
  // Replays the opponent's shot, whatever the state.
  void MustShootStick();
  void HandlerOnThrowFoods() { OnThrowFoods.Raise(); }

  ScoreAndComboManager& ScoreCenter();
  ThrowerManager& Thrower_Manager();
  StageBackGroundEffect& BackGroundEffect();
  skewer::InGameStickCenter& InGameStickCenter();
  skewer::FoodCenter& FoodCenter();
  skewer::StageController& StageController();
  const PlayArea& StageRect() const { return stageRectLength; }

  PlayArea stageRectLength;
  float fStageThrowCoolTime = 0;
  // Below 0 it holds the first volley back.
  float fStageThrowTime = 0;

  // A stick may still be fired at the current volley, or has been.
  bool CanStab = false;
  bool IsFire = false;
  Event<> OnThrowFoods;

 private:
  void ThrowFood();
  void ChargeUnansweredVolley();
  void ThrowBomb();

  Ref<ScoreAndComboManager> _Score;
  Ref<StageBackGroundEffect> _StageBackGround;
  Ref<skewer::InGameStickCenter> m_InGameStickCenter;
  Ref<ThrowerManager> throwerManager;
  Ref<skewer::FoodCenter> m_FoodCenter;
  Ref<skewer::StageController> m_AttachedController;
  bool m_bLastVolleySettled = false;
  bool m_bInitalized = false;
};

}  // namespace skewer
