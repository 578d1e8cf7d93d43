#pragma once

#include <string>
#include <vector>

#include "gameplay/food/food_motion.h"
#include "gameplay/game_state.h"
#include "platform/scene.h"

namespace skewer {

class BoxCollider;
class CircleCollider;
class RigidBody;
class Skeleton;
class SortingGroup;
class SpriteRenderer;
struct FoodItemData;
struct Sprite;

// A pooled food. It flies until it is caught and slides down the stick, leaves the field, or spirals into the fever's
// black hole.
class NewFood final : public Component {
 public:
  // Where praise, or a miss, is shown from its centre.
  static inline const Vec2 kFeedbackOffset{0, 2};

  void InitFood();
  // Makes it that food, neither caught nor missed, and without a letter.
  void SetFoodItemData(const FoodItemData& row);
  void SetFakeSkin(const std::vector<std::string>& names);
  // Replaces the scale; it does not multiply.
  void SetScaleMutiply(float multiply);
  void SetRigelAlpha(float alpha);
  // Shows a fever letter in place of its face.
  void SetAmorFati(const Sprite* sprite, AMORFATI_TYPE letter);
  void SetAmorFatiOff();
  void SetSortingOrder(int order);

  void Shoot(Vec2 velocity);
  void BlackHallShoot(Vec2 velocity) { Shoot(velocity); }

  // Whether a stick at that height passes close enough to its centre. `accuracy` is in percent of its half height.
  bool ChecktoCatch(Vec2 rayPoint, float accuracy);
  // It must be a child of the slot's parent by now.
  void toCatch(Node& slot);
  void Miss(Vec2 rayOrigin);
  // `hole` is the node of the BlackHall. The spiral starts wherever the food is, whatever the other two say.
  void SetBlackHall(Node& hole, float radius, bool deadLine);

  // For the pool: everyone else calls FoodManager::ReceiveFood.
  void Release();
  void ReleseProperties();

  AMORFATI_TYPE EAMORFATI_TYPE() const { return eAmorFati; }
  bool CarriesLetter() const { return eAmorFati != AMORFATI_NONE; }
  Vec2 Velocity() const;

  const FoodItemData* m_CurFoodItemData = nullptr;
  int CurrentScore = 0;
  bool m_bIngUse = false;
  bool m_bCatched = false;
  bool IsMiss = false;
  bool InBlackHall = false;
  // Only the player's own catches are praised.
  bool m_bIsMine = true;
  // Of the last catch. A round food has 0 at its centre and 100 at its edge, and a box the other way round.
  float catchPercent = 0;
  std::vector<std::string> m_FakeSkinName;  // Empty while it wears its own.
  float m_fCurScaleMultiply = 1;
  float m_fCurSpinAlpha = 1;
  AMORFATI_TYPE eAmorFati = AMORFATI_NONE;

  // Raised once, when it goes back to the pool.
  Event<> onReleased;

 protected:
  void OnStart() override { InitFood(); }
  void OnFixedStep() override;

 private:
  void SetSkin(const std::vector<std::string>& names);
  void SetAnimation(const std::string& name, bool loop);
  void EnableCollider(bool enabled);
  void TurnAlongFlight();
  void Praise();
  void BalckHallIn();

  Ref<Skeleton> m_SkeletonAnimation;
  Ref<RigidBody> m_Rigidbody2D;
  Ref<BoxCollider> m_BoxCollider;
  Ref<CircleCollider> m_CircleCollider;
  Ref<SpriteRenderer> m_AmorFatiRenderer;
  Ref<SortingGroup> m_SortingGroup;
  std::string m_NextMainAnimName;
  float m_fDefence = 0;

  Ref<Node> m_CatchPosition;
  bool m_bCatchPositionArrive = false;

  BlackHoleSpiral m_spiral;

  bool m_bInitalized = false;
};

}  // namespace skewer
