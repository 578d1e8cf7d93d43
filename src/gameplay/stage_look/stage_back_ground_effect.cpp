/*
 * Switches a field's background between its normal picture, the multiple event's rain and the
 * fever's whirl, by turning whole layers of nodes on and off. ManagerInit equips the gas item and
 * shows the start look; ManagerReset shows that look again. The rain leaves either through a
 * one-second fade routine or at once, and starting it anew cancels a running fade. The fever hides
 * the normal layer until PlayAmorFatiEnd or the switch back brings it in again.
 */
#include "gameplay/stage_look/stage_back_ground_effect.h"

#include <stdexcept>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "gameplay/camera/camera_handle.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/black_hall.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/food/food_center.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/stage_look/fuel.h"
#include "platform/animator.h"
#include "platform/particles.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

// Names the fade routine, so that starting and stopping it refer to the same one.
constexpr const char* kRainFade = "FadeOutMultiPleParticle";
// Seconds until the burst's node is hidden; BuildMultipleEventLayer gives its particles lives of
// at most 1.4.
constexpr float kBurstLength = 1.5f;

InGameManager& InGame() { return *InGameManager::Instance(); }
AmorFati& Fever() { return InGame().EventManager().AmorFatiEvent(); }

}  // namespace

void StageBackGroundEffect::ManagerInit() {
  blackHall->InitailizeBlackHall();
  ReleaseMultiPleBackGroundEffect();

  // FuelInit comes before EquipFuel, which writes through the particle system found there.
  GetNode().FindOnce(m_FuelItem).FuelInit();
  const DataManager& tables = Game().DataManager();
  const UserItemData& gas = *Game().UserManager().m_UserInfoData.EquipGasItem;
  EquipFuel(tables.GetGasData(gas.id), tables.GetGasLevelData(gas.id, gas.level));

  m_StickSpriteRenderer->GetNode().SetActive(true);
  ShowStartLook();
}

void StageBackGroundEffect::ManagerReset() {
  // NextBackGournd counts up before it reads, so -1 makes the first picture, index 0, the next one
  // in single player.
  m_iCurrentStageSpirteIdx = -1;
  ShowStartLook();
}

void StageBackGroundEffect::ManagerRelease() {
  throw std::logic_error("StageBackGroundEffect::ManagerRelease is not implemented");
}

void StageBackGroundEffect::ShowStartLook() {
  SetAmorFatiBackGround(false);
  SetMultiPleBackGround(false);
  m_FallBackGround->SetActive(false);
  NextBackGournd();
}

void StageBackGroundEffect::BackGroundUpdate() {
  if (Fever().IsAmorFati) AmorFatiBackGround->Rotate(AmorFatiRotationSpeed * Time::Delta());
}

void StageBackGroundEffect::NextBackGournd() {
  if (Game().GAME_MODE != GM_SINGLE) return;
  // With three pictures the index runs 0, 1, 2, 0. An empty list makes at() throw.
  if (++m_iCurrentStageSpirteIdx >= std::ssize(m_ListBGTex)) m_iCurrentStageSpirteIdx = 0;
  m_BackGroundRenderer->sprite = m_ListBGTex.at(m_iCurrentStageSpirteIdx);
}

void StageBackGroundEffect::SetBackGroundSprite(std::string_view name) {
  m_BackGroundRenderer->sprite = Game().ResourceManager().GetSprite(RS_BACKGROUND, name);
}

// No item changes nothing; an item without a level row changes the flame but leaves both time
// bonuses as they were.
void StageBackGroundEffect::EquipFuel(const GasItemData* item, const GasLevelPerData* _perLevel) {
  if (!item) return;
  m_FuelItem->EquipFuel(item);
  if (!_perLevel) return;
  InGame().EventManager().m_fAddTime = static_cast<float>(_perLevel->bonus_X5Time);
  Fever().m_fAddTime = static_cast<float>(_perLevel->bonus_AmorParty);
}

// ---- The multiple event

void StageBackGroundEffect::SetMultiPleBackGround(bool _value) {
  if (!_value) return RestartRoutine(FadeOutMultiPleParticle(), kRainFade);

  // The last event's fade may still be running, and would take this one's rain with it.
  StopRoutine(kRainFade);
  ShowMultiPleLayer(true);
  // A finished fade leaves the alpha near 0, so without this the new rain would be all but
  // invisible.
  MultipleRainInit();
  InGame().CameraHandler().ActiveDeffatultCameraEffect();
  InGame().InGameTimeManager().AddFunc({this, [this] { m_MultiPleParticle->GetNode().SetActive(false); }},
                                       kBurstLength);
}

void StageBackGroundEffect::ReleaseMultiPleBackGroundEffect() {
  MultipleRainInit();
  ShowMultiPleLayer(false);
}

// The three systems are switched one by one as well as through their parent, because the burst's
// own node is hidden by its timer and must be woken for the next event.
void StageBackGroundEffect::ShowMultiPleLayer(bool shown) {
  multiPleBackPerent->SetActive(shown);
  for (const auto& system : {m_MultiPleParticle, m_MultiPleParticleRainFront, m_MultiPleParticleRainBack}) {
    system->GetNode().SetActive(shown);
    if (shown) system->Play();
  }
}

void StageBackGroundEffect::SetRainAlpha(float alpha) {
  for (const auto& rain : RainPaticleRenderers) rain->material.color = Color::White().WithAlpha(alpha);
}

Routine StageBackGroundEffect::FadeOutMultiPleParticle() {
  // The alpha is one minus the seconds passed: 0.75 after a quarter of a second. The loop ends
  // once time exceeds 1, so the alpha does not go below 0.
  for (float time = 0; time <= 1; time += Time::Delta()) {
    SetRainAlpha(1 - time);
    co_await NextFrame();
  }
  ShowMultiPleLayer(false);
}

// ---- The fever

void StageBackGroundEffect::SetAmorFatiBackGround(bool _value) {
  AmorFatiBackPerent->SetActive(_value);
  normalBackPerent->SetActive(!_value);
  if (!_value) return blackHall->InitBlackHall();

  m_AmorFatiFirstParticle->settings.rate = 120;
  m_AmorFatiFirstParticle->settings.simulationSpeed = 2.2f;
  m_AmorFatiSecondParticle->settings.rate = 30;
  m_AmorFatiSecondParticle->settings.simulationSpeed = 4;
  m_AmorFatiFadeInOutTR->SetActive(true);
  // The normal layer is already hidden here, so a new picture first shows when that layer returns.
  NextBackGournd();
  m_AmorFatiBGTR->SetScale(m_deffalutAmorFatiBackGroundScale);
  m_AmorFatiAni->Play("AmorFatiBackGroundEntry");
  InGame().LocalStage().FoodCenter().AllFoodSetBlackHall(blackHall->GetNode(), blackHall->BlackHallSize(), 0);
  // The rain is removed at once here, without the fade that SetMultiPleBackGround(false) would
  // run.
  ReleaseMultiPleBackGroundEffect();
}

void StageBackGroundEffect::PlayAmorFatiEffect() {
  if (!Fever().PlayingEnd()) m_AmorFatiAni->Play("AmorFatiHitEffectMotion");
  m_AmorFatiAni->Play("AmorFatiColorMotion");
}

// The fever's layer stays on beside the normal one, so that its closing animation can play;
// SetAmorFatiBackGround(false) hides it.
void StageBackGroundEffect::PlayAmorFatiEnd() {
  blackHall->ActiveBlackHallStarActive();
  normalBackPerent->SetActive(true);
  m_AmorFatiAni->Play("AmorFatiBackGroundEnd");
}

}  // namespace skewer
