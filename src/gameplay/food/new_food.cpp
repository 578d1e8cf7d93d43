/*
 * Runs one pooled food from the moment it gets its row until it is released. Shoot launches it,
 * and OnFixedStep then moves it according to its flags: the black hole comes first, then free
 * flight, then the slide to its slot on the stick. ChecktoCatch only measures and stores the
 * closeness; the caller follows it with toCatch or Miss. Release undoes the look of the flight and
 * tells the listeners, while SetFoodItemData clears the catch and miss flags for the next one.
 */
#include "gameplay/food/new_food.h"

#include "data/tables/item_tables.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/hud/stab_effect_ui.h"
#include "gameplay/hud/ui_in_game_manager.h"
#include "gameplay/in_game_manager.h"
#include "platform/physics.h"
#include "platform/skeleton.h"

namespace skewer {
namespace {

constexpr const char* Ani_Name_No_Face = "face0";
constexpr const char* Ani_Name_Idle = "face1";
constexpr const char* Ani_Name_To_Catch = "face2_stap";
constexpr const char* Ani_Name_Miss = "face3";
constexpr const char* Ani_Name_Rock = "face4";

const std::vector<std::string> hits_audio_clips{"Voice_cheer_01", "Voice_cheer_02", "Voice_cheer_03", "Voice_cheer_04",
                                                "Voice_cheer_05"};

}  // namespace

void NewFood::InitFood() {
  // The pool, SetFoodItemData and OnStart all come through here, and a second subscription to the
  // skeleton would be added without this check.
  if (std::exchange(m_bInitalized, true)) return;
  Node& node = GetNode();
  m_SkeletonAnimation = node.FindBelow<Skeleton>();
  // Taking the queued name also clears it, so a follow-up plays once per request. With nothing
  // queued the name is empty, and SetAnimation leaves the current animation running.
  m_SkeletonAnimation->onComplete.Subscribe(
      this, [this](const std::string&) { SetAnimation(std::exchange(m_NextMainAnimName, {}), true); });
  m_SortingGroup = node.Find<SortingGroup>();
  m_Rigidbody2D = node.Find<RigidBody>();
  m_BoxCollider = node.Find<BoxCollider>();
  m_CircleCollider = node.Find<CircleCollider>();
  m_AmorFatiRenderer = node.Child("Amorfati").Find<SpriteRenderer>();
  SetAmorFatiOff();
  // There is no row yet. EnableCollider does not look at it when passed false, so this is fine
  // before SetFoodItemData, whereas passing true would not be.
  EnableCollider(false);
}

// ---- Its look

void NewFood::SetFoodItemData(const FoodItemData& row) {
  InitFood();
  // Only the address is kept, so the row must stay in place for as long as the food uses it. It
  // has to be set before EnableCollider below, which reads the shape from it.
  m_CurFoodItemData = &row;
  m_fDefence = static_cast<float>(row.defense);
  CurrentScore = static_cast<int>(row.score);
  IsMiss = m_bCatched = m_bCatchPositionArrive = false;

  SetSkin(row.rigel_skin_names);
  // Drops a follow-up queued by a miss in the last flight, which would otherwise replace the idle
  // face later.
  m_NextMainAnimName.clear();
  SetAnimation(Ani_Name_Idle, true);
  m_SkeletonAnimation->GetNode().SetScale(row.rigel_scale);
  GetNode().SetScale(1);
  SetAmorFatiOff();

  m_BoxCollider->size = row.collider_size;
  m_CircleCollider->radius = row.collider_radius;
  m_BoxCollider->offset = m_CircleCollider->offset = row.collider_offset;
  EnableCollider(true);
}

void NewFood::SetSkin(const std::vector<std::string>& names) {
  // A row or skill without skin names leaves the current skin on.
  if (!names.empty()) m_SkeletonAnimation->SetSkins(names);
}

void NewFood::SetFakeSkin(const std::vector<std::string>& names) {
  // Remembered so that Release knows it has to put the row's own skin back.
  m_FakeSkinName = names;
  SetSkin(names);
}

void NewFood::SetAnimation(const std::string& name, bool loop) {
  // Asking for the animation that is already playing does not restart it, so callers may repeat
  // themselves freely.
  if (!name.empty() && name != m_SkeletonAnimation->CurrentAnimation())
    m_SkeletonAnimation->SetAnimation(0, name, loop);
}

void NewFood::SetScaleMutiply(float multiply) { GetNode().SetScale(m_fCurScaleMultiply = multiply); }

void NewFood::SetRigelAlpha(float alpha) {
  m_fCurSpinAlpha = alpha;
  m_SkeletonAnimation->tint = Color::White().WithAlpha(alpha);
}

void NewFood::SetAmorFati(const Sprite* sprite, AMORFATI_TYPE letter) {
  eAmorFati = letter;
  // The blank face goes with the letter, which is drawn in its place. toCatch and Miss check for a
  // letter so as not to bring a face back under it.
  SetAnimation(Ani_Name_No_Face, true);
  m_AmorFatiRenderer->sprite = sprite;
  m_AmorFatiRenderer->SetEnabled(true);
}

void NewFood::SetAmorFatiOff() {
  eAmorFati = AMORFATI_NONE;
  m_AmorFatiRenderer->SetEnabled(false);
  SetAnimation(Ani_Name_Idle, true);
}

void NewFood::SetSortingOrder(int order) { m_SortingGroup->sortingOrder = order; }

// ---- In the air

void NewFood::EnableCollider(bool enabled) {
  // The shape picks the collider, so at most one of the two is on, and false turns both off.
  m_BoxCollider->SetEnabled(enabled && m_CurFoodItemData->food_shape_type == FST_RECT);
  m_CircleCollider->SetEnabled(enabled && m_CurFoodItemData->food_shape_type == FST_CIRCLE);
}

void NewFood::Shoot(Vec2 velocity) {
  m_bIngUse = true;
  // Undoes how the last flight may have ended: toCatch freezes the body, and SetBlackHall makes it
  // kinematic and puts it to sleep.
  m_Rigidbody2D->SetFrozen(false);
  m_Rigidbody2D->kinematic = false;
  m_Rigidbody2D->Wake();
  m_Rigidbody2D->SetVelocity(velocity);
  EnableCollider(true);
  // Reads the velocity back from the body, so it comes after SetVelocity. It comes before the node
  // is shown, so that the food does not appear with its old rotation.
  TurnAlongFlight();
  GetNode().SetActive(true);
}

Vec2 NewFood::Velocity() const { return m_Rigidbody2D->Velocity(); }

void NewFood::OnFixedStep() {
  if (InBlackHall) {
    // Going back to the pool clears InBlackHall, which ends the stepping after the spiral has paid
    // out.
    if (m_spiral.Step(GetNode(), CurrentScore)) BalckHallIn();
  } else if (!m_bCatched) {
    TurnAlongFlight();
  } else if (!m_bCatchPositionArrive) {
    m_bCatchPositionArrive = SlideTowardsSlot(GetNode(), *m_CatchPosition);
    // The arrival flag is now set, so this branch is not entered again and the praise comes once
    // per catch.
    if (m_bCatchPositionArrive) Praise();
  }
}

void NewFood::TurnAlongFlight() { GetNode().SetRotation(AngleOf(Velocity())); }

// ---- Meeting a stick

bool NewFood::ChecktoCatch(Vec2 rayPoint, float accuracy) {
  const FoodItemData& row = *m_CurFoodItemData;
  // The row's defence widens the target: a defence of 30 with an accuracy of 20 accepts a stick up
  // to 50 percent off centre.
  const float allowed = m_fDefence + accuracy;
  std::optional<float> percent;
  if (row.food_shape_type == FST_CIRCLE) percent = CatchCircle(rayPoint.y, GetNode(), row.collider_radius, allowed);
  if (row.food_shape_type == FST_RECT) percent = CatchBox(rayPoint.y, GetNode(), row.collider_size, allowed);
  // A failed test keeps the earlier value, so catchPercent is meaningful only after a test that
  // returned true.
  if (percent) catchPercent = *percent;
  return percent.has_value();
}

void NewFood::toCatch(Node& slot) {
  // The slide sets the position directly from now on, so the body must not go on moving the food.
  m_Rigidbody2D->SetFrozen(true);
  m_CatchPosition = slot;
  m_bCatched = true;
  EnableCollider(false);
  if (!CarriesLetter()) SetAnimation(Ani_Name_To_Catch, true);
  Game().SoundManager().PlayEffectRandomSound(hits_audio_clips, false);
}

void NewFood::Praise() {
  const FoodItemData& row = *m_CurFoodItemData;
  if (!m_bIsMine || CarriesLetter() || !DeservesPraise(catchPercent, row.food_shape_type == FST_CIRCLE)) return;
  // It would pop up out of the explosion that has just lost the game.
  if (InGameManager::Instance()->GAME_STATE == GAME_STATE_BOOM) return;
  // Taken on arrival at the slot, so the effect shows where the food came to rest and not where
  // the stick met it.
  const Vec2 position = GetNode().WorldPosition();
  UIInGameManager::Instance()->UIInGameEffectCanvas().StabEffect().HitEffectActive(
      position + kFeedbackOffset, position, m_SkeletonAnimation->GetNode().WorldRotation(),
      {row.face_base_color, row.face_shadow_color, row.face_base_light_color});
}

void NewFood::Miss(Vec2 rayOrigin) {
  if (!CarriesLetter()) {
    SetAnimation(Ani_Name_Miss, false);
    // The miss face plays once, and the skeleton's completion handler then starts this one as a
    // loop.
    m_NextMainAnimName = Ani_Name_Rock;
  }
  // The kick points away from the tip and grows with the distance: a food 1 unit right and 0.5
  // above it leaves at (12, 6).
  m_Rigidbody2D->SetVelocity((GetNode().WorldPosition() - rayOrigin) * kMissKick);
  IsMiss = true;
}

// ---- The black hole

void NewFood::SetBlackHall(Node& hole, float /*radius*/, bool /*deadLine*/) {
  IsMiss = false;
  InBlackHall = true;
  // The spiral places the food itself, so gravity and the old velocity must not act on it.
  m_Rigidbody2D->kinematic = true;
  m_Rigidbody2D->Sleep();
  EnableCollider(false);
  m_spiral = BlackHoleSpiral(GetNode(), hole);
}

void NewFood::BalckHallIn() { InGameManager::Instance()->FoodManager().ReceiveFood(*this); }

// ---- Back to the pool

void NewFood::Release() {
  m_bIngUse = InBlackHall = false;
  SetScaleMutiply(1);
  SetRigelAlpha(1);
  // The row is read only if a fake skin was worn, so a food that has never had a row can be
  // released too.
  if (!std::exchange(m_FakeSkinName, {}).empty()) SetSkin(m_CurFoodItemData->rigel_skin_names);
  SetAmorFatiOff();
  GetNode().SetActive(false);
  // The event is moved out before it is raised. The listeners of this flight are gone afterwards,
  // and one that subscribes during the call is kept for the next.
  std::exchange(onReleased, {}).Raise();
}

void NewFood::ReleseProperties() {
  // Clears the flags of a flight and a catch but neither hides the food nor raises onReleased, so
  // it does not replace Release.
  m_bIngUse = m_bCatched = IsMiss = m_bCatchPositionArrive = false;
  m_CatchPosition = nullptr;
  EnableCollider(false);
  m_Rigidbody2D->Sleep();
}

}  // namespace skewer
