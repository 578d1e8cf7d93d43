#pragma once

#include <array>
#include <string>
#include <vector>

#include "gameplay/food/character_base.h"
#include "gameplay/food/food_motion.h"
#include "gameplay/game_state.h"
#include "gameplay/pooled_object.h"
#include "platform/graphics/renderer.h"

namespace skewer {

class Animator;
class Collider;
class ParticleSystem;
class RigidBody;
struct FoodItemData;

// The older kind of food, drawn from layered sprites. It flies, is caught or knocked away and spirals into the black
// hole as NewFood does.
class Food : public CharacterFoodBase, public IObject {
 public:
  static constexpr const char* kTag = "Character";
  // Where each face starts in the pool's list of face pictures.
  enum Face { kNormalFace = 0, kCaughtFace = 3, kMissedFace = 6 };

  Color FaceBaseColor = Color::White();
  Color FaceBaseLightColor = Color::White();
  Color FaceBaseShadowColor = Color::White();
  Material normalMat;
  Material GrayScaleMat;
  int DeffalutScore = 100;

  int CurrentScore = 0;
  bool IsUsing = false;
  bool m_bToCatch = false;
  bool IsMiss = false;
  bool InBlackHall = false;
  float catchPercent = 0;
  AMORFATI_TYPE eAmorFati = AMORFATI_NONE;

  // Once, when it has been made.
  virtual void FoodStart();
  // Before each flight.
  virtual void Init();
  void SetFoodItem(const FoodItemData& item);
  const FoodItemData* ItemData() const { return m_FoodItemData; }
  AMORFATI_TYPE EAMORFATI_TYPE() const { return eAmorFati; }

  void Shoot(Vec2 velocity);
  void BlackHallShoot(Vec2 velocity);
  virtual bool ChecktoCatch(Vec2 rayPos, float Accuracy) = 0;
  // It must be a child of the slot's parent by now.
  void toCatch(Node& _dest);
  void Miss(Vec2 hitpos);
  // The spiral starts wherever the food is, whatever the last two say.
  void SetBlackHall(Node& tr, float radian, bool deadLine);

  void SetAmorFati(const Sprite* picture, AMORFATI_TYPE letter);
  void SetAmorFatiOff();
  void ChangeFace(int idx);
  void ChangeMaterial(const Material& material);

  // The pool resets it with Init: these all throw.
  void Release() { NotImplemented(); }
  void ObjectInit() override { NotImplemented(); }
  void ObjectReset() override { NotImplemented(); }
  void ObjectRelease() override { NotImplemented(); }

 protected:
  explicit Food(FOOD_SHAPE_TYPE shape) : eFoodShapeType(shape) {}

  void OnFixedStep() override;
  // Turns it along its flight.
  virtual void Rotaion();
  bool RecordCatch(std::optional<float> percent);

  Ref<Node> TextureTrans;
  Ref<Collider> coll;
  float m_fDefence = 0;

 private:
  enum Part { kBody, kFaceBase, kFace, kFaceLight, kFaceShadow, kPartCount };

  [[noreturn]] static void NotImplemented();
  void ShowOwnColors();
  void ShowFaceParts(bool shown);
  void Move();
  void Blink();
  void BalckHallIn();

  FOOD_SHAPE_TYPE eFoodShapeType;
  const FoodItemData* m_FoodItemData = nullptr;
  Ref<RigidBody> rig;
  Ref<Animator> ani;
  Ref<Node> FaceParentTransform;
  Vec2 deffalutFaceScale{1};
  Vec2 DeffalutTextureSize{1};
  std::array<Ref<SpriteRenderer>, kPartCount> spriteRenderers;
  Ref<Node> EffectTR;
  Ref<ParticleSystem> hitEffect;
  Ref<ParticleSystem> hitEffect_MultiPle;

  Ref<Node> dest;
  bool m_bCatchPositionArrive = false;
  float m_ftoMissColorChangeTime = 0;
  int m_iChangeColorCycleCount = 0;
  BlackHoleSpiral m_spiral;
};

class CircleFood final : public Food {
 public:
  CircleFood() : Food(FST_CIRCLE) {}

  void FoodStart() override;
  bool ChecktoCatch(Vec2 rayPos, float Accuracy) override;

 private:
  float radius = 0;
};

// Its first child carries the collider, which turns with the picture.
class RectFood final : public Food {
 public:
  RectFood() : Food(FST_RECT) {}

  void FoodStart() override;
  void Init() override;
  bool ChecktoCatch(Vec2 rayPos, float Accuracy) override;

 private:
  void Rotaion() override;

  Vec2 RectSize{0};
};

}  // namespace skewer
