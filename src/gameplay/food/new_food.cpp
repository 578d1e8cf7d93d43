#include "gameplay/food/new_food.h"

#include "data/tables/item_tables.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/fever/black_hall.h"
#include "gameplay/field/stage.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/hud/stab_effect_ui.h"
#include "gameplay/hud/ui_in_game_manager.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "platform/physics.h"
#include "platform/random.h"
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

constexpr float kSlideSpeed = 10;
constexpr float kSlideArriveDistance = 0.2f;
constexpr float kPraisedCloseness = 20;
constexpr float kMissKick = 12;

constexpr float kSpiralSeconds = 0.8f;
constexpr float kSpiralDegreesPerSecond = 792;
constexpr float kSpiralShrinkSpeed = 0.2f;
constexpr float kSwallowShrinkSpeed = 6.5f;
constexpr float kSwallowBonusSeconds = 0.05f;

}  // namespace

void NewFood::InitFood() {
  if (std::exchange(m_bInitalized, true)) return;
  Node& node = GetNode();
  m_SkeletonAnimation = node.FindBelow<Skeleton>();
  m_SkeletonAnimation->onComplete.Subscribe(
      this, [this](const std::string&) { SetAnimation(std::exchange(m_NextMainAnimName, {}), true); });
  m_SortingGroup = node.Find<SortingGroup>();
  m_Rigidbody2D = node.Find<RigidBody>();
  m_BoxCollider = node.Find<BoxCollider>();
  m_CircleCollider = node.Find<CircleCollider>();
  m_AmorFatiRenderer = node.Child("Amorfati").Find<SpriteRenderer>();
  SetAmorFatiOff();
  EnableCollider(false);
}

// ---- Its look

void NewFood::SetFoodItemData(const FoodItemData& row) {
  InitFood();
  m_CurFoodItemData = &row;
  m_fDefence = static_cast<float>(row.defense);
  CurrentScore = static_cast<int>(row.score);
  IsMiss = m_bCatched = m_bCatchPositionArrive = false;

  SetSkin(row.rigel_skin_names);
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
  if (!names.empty()) m_SkeletonAnimation->SetSkins(names);
}

void NewFood::SetFakeSkin(const std::vector<std::string>& names) {
  m_FakeSkinName = names;
  SetSkin(names);
}

void NewFood::SetAnimation(const std::string& name, bool loop) {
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
  m_BoxCollider->SetEnabled(enabled && m_CurFoodItemData->food_shape_type == FST_RECT);
  m_CircleCollider->SetEnabled(enabled && m_CurFoodItemData->food_shape_type == FST_CIRCLE);
}

void NewFood::Shoot(Vec2 velocity) {
  m_bIngUse = true;
  m_Rigidbody2D->SetFrozen(false);
  m_Rigidbody2D->kinematic = false;
  m_Rigidbody2D->Wake();
  m_Rigidbody2D->SetVelocity(velocity);
  EnableCollider(true);
  TurnAlongFlight();
  GetNode().SetActive(true);
}

Vec2 NewFood::Velocity() const { return m_Rigidbody2D->Velocity(); }

void NewFood::OnFixedStep() {
  if (InBlackHall) {
    Spiral();
  } else if (!m_bCatched) {
    TurnAlongFlight();
  } else if (!m_bCatchPositionArrive) {
    SlideToSlot();
  }
}

void NewFood::TurnAlongFlight() { GetNode().SetRotation(AngleOf(Velocity())); }

// ---- Meeting a stick

bool NewFood::ChecktoCatch(Vec2 rayPoint, float accuracy) {
  const FoodItemData& row = *m_CurFoodItemData;
  const float height = GetNode().WorldPosition().y;
  const float allowed = m_fDefence + accuracy;

  if (row.food_shape_type == FST_CIRCLE) {
    const float off = std::abs(std::abs(rayPoint.y) - std::abs(height)) / row.collider_radius * 100;
    if (off > std::min(allowed, 100.0f)) return false;
    catchPercent = off;
    return true;
  }
  if (row.food_shape_type == FST_RECT) {
    const Affine turn = Affine::From(Vec2(0), GetNode().WorldRotation(), Vec2(1));
    const float halfHeight = turn.Bounds(Rect::Around(Vec2(0), row.collider_size)).max.y;
    const float off = std::abs(rayPoint.y - height) / halfHeight * 100;
    if (off > allowed) return false;
    catchPercent = 100 - off;
    return true;
  }
  return false;
}

void NewFood::toCatch(Node& slot) {
  m_Rigidbody2D->SetFrozen(true);
  m_CatchPosition = slot;
  m_bCatched = true;
  EnableCollider(false);
  if (!CarriesLetter()) SetAnimation(Ani_Name_To_Catch, true);
  Game().SoundManager().PlayEffectRandomSound(hits_audio_clips, false);
}

void NewFood::SlideToSlot() {
  Node& node = GetNode();
  const float slotX = m_CatchPosition->Position().x;
  if (std::abs(node.Position().x - slotX) < kSlideArriveDistance) {
    m_bCatchPositionArrive = true;
    Praise();
  }
  node.SetPosition(Lerp(node.Position(), {slotX, node.Position().y}, kSlideSpeed * Time::Delta()));
}

void NewFood::Praise() {
  const FoodItemData& row = *m_CurFoodItemData;
  const float closeness = row.food_shape_type == FST_CIRCLE ? 100 - catchPercent : catchPercent;
  if (!m_bIsMine || CarriesLetter() || closeness <= kPraisedCloseness) return;
  const Vec2 position = GetNode().WorldPosition();
  UIInGameManager::Instance()->UIInGameEffectCanvas().StabEffect().HitEffectActive(
      position + kFeedbackOffset, position, m_SkeletonAnimation->GetNode().WorldRotation(),
      {row.face_base_color, row.face_shadow_color, row.face_base_light_color});
}

void NewFood::Miss(Vec2 rayOrigin) {
  if (!CarriesLetter()) {
    SetAnimation(Ani_Name_Miss, false);
    m_NextMainAnimName = Ani_Name_Rock;
  }
  m_Rigidbody2D->SetVelocity((GetNode().WorldPosition() - rayOrigin) * kMissKick);
  IsMiss = true;
}

// ---- The black hole

void NewFood::SetBlackHall(Node& hole, float /*radius*/, bool /*deadLine*/) {
  IsMiss = false;
  InBlackHall = true;
  BlackHall = hole;
  m_Rigidbody2D->kinematic = true;
  m_Rigidbody2D->Sleep();
  EnableCollider(false);

  const Vec2 fromHole = GetNode().WorldPosition() - hole.WorldPosition();
  dist = Length(fromHole);
  angle = AngleOf(fromHole);
  distSpeed = dist / kSpiralSeconds;
  m_fBlackHallArriveDist = Random::Range(0.5f, 2.5f);
}

void NewFood::Spiral() {
  Node& node = GetNode();
  const float step = Time::Delta();
  if (m_bArriveBlackHall) {
    const Vec2 scale = node.Scale() - step * kSwallowShrinkSpeed;
    return scale.x <= 0 ? BalckHallIn() : node.SetScale(scale);
  }
  if (dist <= m_fBlackHallArriveDist) {
    m_bArriveBlackHall = true;
    BlackHall->Get<skewer::BlackHall>().ActiveEffectParticle(node.WorldPosition());
    InGameManager::Instance()->LocalStage().BackGroundEffect().PlayAmorFatiEffect();
    return;
  }
  node.SetWorldPosition(BlackHall->WorldPosition() + Direction(angle) * dist);
  node.SetScale(node.Scale() - step * kSpiralShrinkSpeed);
  angle += kSpiralDegreesPerSecond * step;
  dist -= distSpeed * step;
}

void NewFood::BalckHallIn() {
  InGameManager& game = *InGameManager::Instance();
  game.InGameTimeManager().AddAmorFatiTime(kSwallowBonusSeconds);
  game.LocalStage().ScoreCenter().AddScore(CurrentScore);
  game.FoodManager().ReceiveFood(*this);
}

// ---- Back to the pool

void NewFood::Release() {
  m_bIngUse = InBlackHall = m_bArriveBlackHall = false;
  SetScaleMutiply(1);
  SetRigelAlpha(1);
  if (!std::exchange(m_FakeSkinName, {}).empty()) SetSkin(m_CurFoodItemData->rigel_skin_names);
  SetAmorFatiOff();
  GetNode().SetActive(false);
  std::exchange(onReleased, {}).Raise();
}

void NewFood::ReleseProperties() {
  m_bIngUse = m_bCatched = IsMiss = m_bArriveBlackHall = m_bCatchPositionArrive = false;
  m_CatchPosition = nullptr;
  EnableCollider(false);
  m_Rigidbody2D->Sleep();
}

}  // namespace skewer
