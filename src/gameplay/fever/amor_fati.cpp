/*
 * Hands the fever's letters to thrown foods, gathers the caught ones and runs the fever from start
 * to end. TakeLetter marks a letter as out, and it stays so until ReleaseAmorFatiUnit or
 * AmorFatiInit frees it. AddAmorFati records each caught letter and calls MustActiveAmorFati once
 * the set is complete. From then on CurrentPartyTimeReduce drives two clocks, one for the playing
 * part and one that also covers the closing margin, and calls End when the second runs out.
 */
#include "gameplay/fever/amor_fati.h"

#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/camera/camera_handle.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/food/new_food.h"
#include "gameplay/hud/dangerous_effect_ui.h"
#include "gameplay/hud/gauge_bar.h"
#include "gameplay/hud/in_game_resource_manager.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/pacing/level_manager.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "gameplay/throwing/thrower_manager.h"

namespace skewer {
namespace {

// The fanfare plays alone for this long.
constexpr float kMusicDelay = 1;

InGameManager& InGame() { return *InGameManager::Instance(); }
GaugeBar& Gauge() { return InGame().UI().InGame().Gauge(); }

}  // namespace

void AmorFati::StageAmorFatiInit() {
  sprites = InGameResourceManager::Instance()->GetUISprites(Game().LANGUEGE(), m_strkorSprites, m_strEngSprites);
  // Pads a short list with null, so that every letter is a valid index into it.
  sprites.resize(kLetterCount);
  AmorFatiInit();
}

// Resets the letters and their gauge only; the fever's flag and clocks are left as they are.
void AmorFati::AmorFatiInit() {
  checkAmorFaisList.clear();
  CheckAmorFatis.fill(false);
  Gauge().ReleaseAmorFatiGaugeUI();
}

AMORFATI_TYPE AmorFati::TakeLetter() {
  // The position of the first free flag is the letter itself: if letters 0 and 2 are out, the next
  // one is 1.
  const auto free = std::ranges::find(CheckAmorFatis, false);
  if (InGame().GAME_STATE == GAME_STATE_PARTY || free == CheckAmorFatis.end()) return AMORFATI_NONE;
  *free = true;
  return static_cast<AMORFATI_TYPE>(free - CheckAmorFatis.begin());
}

void AmorFati::GetAmorFatiUnit(NewFood& fd) {
  if (const AMORFATI_TYPE letter = TakeLetter(); letter != AMORFATI_NONE) fd.SetAmorFati(sprites[letter], letter);
}

void AmorFati::ReleaseAmorFatiUnit(AMORFATI_TYPE eType) {
  // AMORFATI_NONE equals the number of flags, so it lies one past the last index and at() would
  // throw for it.
  if (eType != AMORFATI_NONE) CheckAmorFatis.at(eType) = false;
}

void AmorFati::AddAmorFati(AMORFATI_TYPE eType) {
  // A letter counts once, so the size of the list is the number of different letters caught.
  if (std::ranges::count(checkAmorFaisList, eType) > 0) return;
  checkAmorFaisList.push_back(eType);
  if (checkAmorFaisList.size() >= kLetterCount) MustActiveAmorFati();
  Gauge().ActiveAmroFatiUI(eType);
}

void AmorFati::MustActiveAmorFati() {
  // A running fever is not restarted, and asking for its state again would end that state.
  if (IsAmorFati) return;
  checkAmorFaisList.clear();
  m_bPlayingEnd = false;
  IsAmorFati = true;
  CurrentAmorFatiRunnigTime = AmorFatiTimeLength + m_fAddTime;
  // If the playing part is 10 seconds, the item adds 2 and the margin is 1.7, the playing clock
  // starts at 12 and the full clock at 13.7.
  CurrentAmorFatiTime = AmorFatiTotalTimeLength = CurrentAmorFatiRunnigTime + deadLine;

  InGame().GameStateChage(GAME_STATE_PARTY);
  InGame().LocalStage().BackGroundEffect().SetAmorFatiBackGround(true);
  InGame().LocalStage().Thrower_Manager().SetThrowDataAmroFati();
  Gauge().PlayAmorFatiGaugeBar();
  Gauge().StartAmorFatiEffectUI(CurrentAmorFatiRunnigTime);
  InGame().CameraHandler().ActiveAmorFatiCameraEffect();
  InGame().UI().InGame().DangerousEffect().InActiveDangerousEffect();
  AmorFatiSoundPlay();
}

void AmorFati::AmorFatiSoundPlay() {
  PlayEffect("Fever_Start");
  InGame().InGameTimeManager().AddFunc({this, [] { Game().SoundManager().PlayBGMSound("Tavvel_BGM_AmorFever"); }},
                                       kMusicDelay);
}

void AmorFati::CurrentPartyTimeReduce(float ReduceTime) {
  CurrentAmorFatiTime -= ReduceTime;
  // The playing clock stops at zero while the full clock runs on through the margin. The gauge is
  // therefore measured against the full length less the margin.
  CurrentAmorFatiRunnigTime = std::max(0.0f, CurrentAmorFatiRunnigTime - ReduceTime);
  Gauge().ReduceAmorFati(CurrentAmorFatiRunnigTime, AmorFatiTotalTimeLength - deadLine);
  // The playing clock stays at zero for the whole margin, so the exchange makes these closing
  // steps run only once. One long step can pass through both this and End.
  if (CurrentAmorFatiRunnigTime <= 0 && !std::exchange(m_bPlayingEnd, true)) {
    InGame().LocalStage().BackGroundEffect().PlayAmorFatiEnd();
    Gauge().InActiveTouchTutorial();
  }
  if (CurrentAmorFatiTime <= 0) End();
}

void AmorFati::End() {
  IsAmorFati = false;
  // Frees all the letters, which were still marked as out during the fever, so they can be handed
  // out again.
  AmorFatiInit();
  // Asking for the fever's state a second time is what leaves it.
  InGame().GameStateChage(GAME_STATE_PARTY);
  InGame().LocalStage().BackGroundEffect().SetAmorFatiBackGround(false);
  InGame().LocalStage().Thrower_Manager().ReleaseThrowDataAmorFati();
  Gauge().PlayAmorFatiGaugeBarEnd();
  InGame().InGameTimeManager().AmorFatiAddTimeStart();
  InGame().CameraHandler().ActiveDeffatultCameraEffect();
  Game().SoundManager().PlayBGMSound("Tavvel_BGM_InGame");
  InGame().LevelManager().LevelUp();
}

}  // namespace skewer
