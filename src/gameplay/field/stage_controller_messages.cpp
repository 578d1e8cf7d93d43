// What the two fields of a match tell each other. Every call goes from one member's own controller to the other's,
// and nothing in it is believed unchecked.

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/food/food_center.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/throwing/thrower_manager.h"
#include "match/hud/match_canvas.h"
#include "match/skills/skill_manager.h"
#include "match/skills/skill_panel.h"
#include "platform/graphics/camera.h"
#include "platform/multiplayer.h"
#include "platform/particles.h"
#include "platform/random.h"

namespace skewer {
namespace {

// Well beyond anything in the tables.
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 3;
// A limit on the length of the velocity, not on each axis: (48, 64) has length 80 and just passes.
constexpr float kFastestLaunch = 80;

// The copy of the other player's field, where incoming throws and shots are replayed.
StageController& Opponent() { return InGameManager::Instance()->OpponentStage(); }

const std::vector<FoodItemData>& AllFoods() { return Game().DataManager().serializeableFoodItemDatas.datas; }

// Both ends are allowed. A NaN fails the comparisons and is refused, here and in IsAlpha.
bool IsScale(float scale) { return scale >= kSmallestScale && scale <= kLargestScale; }
bool IsAlpha(float alpha) { return alpha >= 0 && alpha <= 1; }
bool IsSkinOfAFood(const std::vector<std::string>& skins) {
  // The whole list must equal one food's list, in the same order. A single matching name is not
  // enough.
  return std::ranges::count(AllFoods(), skins, &FoodItemData::rigel_skin_names) > 0;
}

bool IsDisguiseOf(ESKILL_TYPE skill, const FoodItemData& food) {
  switch (skill) {
    case ST_FAKE_SKIN_MEAT:
      return food.kind_type == FKT_MEAT;
    case ST_FAKE_SKIN_VEGI:
      return food.kind_type == FKT_VEGI;
    case ST_FAKE_SKIN_SEA:
      return food.kind_type == FKT_SEA;
    case ST_FAKE_SKIN_ETC:
      return food.kind_type == FKT_ETC;
    case ST_FAKE_SKIN_BOMB:
      return food.kind_type == FKT_BOMB;
    default:
      // Any other skill type may draw from the whole food table.
      return true;
  }
}

// Uses up a charge of the shield, if there is one.
bool ShieldTakesIt() { return InGameManager::Instance()->SkillManager().SkillDefeasance(); }

// Gives the skill, or null for an unknown one, which shows nothing.
const SkillItemData* ShowReceived(int skillId, bool once = kIconPasses) {
  // Null for an id that is not known, so callers must check the result before they use it.
  const SkillItemData* skill = InGameManager::Instance()->SkillManager().GetItemData(skillId);
  MatchHud().UIInGameSkillPanel().SetPlayerSkill(skill, once);
  return skill;
}

}  // namespace

void StageController::ListenToOpponent() {
  // Set only here, on the player's own controller in a match. Elsewhere it stays null, which other
  // methods use to tell whether to send.
  m_VersaView = GetNode().Find<NetworkView>();
  NetworkView& view = *m_VersaView;
  // Each food the player's throwers launch is passed on, so that the opponent's copy can repeat
  // it.
  Stage().Thrower_Manager().OnThrowFood.Subscribe(this, &StageController::OnThrowFood);
  // The names must match the strings given to Call on the sending side.
  view.On("RPC_ShootStick", this, &StageController::RPC_ShootStick);
  view.On("RPC_ThrowFood", this, &StageController::RPC_ThrowFood);

  // In other modes the skill messages get no handler.
  if (Game().GAME_MODE != GM_MATCH_SKILL) return;
  view.On("RPC_SetFoodScaleMultifly", this, &StageController::RPC_SetFoodScaleMultifly);
  view.On("RPC_SetFoodRigelAlpha", this, &StageController::RPC_SetFoodRigelAlpha);
  view.On("RPC_SetFakeFoodSkin", this, &StageController::RPC_SetFakeFoodSkin);
  view.On("RPC_SetThrowLevel", this, &StageController::RPC_SetThrowLevel);
  view.On("RPC_SetBlind", this, &StageController::RPC_SetBlind);
  view.On("RPC_ReleaseBlindParticle", this, &StageController::RPC_ReleaseBlindParticle);
  view.On("RPC_OtherSetCameraReserve", this, &StageController::RPC_OtherSetCameraReserve);
  view.On("RPC_SetCameraReserveRelease", this, &StageController::RPC_SetCameraReserveRelease);
}

// ---- The mirror

void StageController::OnThrowFood(int foodId, const SkinNames& fakeSkins, float scale, float alpha, int throwerIndex,
                                  Vec2 velocity) {
  // No disguise travels as nullopt, because the receiver checks a list that is present against the
  // food table. It turns nullopt back into an empty list.
  const auto skins = fakeSkins.empty() ? std::nullopt : std::optional(fakeSkins);
  m_VersaView->Call("RPC_ThrowFood", CallTarget::Others, foodId, skins, scale, alpha, throwerIndex, velocity);
}

void StageController::RPC_ThrowFood(int foodId, std::optional<SkinNames> fakeSkins, float scale, float alpha,
                                    int throwerIndex, Vec2 velocity) {
  // A throw out of range is dropped whole rather than clamped, so that food does not appear on the
  // copy.
  if (!IsScale(scale) || !IsAlpha(alpha) || Length(velocity) > kFastestLaunch) return;
  if (fakeSkins && !IsSkinOfAFood(*fakeSkins)) return;
  Opponent().Stage().Thrower_Manager().RPC_ThrowFood(foodId, fakeSkins.value_or(SkinNames()), scale, alpha,
                                                     throwerIndex, velocity);
}

// Forced, because the sender's own stage has already accepted the shot before the message goes
// out.
void StageController::RPC_ShootStick() { Opponent().Stage().MustShootStick(); }

// ---- Skills on the next volley

void StageController::SetFoodScaleMultifly(float scale, int skillId) {
  // Changes the copy on this screen. The message asks the opponent's own controller to do the same
  // to its real field, where the shield may still stop it.
  Opponent().Stage().FoodCenter().m_fMultiplyScale = scale;
  m_VersaView->Call("RPC_SetFoodScaleMultifly", CallTarget::Others, scale, skillId);
}

void StageController::RPC_SetFoodScaleMultifly(float scale, int skillId) {
  // The range is checked first, so that a bad message does not use up a shield charge. The other
  // handlers that check a value keep this order.
  if (!IsScale(scale) || ShieldTakesIt()) return;
  Stage().FoodCenter().m_fMultiplyScale = scale;
  ShowReceived(skillId);
}

void StageController::SetFoodRigelAlpha(float alpha, int skillId) {
  Opponent().Stage().FoodCenter().m_fRigelAlpha = alpha;
  m_VersaView->Call("RPC_SetFoodRigelAlpha", CallTarget::Others, alpha, skillId);
}

void StageController::RPC_SetFoodRigelAlpha(float alpha, int skillId) {
  if (!IsAlpha(alpha) || ShieldTakesIt()) return;
  // Applied to this player's own field, as the message came from the opponent.
  Stage().FoodCenter().m_fRigelAlpha = alpha;
  ShowReceived(skillId);
}

void StageController::SetFakeFoodSkin(ESKILL_TYPE skillType, int skillId) {
  std::vector<const FoodItemData*> disguises;
  for (const FoodItemData& food : AllFoods()) {
    if (IsDisguiseOf(skillType, food)) disguises.push_back(&food);
  }
  // With no food to copy, nothing is changed and nothing is sent.
  if (disguises.empty()) return;
  // The pick is made once here and sent by its skin names. A second draw on the other side could
  // show a different disguise.
  const SkinNames& skins = Random::Pick(disguises)->rigel_skin_names;
  Opponent().Stage().FoodCenter().m_strFakeSkinNames = skins;
  m_VersaView->Call("RPC_SetFakeFoodSkin", CallTarget::Others, skins, skillId);
}

void StageController::RPC_SetFakeFoodSkin(SkinNames skins, int skillId) {
  // Must come before the move below, which gives the list away.
  if (!IsSkinOfAFood(skins) || ShieldTakesIt()) return;
  Stage().FoodCenter().m_strFakeSkinNames = std::move(skins);
  ShowReceived(skillId);
}

// ---- The throw level

void StageController::SetThrowLevel(int targetLevel, int skillId) {
  // Leaves the copy alone. The opponent's controller checks the level and applies it to its own
  // throwers, and their throws then arrive here as messages.
  m_VersaView->Call("RPC_SetThrowLevel", CallTarget::Others, targetLevel, skillId);
}

void StageController::RPC_SetThrowLevel(int targetLevel, int skillId) {
  ThrowerManager& throwers = Stage().Thrower_Manager();
  // A level the throwers do not have is refused before the shield is asked.
  if (!throwers.HasMatchThrowLevel(targetLevel) || ShieldTakesIt()) return;
  throwers.SetMatchThrowLevel(targetLevel);
  // ReceiveSkill needs a real item, so an unknown skill id is not passed on to it.
  if (const SkillItemData* skill = ShowReceived(skillId, kIconStays))
    InGameManager::Instance()->SkillManager().ReceiveSkill(*skill);
}

// ---- The reversed camera

void StageController::SetCameraReserve(int skillId) {
  // The copy turns over at once, whether or not the opponent's shield then takes the skill.
  Opponent().ReverseCamera();
  m_VersaView->Call("RPC_OtherSetCameraReserve", CallTarget::Others, skillId);
}

void StageController::RPC_OtherSetCameraReserve(int skillId) {
  if (ShieldTakesIt()) return;
  ReverseCamera();
  ShowReceived(skillId);
}

void StageController::ReverseCamera() {
  // A negative size turns the picture over. It is set from the saved size rather than negated in
  // place, so a second reversal does not turn the picture upright again.
  m_StageCamera->orthographicSize = -m_CameraSize;
  // Dropped before it is added, so that a second reversal before the next volley leaves one
  // subscription.
  Stage().OnThrowFoods.Unsubscribe(this);
  Stage().OnThrowFoods.Subscribe(this, &StageController::ReleaseReverseCamera);
}

void StageController::ReleaseReverseCamera() {
  m_StageCamera->orthographicSize = m_CameraSize;
  Stage().OnThrowFoods.Unsubscribe(this);
  // Sent from the player's own field when its volley ends the reversal, so that the opponent's
  // copy turns back too. The copy has no view, so a release that arrived as a message is not
  // echoed.
  if (m_VersaView) m_VersaView->Call("RPC_SetCameraReserveRelease", CallTarget::Others);
}

void StageController::RPC_SetCameraReserveRelease() { Opponent().ReleaseReverseCamera(); }

// ---- The blind, which no shield stops and which lasts as long as its particles

void StageController::SetBlind(int skillId) {
  Opponent().ShowBlindParticle();
  m_VersaView->Call("RPC_SetBlind", CallTarget::Others, skillId);
}

// Needs no range check, since the message carries only the skill's id.
void StageController::RPC_SetBlind(int skillId) {
  ShowBlindParticle();
  ShowReceived(skillId);
}

void StageController::ShowBlindParticle() {
  // InitCtrl and ReleaseBlindParticle leave this node inactive, so it has to be switched on before
  // the systems below can play.
  m_EffectTR->SetActive(true);
  for (const Ref<ParticleSystem>& particles : m_BlindParticles) {
    // The systems' own nodes are switched on as well, because a release turns them off one by one.
    particles->GetNode().SetActive(true);
    // Smoke that is already rolling is not started over by a second blind.
    if (!particles->IsPlaying()) particles->Play();
  }
}

void StageController::ReleaseBlindParticle() {
  // Sent only from the player's own field. On the copy the view is null, which keeps the two sides
  // from answering each other.
  if (m_VersaView) m_VersaView->Call("RPC_ReleaseBlindParticle", CallTarget::Others);
  for (const Ref<ParticleSystem>& particles : m_BlindParticles) particles->GetNode().SetActive(false);
  m_EffectTR->SetActive(false);
}

// Clears the smoke from the copy, as the opponent's real field has just lost it.
void StageController::RPC_ReleaseBlindParticle() { Opponent().ReleaseBlindParticle(); }

}  // namespace skewer
