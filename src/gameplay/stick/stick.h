#pragma once

#include <vector>

#include "gameplay/pooled_object.h"
#include "platform/scene.h"

namespace skewer {

class Food;
class NewFood;
class SpriteRenderer;
struct AccItemData;
struct RayHit;
struct StickItemData;
struct StickLevelPerData;

// A place for one food on a stick.
class Cather final : public Component {
 public:
  void Catch(float percent) {
    IsCather = true;
    CatherPercent = percent;
  }
  void InitCather() {
    IsCather = false;
    CatherPercent = 0;
  }

  bool IsCather = false;
  float CatherPercent = 0;
};

// The skewer. It flies in from the left, catching what its tip passes through, holds at the centre point to show its
// catch, and flies on to the pool's collection point.
class Stick final : public Component, public IObject {
 public:
  static constexpr float kBaseSpeed = 80;

  void ObjectInit() override;
  void ObjectReset() override;
  void ObjectRelease() override;

  void SetArriveCenter(Node& center, Node& start);
  // The level row's speed comes on top of kBaseSpeed, and replaces that of an earlier row.
  void SetStickItem(const StickItemData* item, const StickLevelPerData* level);
  void SetAccItem(const AccItemData* item);
  void StickFire(Node& start, Node& center, Node& collectionPoint);

  float StickSpeed() const { return m_fspeed; }
  bool IsUsing() const { return m_bIsUsing; }
  bool IsCombo() const { return ComboCnt != 0; }
  // -1 on a full stick.
  int FindEmptyCatcher() const;
  // The older sprite food of that hit, if it passes its catch test; one that fails is knocked away.
  Food* ExamineSpriteFood(const RayHit& hit);

  Ref<Node> TextureTransform;
  Ref<Node> RayPos;
  Ref<Node> m_ShootEffect;
  bool m_bNoEffect = true;
  LayerMask m_LayerMask = kAllLayers;
  // How far ahead of `RayPos` it catches.
  float m_fminDest = 1;
  float m_fCenterDist = 0.1f;
  // Seconds it holds with foods on it, and without.
  float Delay = 0.93f;
  float NoDelay = 0;

  bool m_bisMine = false;
  int ComboCnt = 0;

 protected:
  void OnFixedStep() override;

 private:
  void ArriveAtCenter();
  void PunishEmptyStick();
  void ShowShootEffect(bool shown);
  void Stab();
  // Whether it is the bomb.
  bool SetOffBomb(const Node& met);
  // The food of that hit, if it is caught.
  NewFood* Examine(const RayHit& hit);
  void ShowMiss(const Node& food);
  void Attach(NewFood& food);
  void Score(const NewFood& food);

  std::vector<Ref<Cather>> cathers;
  std::vector<Ref<SpriteRenderer>> m_StickSpriteRenderer;
  Ref<Node> m_StartPos;
  Ref<Node> Center;
  Ref<Node> LastPosition;
  float m_fAccuracy = 0;
  float m_fspeed = kBaseSpeed;
  bool m_bIsUsing = false;
  bool m_bCanMove = true;
  bool m_bCanStab = true;
  bool m_bCatchBomb = false;
  bool m_bCenterArrive = false;
};

}  // namespace skewer
