/*
 * Runs a food drawn from sprites through flight, catch, miss and black hole, for a circular and a
 * rectangular shape. FoodStart finds the parts and must come first; Init then makes the food fresh
 * for another use. The flags InBlackHall, m_bToCatch, IsMiss and m_bCatchPositionArrive tell
 * OnFixedStep which movement is due. Pictures come from the food manager, to which the food is
 * also handed back.
 */
#include "gameplay/dormant/sprite_food/food.h"

#include <stdexcept>

#include "base/log.h"
#include "data/tables/item_tables.h"
#include "framework/sound/audio_controller.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/hud/stab_effect_ui.h"
#include "gameplay/hud/ui_in_game_manager.h"
#include "gameplay/in_game_manager.h"
#include "platform/animator.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace skewer {
namespace {

constexpr float kLetterScale = 1.55f;
constexpr float kLetterFaceScale = 0.8f;
constexpr float kBlinkSeconds = 0.05f;
// Ten changes, each a little over 0.05 seconds apart, make about half a second of blinking.
constexpr int kBlinkChanges = 10;
constexpr Color kBlinkColor{1, 0, 0, 1};

FoodManager& Pool() { return InGameManager::Instance()->FoodManager(); }

}  // namespace

void Food::NotImplemented() { throw std::logic_error("Food has no such step: it is not implemented"); }

void Food::FoodStart() {
  Node& node = GetNode();
  node.SetTag(kTag);
  node.SetLayer(Layer(kFoodLayer));
  rig = node.Get<RigidBody>();
  ani = node.Get<Animator>();
  coll = node.FindBelow<Collider>(Search::All);
  coll->GetNode().SetTag(kTag);
  coll->GetNode().SetLayer(node.GetLayer());

  TextureTrans = node.Child("Texture");
  // The scales are read here while still untouched, because Init and SetAmorFatiOff go back to
  // them.
  DeffalutTextureSize = TextureTrans->Scale();
  FaceParentTransform = TextureTrans->Child("FaceTex");
  deffalutFaceScale = FaceParentTransform->Scale();
  int part = 0;
  // The order of these paths must match the part indices, by which colours, faces and materials
  // are set.
  for (const char* path : {"Body", "FaceTex/FaceBase", "FaceTex/Face", "FaceTex/Face_Light", "FaceTex/Face _Shadow"}) {
    spriteRenderers[part++] = TextureTrans->Child(path).Get<SpriteRenderer>();
  }

  EffectTR = node.FindChild("Effect");
  // The effects are optional. Without this node both stay null, which is why Init and toCatch test
  // them.
  if (!EffectTR) return log::Debug("None Effect");
  hitEffect = EffectTR->Child(0).Get<ParticleSystem>();
  hitEffect_MultiPle = EffectTR->Child(1).Get<ParticleSystem>();
}

// Undoes what a catch, a miss, a letter or a black hole left behind, so a new such change needs
// its reset here.
void Food::Init() {
  Node& node = GetNode();
  node.SetWorldPosition(Vec2(0));
  node.SetRotation(0);
  node.SetScale(1);
  node.Get<SortingGroup>().sortingOrder = 0;
  TextureTrans->SetRotation(0);
  TextureTrans->SetScale(DeffalutTextureSize);
  TextureTrans->Child("Skin").SetActive(false);
  // The letter has to be cleared before ShowOwnColors, which would otherwise paint the face base
  // white.
  SetAmorFatiOff();
  ChangeFace(kNormalFace);
  ChangeMaterial(normalMat);
  ShowOwnColors();
  ani->SetBool("toCatch", false);
  for (const auto& effect : {hitEffect, hitEffect_MultiPle}) {
    if (!effect) continue;
    // A catch leaves its splash under the food manager's node; here it comes back to the food.
    effect->GetNode().SetParent(*EffectTR);
    effect->GetNode().SetPosition(Vec2(0));
  }

  CurrentScore = DeffalutScore;
  catchPercent = m_ftoMissColorChangeTime = 0;
  m_iChangeColorCycleCount = 0;
  m_bToCatch = IsMiss = InBlackHall = m_bCatchPositionArrive = false;
  dest = nullptr;
  coll->SetEnabled(true);
  // toCatch froze the body and SetBlackHall made it kinematic and put it to sleep, so all three
  // are reversed.
  rig->SetFrozen(false);
  rig->kinematic = false;
  rig->Wake();
  rig->SetVelocity(Vec2(0));
}

// ---- Its look

void Food::SetFoodItem(const FoodItemData& item) {
  // Only the address is kept, so the item must outlive its use by this food.
  m_FoodItemData = &item;
  m_fDefence = static_cast<float>(item.defense);
  spriteRenderers[kBody]->sprite = Pool().GetFoodSprite(item.prefab_sprite_name);
}

void Food::ShowOwnColors() {
  const std::array colors{Color::White(), FaceBaseColor, Color::White(), FaceBaseLightColor, FaceBaseShadowColor};
  for (int part = 0; part < kPartCount; ++part) spriteRenderers[part]->color = colors[part];
  // A letter is drawn on the face base, and white leaves its picture untinted.
  if (eAmorFati != AMORFATI_NONE) spriteRenderers[kFaceBase]->color = Color::White();
}

void Food::ChangeFace(int idx) {
  // The index names the first of several neighbouring pictures, one for each part from kFace on.
  for (int part = kFace; part < kPartCount; ++part) spriteRenderers[part]->sprite = Pool().FoodFaces().at(idx++);
}

void Food::ChangeMaterial(const Material& material) {
  for (const auto& renderer : spriteRenderers) renderer->material = material;
}

void Food::ShowFaceParts(bool shown) {
  for (int part = kFace; part < kPartCount; ++part) spriteRenderers[part]->GetNode().SetActive(shown);
}

void Food::SetAmorFati(const Sprite* picture, AMORFATI_TYPE letter) {
  eAmorFati = letter;
  SpriteRenderer& base = *spriteRenderers[kFaceBase];
  base.sprite = picture;
  base.color = Color::White();
  base.GetNode().SetScale(kLetterScale);
  // The face would cover the letter, so its parts are hidden. The letter's scale of 1.55 inside a
  // parent at 0.8 comes to 1.24.
  ShowFaceParts(false);
  FaceParentTransform->SetScale(kLetterFaceScale);
}

void Food::SetAmorFatiOff() {
  eAmorFati = AMORFATI_NONE;
  SpriteRenderer& base = *spriteRenderers[kFaceBase];
  // The last picture in the list is the plain face base.
  base.sprite = Pool().FoodFaces().back();
  base.color = FaceBaseColor;
  base.GetNode().SetScale(1);
  ShowFaceParts(true);
  FaceParentTransform->SetScale(deffalutFaceScale);
}

// ---- In the air

void Food::Shoot(Vec2 velocity) {
  IsUsing = true;
  GetNode().SetActive(true);
  rig->SetVelocity(velocity);
}

void Food::BlackHallShoot(Vec2 velocity) {
  // This sets only the animator's flag. m_bToCatch is untouched, so the food still flies freely.
  ani->SetBool("toCatch", true);
  Shoot(velocity);
}

void Food::OnFixedStep() {
  // The black hole comes before everything else. Next, a food that is not caught flies, blinking
  // if it was missed; a caught one slides to its slot, and after arriving it is left alone.
  if (InBlackHall) {
    if (m_spiral.Step(GetNode(), CurrentScore)) BalckHallIn();
  } else if (!m_bToCatch) {
    Rotaion();
    if (IsMiss) Blink();
  } else if (!m_bCatchPositionArrive) {
    Move();
  }
}

void Food::Rotaion() { TextureTrans->SetWorldRotation(AngleOf(rig->Velocity())); }

// ---- Meeting a stick

bool Food::RecordCatch(std::optional<float> percent) {
  // A failed test leaves the earlier value in place. Move reads it later to decide on praise.
  if (percent) catchPercent = *percent;
  return percent.has_value();
}

void Food::toCatch(Node& _dest) {
  dest = _dest;
  m_bToCatch = true;
  // Physics must let go of the food, since from here on Move places it.
  rig->SetFrozen(true);
  coll->SetEnabled(false);
  ChangeFace(kCaughtFace);
  ChangeMaterial(normalMat);
  ani->SetBool("toCatch", true);

  // The splash stays where the food was met.
  const GAME_STATE state = InGameManager::Instance()->GAME_STATE;
  const Ref<ParticleSystem> splash = state == GAME_STATE_EVENT ? hitEffect_MultiPle : hitEffect;
  // Without a splash, or outside normal play, the catch itself is already complete and only the
  // effect is left out.
  if (!splash || !IsNormalPlay(state)) return;
  splash->GetNode().SetParent(Pool().GetNode());
  splash->Restart();
}

void Food::Move() {
  m_bCatchPositionArrive = SlideTowardsSlot(GetNode(), *dest);
  // The rest runs once, on the step of arrival, because OnFixedStep does not call Move after that.
  if (!m_bCatchPositionArrive) return;
  GetNode().Get<AudioController>().RandomPlaySound();
  // Letters get no praise, however well they were hit.
  if (eAmorFati != AMORFATI_NONE || !DeservesPraise(catchPercent, eFoodShapeType == FST_CIRCLE)) return;
  UIInGameManager::Instance()->UIInGameEffectCanvas().StabEffect().HitEffectActive(
      TextureTrans->WorldPosition() + NewFood::kFeedbackOffset, spriteRenderers[kFace]->GetNode().WorldPosition(),
      TextureTrans->WorldRotation(), {FaceBaseColor, FaceBaseShadowColor, FaceBaseLightColor});
}

void Food::Miss(Vec2 hitpos) {
  if (eAmorFati == AMORFATI_NONE) ChangeFace(kMissedFace);
  // The kick points from the hit to the food's centre and grows with their distance: a food at (2,
  // 5) hit at (2, 4) leaves with (0, 1) times kMissKick.
  rig->SetVelocity((GetNode().WorldPosition() - hitpos) * kMissKick);
  IsMiss = true;
}

void Food::Blink() {
  m_ftoMissColorChangeTime += Time::Delta();
  // After the tenth change the look is final. Before it, steps of 0.02 seconds give a change on
  // every third, at 0.06.
  if (m_iChangeColorCycleCount == kBlinkChanges || m_ftoMissColorChangeTime <= kBlinkSeconds) return;
  m_ftoMissColorChangeTime = 0;
  ++m_iChangeColorCycleCount;

  // Own colours come back on each change, and even ones then turn red: 2, 4, 6 and 8. The tenth is
  // caught first, so the food ends in its own colours under the gray material.
  ShowOwnColors();
  if (m_iChangeColorCycleCount == kBlinkChanges) {
    ChangeMaterial(GrayScaleMat);
  } else if (m_iChangeColorCycleCount % 2 == 0) {
    for (const auto& renderer : spriteRenderers) renderer->color = kBlinkColor;
  }
}

// ---- The black hole

void Food::SetBlackHall(Node& tr, float /*radian*/, bool /*deadLine*/) {
  // A missed food can be drawn in too, so its face, gray material and red tint are undone, and
  // clearing IsMiss ends the blinking.
  ChangeFace(kNormalFace);
  ChangeMaterial(normalMat);
  ShowOwnColors();
  IsMiss = false;
  InBlackHall = true;
  coll->SetEnabled(false);
  // With the body asleep and the collider off, only the spiral moves the food.
  rig->kinematic = true;
  rig->Sleep();
  m_spiral = BlackHoleSpiral(GetNode(), tr);
}

void Food::BalckHallIn() { Pool().ReceiveFood(*this); }

// ---- The two shapes

void CircleFood::FoodStart() {
  Food::FoodStart();
  // The collider is found by the base class, so its FoodStart must run before this.
  radius = coll->GetNode().Get<CircleCollider>().radius;
}

bool CircleFood::ChecktoCatch(Vec2 rayPos, float Accuracy) {
  // Only the height of the ray is used. The food's defence is added to the given accuracy before
  // the test.
  return RecordCatch(CatchCircle(rayPos.y, TextureTrans->Child("Body"), radius, m_fDefence + Accuracy));
}

void RectFood::FoodStart() {
  Food::FoodStart();
  RectSize = coll->GetNode().Get<BoxCollider>().size;
}

void RectFood::Init() {
  Food::Init();
  // The base class straightens only the picture, while Rotaion also turns the collider's node.
  coll->GetNode().SetRotation(0);
}

void RectFood::Rotaion() {
  Food::Rotaion();
  // A box has to turn with its picture for hits to match what is seen; a circle is the same at any
  // angle.
  coll->GetNode().SetWorldRotation(TextureTrans->WorldRotation());
}

bool RectFood::ChecktoCatch(Vec2 rayPos, float Accuracy) {
  // The collider's node is passed because it carries the turn given in Rotaion.
  return RecordCatch(CatchBox(rayPos.y, coll->GetNode(), RectSize, m_fDefence + Accuracy));
}

}  // namespace skewer
