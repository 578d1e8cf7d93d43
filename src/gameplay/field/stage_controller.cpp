/*
 * Sets a field up for its role and then drives it frame by frame. InitCtrl prepares the stage,
 * camera and blind effect, then fills the food center from the player's own foods or from the
 * match's list. OnFrame updates the player's field and reads input, or updates a bot's field and
 * times its shots. A human opponent's copy gets no update here, since messages move it. Shots by
 * the player and the bot both end in Stage::ShootStick.
 */
#include "gameplay/field/stage_controller.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/food/food_center.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/hud/multiple_event_ui.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/pacing/level_manager.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "gameplay/stick/in_game_stick_center.h"
#include "gameplay/throwing/thrower_manager.h"
#include "match/network/versa_network_manager.h"
#include "platform/application.h"
#include "platform/graphics/camera.h"
#include "platform/input.h"
#include "platform/multiplayer.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/ui/pointer.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

// For a match whose room names no foods.
constexpr int kFallbackFoodId = 40029;

}  // namespace

Stage& StageController::Stage() { return GetNode().FindOnce(m_Stage); }

void StageController::InitCtrl() {
  // Later calls do nothing, so foods and message handlers are not added twice.
  if (std::exchange(m_bInitalized, true)) return;
  // Comes first, since the set-up below reaches into the stage's managers.
  Stage().InitStage();
  // Fills m_StageCamera as well, which input and the reversed camera use directly. The size is
  // kept so that a reversal can be undone.
  m_CameraSize = GetNode().FindOnce(m_StageCamera).orthographicSize;
  m_EffectTR = GetNode().Child("Effect");
  m_BlindParticles = m_EffectTR->FindAllBelow<ParticleSystem>(Search::All);
  // Switched off only after the particle systems have been collected.
  m_EffectTR->SetActive(false);

  if (!m_bIsMine) {
    SetUpOpponentField();
  } else if (InMatch()) {
    SetUpMatchField();
    ListenToOpponent();
  } else {
    SetUpSingleField();
  }
}

void StageController::SetUpSingleField() {
  GameManager& game = Game();
  MultipleEventUI& dancers = InGameManager::Instance()->UI().InGame().MultipleEvent();
  for (const OwnedItem& owned : game.UserManager().m_UserFoodData.userItemDataList) {
    const FoodItemData* food = game.DataManager().GetFoodData(owned->id);
    // An owned id without a row in the food table is skipped.
    if (!food) continue;
    dancers.AddFiveTimeRigelSkinName(food->dance_skin_name);
    Stage().FoodCenter().SetThrowItemData(*food);
  }
}

void StageController::SetUpMatchField() {
  GameManager& game = Game();
  FoodCenter& foods = Stage().FoodCenter();
  for (const int id : Versa().matchFoodsList) {
    if (const FoodItemData* food = game.DataManager().GetFoodData(id)) foods.SetThrowItemData(*food);
  }
  // Reached with an empty list when the room names no foods or none of its ids is in the table.
  // The fallback id must have a row, as it is dereferenced at once.
  if (!foods.GetRandomInListFood()) foods.SetThrowItemData(*game.DataManager().GetFoodData(kFallbackFoodId));
  Stage().Thrower_Manager().SetMatchThrowLevel(game.MATCH_MAP_THROWLEVEL);
}

void StageController::SetUpOpponentField() {
  GameManager& game = Game();
  // Outside a match the opponent's field gets neither a bot nor equipment.
  if (!InMatch()) return;
  m_bIsBot = Versa().WithBot();
  if (m_bIsBot) {
    SetUpMatchField();
    const int rating = game.CurMatchMapData ? game.CurMatchMapData->item_rating : RT_NORMAL;
    // A higher rating means less scatter. With a multiplier of 0.05, the bot strays up to 0.025
    // seconds either way when rating + 1 is half of RT_NONE, and not at all when the two are
    // equal.
    m_fBotDifficultyOffset = m_fBotDifficultyMuiltyply * (1 - float(rating + 1) / int(RT_NONE));
  }

  // Without their level rows the accessory and the gas item are only for show.
  if (const auto& opponent = Versa().m_EnermyPlayerInGameData) {
    const DataManager& tables = game.DataManager();
    InGameStickCenter& sticks = Stage().InGameStickCenter();
    sticks.EquipStick(tables.GetStickData(opponent->stickId),
                      tables.GetStickLevelData(opponent->stickId, opponent->stickLevel));
    sticks.EquipAcc(tables.GetAccData(opponent->accId), nullptr);
    Stage().BackGroundEffect().EquipFuel(tables.GetGasData(opponent->gasId), nullptr);
  }
}

void StageController::OnFrame() {
  InGameManager& game = *InGameManager::Instance();
  if (!game.IngInGame()) return;
  if (m_bIsMine) {
    // Runs before the stage, whose bomb check reads the level manager.
    if (Game().GAME_MODE == GM_SINGLE) game.LevelManager().UpdateLevel();
    Stage().StageUpdate();
    // Whatever was fired in a pause would be waiting in the air when the game goes on.
    if (Time::Scale() > 0) ReadInput();
  } else if (m_bIsBot) {
    Stage().StageUpdate();
    PlayBot();
  }
}

void StageController::ReadInput() {
  const bool fever = InGameManager::Instance()->GAME_STATE == GAME_STATE_PARTY;
  ThrowerManager& throwers = Stage().Thrower_Manager();
  if (Application::Platform() == PlatformKind::Desktop) {
    if (Input::KeyPressed(Key::Space)) ShootStick();
    if (fever && Input::KeyPressed(Key::Left)) throwers.AmorFatiThrow(false);
    if (fever && Input::KeyPressed(Key::Right)) throwers.AmorFatiThrow(true);
  }

  for (const Touch& touch : Input::Touches()) {
    // A touch counts in the frame it begins, and not when it lands on the interface.
    if (touch.phase != TouchPhase::Began || ui::HitTest(touch.position)) continue;
    // Returns after the first touch that counts, so two fingers landing in the same frame give one
    // action. In a fever the side of the centre line picks the thrower, and x = 0 counts as right.
    return fever ? throwers.AmorFatiThrow(m_StageCamera->ScreenToWorld(touch.position).x >= 0) : ShootStick();
  }
}

void StageController::PlayBot() {
  const float scatter = Random::Range(-m_fBotDifficultyOffset, m_fBotDifficultyOffset);
  // The moment to fire is when the volley meets the line, less the stick's travel time. For a
  // volley due at 12.0 and a travel time of 0.3 this gives 11.7, and the offset of -0.1 moves it
  // to 11.6.
  const float due = Stage().Thrower_Manager().ThrowDestinationTime() - Stage().InGameStickCenter().ArriveTime();
  // The scatter is drawn anew each frame. With 0.025 either way, the shot in that example can come
  // from 11.575 on and is due in any case by 11.625.
  if (Time::Now() >= due + m_fBotStabStickOffsetTime + scatter) Stage().ShootStick();
}

void StageController::ShootStick() {
  // A refused shot is not sent, so the opponent's copy does not show a stick that was never fired.
  // Without a view, as on the bot's field, the shot stays local.
  if (Stage().ShootStick() && m_VersaView) m_VersaView->Call("RPC_ShootStick", CallTarget::Others);
}

}  // namespace skewer
