/*
 * Runs a game from the lookup of its fields to the result, a continue, a restart or the way back
 * to the lobby. ManagerInit() sorts the fields and starts a single game; OnFrame() then drives the
 * clock for as long as `m_bIngInGame` is set. InGameResult() settles the score, clears that flag
 * and opens the result at once, after the explosion or after the relay's answer. The methods
 * change the state through GameStateChage(), which filters the requests.
 */
#include "gameplay/in_game_manager.h"

#include "data/data_manager.h"
#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/loading/loading_scene_ctrl.h"
#include "framework/sound/bgm_manager.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/camera/camera_handle.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/dormant/stick_manager.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/pacing/level_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "gameplay/throwing/thrower_manager.h"
#include "match/network/versa_network_manager.h"
#include "match/result/game_records.h"
#include "match/scoring/in_game_match_manager.h"
#include "match/skills/skill_manager.h"
#include "platform/application.h"

namespace skewer {
namespace {

// The result waits this long after the bomb, or it would cover the explosion that explains it.
constexpr float kExplosionShowSeconds = 0.9f;

void PlayMusic() { Game().SoundManager().PlayBGMSound("Tavvel_BGM_InGame", true); }
void ShowResult() { LoadingSceneCtrl::LoadScene_DoNotLoadLoading("ResultScene", LoadSceneMode::Additive); }

}  // namespace

bool InMatch() { return Game().GAME_MODE == GM_MATCH_AGILITY || Game().GAME_MODE == GM_MATCH_SKILL; }

Stage& InGameManager::LocalStage() const { return m_PlayerStage->Stage(); }
InGameUIManager& InGameManager::UI() { return *Scenes::FindOnce(m_UImanager); }
CameraHandle& InGameManager::CameraHandler() { return *Scenes::FindOnce(_CameraHandle); }
InGameTimeManager& InGameManager::InGameTimeManager() { return GetNode().FindOnce(m_InGameTimeManager); }
FoodManager& InGameManager::FoodManager() { return GetNode().FindOnce(m_FoodManager); }
StickManager& InGameManager::StickManager() { return GetNode().FindOnce(m_StickManager); }
LevelManager& InGameManager::LevelManager() { return GetNode().FindOnce(m_LevelManager); }
EventManager& InGameManager::EventManager() { return GetNode().FindOnce(m_EventManager); }
InGameMatchManager& InGameManager::InGameMatchManager() { return GetNode().FindOnce(m_InGameMatchManager); }
SkillManager& InGameManager::SkillManager() { return GetNode().FindOnce(m_SkillManagerr); }

void InGameManager::OnCreate() {
  if (m_Instance) return;
  m_Instance = this;
  Game().InputManager().m_bCanOpenExitCanvas = false;
}

void InGameManager::ManagerInit() {
  GameManager& game = Game();
  CameraHandler().InActiveBlurCameraEffect();
  // This comes first because the calls below, and LocalStage(), dereference the two fields found
  // here.
  for (const Ref<StageController>& field : Scenes::FindAll<StageController>()) {
    (field->IsMine() ? m_PlayerStage : m_OpponentStage) = field;
  }

  // The opponent's field must be there even in a single game, where it is only hidden.
  m_OpponentStage->GetNode().SetActive(InMatch());
  // A match does not start here: its clock stands still until StartInGame() is called.
  if (game.GAME_MODE == GM_SINGLE) StartInGame();
  if (InMatch()) ShowMatchMap();

  game.DataManager().LoadStageData();
  // Inside this class the bare name EventManager means the accessor, so the type is written with
  // `skewer::`.
  if (GetNode().FindBelow<skewer::EventManager>()) EventManager().InitAmorFatiAndMultipleEvent();
  UI().ChangeCurrentState(GAME_STATE);
  InGameTimeManager().ManagerInit();
}

void InGameManager::ShowMatchMap() {
  const MatchMapData* map = Game().CurMatchMapData;
  if (!map) return;
  for (const auto& field : {m_PlayerStage, m_OpponentStage}) {
    field->Stage().BackGroundEffect().SetBackGroundSprite(map->icon_name);
  }
}

void InGameManager::OnFrame() {
  if (!m_bIngInGame) return;
  if (Game().GAME_MODE == GM_SINGLE) {
    InGameTimeManager().TimerUpdate();
  } else {
    InGameTimeManager().MatchTimerUpdate();
  }
}

void InGameManager::GameStateChage(skewer::GAME_STATE requested) {
  // A repeated request ends here. EVENT during EVENT, or PARTY during PARTY, goes back to RUN; RUN
  // during RUN or BOOM during BOOM changes nothing.
  if (requested == GAME_STATE) {
    if (requested == GAME_STATE_EVENT || requested == GAME_STATE_PARTY) GAME_STATE = GAME_STATE_RUN;
    return;
  }
  if (GAME_STATE == GAME_STATE_PARTY && requested == GAME_STATE_EVENT) return;
  if (GAME_STATE == GAME_STATE_RESULT && requested != GAME_STATE_RUN) return;
  // The release runs while the old state still stands. Whatever state it leaves behind, the
  // assignment below has the last word.
  if (requested == GAME_STATE_PARTY && GAME_STATE != GAME_STATE_BOOM) EventManager().MultiPleEventRelease();
  GAME_STATE = requested;
}

void InGameManager::StartInGame() {
  m_bIngInGame = true;
  LoadingSceneCtrl::InGameProgrss = 1;
  GameStateChage(GAME_STATE_RUN);
  PlayMusic();
}

void InGameManager::InGameResult() {
  // After the first call the flag is down, so a second one neither settles the score again nor
  // opens another result.
  if (!m_bIngInGame) return;
  GameManager& game = Game();
  game.SoundManager().StopLoopEffectSound();
  LocalStage().ScoreCenter().CalcuratorScore();
  LocalStage().ScoreCenter().ConfirmationSetPlusScore();
  m_bIngInGame = false;

  EventManager().InitEvent();
  LocalStage().BackGroundEffect().ReleaseMultiPleBackGroundEffect();
  if (InMatch()) {
    // On true the result scene opens; on false this side's own verdict is noted instead, unless
    // the match was voided.
    Versa().InGameEnd({this, [this](bool heard) { heard ? ShowResult() : KeepOwnJudgement(); }});
  } else if (GAME_STATE == GAME_STATE_BOOM) {
    InGameTimeManager().AddFunc({this, ShowResult}, kExplosionShowSeconds);
  } else {
    ShowResult();
  }
}

// No result is shown: the relay's verdict settles the match in the next lobby, where these count if it says that both
// sides stayed to the end.
void InGameManager::KeepOwnJudgement() {
  if (Versa().IsMatchVoided()) return;
  ::skewer::InGameMatchManager& match = InGameMatchManager();
  // MatchAward() runs before `WinIdx` is read. The index is cast straight to an Outcome, so both
  // must number the results alike.
  match.MatchAward();
  const ScoreAndComboManager& keeper = LocalStage().ScoreCenter();
  results::NoteEndJudgedAlone(static_cast<results::Outcome>(match.WinIdx), match.m_iMyScore,
                              keeper.m_iCurrentBestCombo);
}

void InGameManager::InGameContinue() {
  // The limit is not tested here but by CanContiue(): with the default maximum of 2, counts 0 and
  // 1 allow a continue and 2 refuses it.
  ++m_iCurrentRestartCount;
  m_bIngInGame = true;
  InGameTimeManager().ManagerReset();
  FoodManager().ManagerReset();
  // Of the counters kept there, only the running combo is reset; the score, the catches and the
  // best combo carry over.
  LocalStage().ScoreCenter().ResetCurrentCombo();
  LocalStage().Thrower_Manager().ManagerReset();
  // The level and its drawn bomb time stay as they were; only the mark of a thrown bomb is
  // cleared.
  LevelManager().ThrowDataReset();
  GameStateChage(GAME_STATE_RUN);
  PlayMusic();
}

void InGameManager::InGameReset() {
  GameStateChage(GAME_STATE_RUN);
  LocalStage().ScoreCenter().ManagerReset();
  EventManager().On_EventGameStartAndEndGame();
  LevelManager().ManagerReset();
  FoodManager().ManagerReset();
  LocalStage().Thrower_Manager().ManagerReset();
  LocalStage().BackGroundEffect().ManagerReset();
  InGameTimeManager().ManagerReset();
  m_iCurrentRestartCount = 0;
  ++m_iGameCount;
  UI().ChangeCurrentState(GAME_STATE);
  Game().BGM().PlayInGameBGMSound();
  CameraHandler().On_CameraStartGame();
}

void InGameManager::ChagneScene() {
  GameStateChage(GAME_STATE_NONE);
  m_InGameSprites = {};
  LoadingSceneCtrl::LoadScene("LobbyScene");
}

void InGameManager::PhoneShake() {
  if (Game().BGM().IsVibration()) Application::Vibrate();
}

}  // namespace skewer
