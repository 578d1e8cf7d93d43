/*
 * Flies a stick from its start to the centre, where it pauses, and on to the collection point,
 * catching foods on the first leg only. StickFire resets it and marks it used; each fixed step
 * then moves it and casts a ray from its tip through Stab. A hit goes through Examine, which sets
 * off bombs and tells catches from misses, then to Attach and Score. ArriveAtCenter stops the
 * flight and leaves a timed call to resume it. ObjectInit must come first, as it gathers the slots
 * and renderers the rest relies on.
 */
#include "gameplay/stick/stick.h"

#include "data/tables/item_tables.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/camera/camera_handle.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/food/charater_bomb.h"
#include "gameplay/food/new_food.h"
#include "gameplay/hud/stab_effect_ui.h"
#include "gameplay/hud/ui_in_game_manager.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "match/hud/match_canvas.h"
#include "match/hud/match_multiple_panel.h"
#include "match/scoring/in_game_match_manager.h"
#include "platform/graphics/renderer.h"
#include "platform/physics.h"

namespace skewer {
namespace {

// Taken off the clock when the player's stick reaches the centre without a catch.
constexpr float kEmptyStickSeconds = 2;
// Added to the clock for a full stick in single player.
constexpr float kFullStickSeconds = 3;

const std::vector<std::string> failed_catch_sounds{"Hit_Failed_01_01", "Hit_Failed_01_02", "Hit_Failed_01_03",
                                                   "Hit_Failed_01_04"};
const std::vector<std::string> arrived_sounds{"Arrive_Arrow_01_01", "Arrive_Arrow_01_02"};
const std::vector<std::string> food_catch_sounds{"Hit_Arrow_Perfect_01_01", "Hit_Arrow_Perfect_01_02",
                                                 "Hit_Arrow_Perfect_01_03", "Hit_Arrow_Perfect_01_04"};

void PlayOneOf(const std::vector<std::string>& clips) { Game().SoundManager().PlayEffectRandomSound(clips, false); }

}  // namespace

void Stick::ObjectInit() {
  cathers = GetNode().FindAllBelow<Cather>();
  // The order found here matters: SetStickItem dresses entry 0 and SetAccItem entry 1.
  m_StickSpriteRenderer = TextureTransform->FindAllBelow<SpriteRenderer>();
  ObjectReset();
}

// Leaves m_bIsUsing alone, so a stick that is only reset still counts as free; StickFire sets the
// flag afterwards.
void Stick::ObjectReset() {
  GetNode().SetActive(true);
  m_bCatchBomb = m_bCenterArrive = false;
  m_bCanMove = m_bCanStab = true;
  ComboCnt = 0;
  for (const Ref<Cather>& slot : cathers) slot->InitCather();
  ShowShootEffect(true);
}

void Stick::ObjectRelease() {
  GetNode().SetActive(false);
  m_bIsUsing = false;
  ShowShootEffect(false);
}

void Stick::ShowShootEffect(bool shown) { m_ShootEffect->SetActive(shown && !m_bNoEffect); }

void Stick::SetArriveCenter(Node& center, Node& start) {
  Center = center;
  m_StartPos = start;
}

// The two parts are independent: without an item the picture stays, and without a level the
// accuracy and speed stay.
void Stick::SetStickItem(const StickItemData* item, const StickLevelPerData* level) {
  if (item)
    m_StickSpriteRenderer.at(0)->sprite = InGameManager::Instance()->FindInGameSprites(item->prefab_sprite_name);
  if (!level) return;
  m_fAccuracy = static_cast<float>(level->accuracy);
  m_fspeed = kBaseSpeed + static_cast<float>(level->speed);
}

void Stick::SetAccItem(const AccItemData* item) {
  // Without an accessory the sprite is cleared, so the last one does not linger.
  m_StickSpriteRenderer.at(1)->sprite =
      item ? InGameManager::Instance()->FindInGameSprites(item->prefab_sprite_name) : nullptr;
}

// ---- The flight

void Stick::StickFire(Node& start, Node& center, Node& collectionPoint) {
  SetArriveCenter(center, start);
  LastPosition = collectionPoint;
  // Moved while still switched off, so that it does not reappear where it was last collected.
  GetNode().SetWorldPosition(start.WorldPosition());
  ObjectReset();
  m_bIsUsing = true;
}

void Stick::OnFixedStep() {
  if (!m_bIsUsing || !m_bCanMove) return;
  Node& node = GetNode();
  // Foods are looked for both before and after the move, so each step tests the tip at its old and
  // its new place.
  Stab();

  // Chosen before the arrival is handled, so the step that reaches the centre still aims at the
  // centre and not at the collection point.
  const Vec2 target = (m_bCenterArrive ? LastPosition : Center)->WorldPosition();
  if (!m_bCenterArrive && Distance(node.WorldPosition(), target) < m_fCenterDist) ArriveAtCenter();
  const Vec2 moved = node.WorldPosition() + node.Right() * (m_fspeed * Time::kFixedStep);
  // Flight runs to the right, and a step that would pass the target ends on it. Even a fast stick
  // therefore lands on the centre, where the next step finds it at distance 0.
  node.SetWorldPosition(moved.x > target.x ? target : moved);
  Stab();
}

// The hold depends on the catch: none after a bomb, Delay for a combo outside the party state, and
// NoDelay otherwise, which includes a combo during the party.
void Stick::ArriveAtCenter() {
  InGameManager& game = *InGameManager::Instance();
  m_bCenterArrive = true;
  m_bCanMove = m_bCanStab = false;
  ShowShootEffect(false);

  float hold = NoDelay;
  if (m_bCatchBomb) {
    hold = 0;
  } else if (!IsCombo()) {
    // An opponent's empty stick costs the player nothing.
    if (m_bisMine && game.IngInGame()) PunishEmptyStick();
  } else if (game.GAME_STATE != GAME_STATE_PARTY) {
    hold = Delay;
    PlayOneOf(arrived_sounds);
  }
  const auto flyOn = [this] {
    // m_bCanStab stays false, so nothing is caught on the way to the collection point.
    m_bCanMove = true;
    ShowShootEffect(true);
  };
  game.InGameTimeManager().AddFunc({this, flyOn}, hold);
}

void Stick::PunishEmptyStick() {
  InGameManager& game = *InGameManager::Instance();
  // During the party an empty stick costs neither time nor combo, but the shaking below still
  // happens.
  if (game.GAME_STATE != GAME_STATE_PARTY) {
    game.InGameTimeManager().AddTime(-kEmptyStickSeconds);
    game.LocalStage().ScoreCenter().ResetCurrentCombo();
  }
  game.CameraHandler().CamShake();
  game.PhoneShake();
}

// ---- Catching

int Stick::FindEmptyCatcher() const {
  const auto empty = std::ranges::find(cathers, false, &Cather::IsCather);
  return empty == cathers.end() ? -1 : static_cast<int>(empty - cathers.begin());
}

void Stick::Stab() {
  const InGameManager& game = *InGameManager::Instance();
  // A stick with no empty slot stops casting, which also means Attach can count on finding one.
  if (!game.IngInGame() || game.GAME_STATE == GAME_STATE_RESULT || !m_bCanStab || FindEmptyCatcher() < 0) return;
  // Hits that yield no food are passed over and the first catch ends the search, so one call
  // attaches at most one food.
  for (const RayHit& hit : Physics::RayCastAll(RayPos->WorldPosition(), RayPos->Right(), m_fminDest, m_LayerMask)) {
    NewFood* caught = Examine(hit);
    if (!caught) continue;
    // Once a bomb has been met, no further food is attached until ObjectReset clears the flag.
    if (!m_bCatchBomb) Attach(*caught);
    return;
  }
}

bool Stick::SetOffBomb(const Node& met) {
  const auto* character = met.Peek<CharacterBase>();
  if (!character || character->ECHARACTER_TYPE() != CT_BOMB) return false;
  met.Get<CharaterBomb>().ToCatch();
  return m_bCatchBomb = true;
}

NewFood* Stick::Examine(const RayHit& hit) {
  const Node& met = hit.collider->GetNode();
  if (SetOffBomb(met)) return nullptr;

  NewFood* food = met.Peek<NewFood>();
  // Foods already caught, missed or in the black hole are passed over, so they are neither scored
  // nor counted as a miss again.
  if (!food || food->m_bCatched || food->IsMiss || food->InBlackHall) return nullptr;
  if (food->ChecktoCatch(hit.point, m_fAccuracy)) return food;

  food->Miss(RayPos->WorldPosition());
  ShowMiss(met);
  return nullptr;
}

void Stick::ShowMiss(const Node& food) {
  PlayOneOf(failed_catch_sounds);
  // Both players' misses are heard, but only the player's own show the effect.
  if (!m_bisMine) return;
  StabEffectUI& feedback = UIInGameManager::Instance()->UIInGameEffectCanvas().StabEffect();
  feedback.MissEffectActive(food.WorldPosition() + NewFood::kFeedbackOffset);
}

void Stick::Attach(NewFood& food) {
  Cather& slot = *cathers[FindEmptyCatcher()];
  slot.Catch(food.catchPercent);
  food.m_bIsMine = m_bisMine;
  food.GetNode().SetParent(GetNode());
  food.toCatch(slot.GetNode());
  // The first food gets kVolleySize and each later one an order less. ComboCnt is raised here,
  // before Score compares it with kVolleySize.
  food.SetSortingOrder(kVolleySize - ComboCnt++);

  // The fifth letter starts the fever, whose black hole takes every food that is not caught by then.
  if (food.CarriesLetter()) InGameManager::Instance()->EventManager().AmorFatiEvent().AddAmorFati(food.eAmorFati);
  Score(food);
  PlayOneOf(food_catch_sounds);
}

void Stick::Score(const NewFood& food) {
  InGameManager& game = *InGameManager::Instance();
  const FoodItemData& row = *food.m_CurFoodItemData;
  // The opponent's catch is only reported to the match, so it adds nothing to the player's score,
  // event or clock.
  if (!m_bisMine) return game.InGameMatchManager().BotCatchFood(row.id, static_cast<int>(row.score));

  game.LocalStage().ScoreCenter().AddScore(food.CurrentScore);
  game.InGameMatchManager().CatchFood(row.id);
  game.LocalStage().ScoreCenter().CountCatch(row.id);
  // Only the catch that fills the volley goes on to the rewards below, which depend on the mode.
  if (ComboCnt < kVolleySize) return;

  const GAME_MODE mode = Game().GAME_MODE;
  if (mode == GM_MATCH_SKILL) {
    MatchHud().UIInGameMatchMutiplePanel().ShowMultipleAnim();
  } else if (mode == GM_SINGLE) {
    game.EventManager().ActiveMultipleEvent();
    game.InGameTimeManager().AddTime(kFullStickSeconds);
  }
}

}  // namespace skewer
