/*
 * Runs the countdown of a single game and of a match, and calls delayed callbacks. In a single
 * game TimerUpdate steps the clock at a fixed period, and gained time is banked in m_fRecoverTime
 * until the ReCoverTime routine pours it into the clock. In a match the master client alone counts
 * down; the others take its clock from messages, and a time skill reaches both sides through
 * ChangeTotalTime. ManagerInit has to come first, as it sets the length and the red line.
 */
#include "gameplay/clock/in_game_time_manager.h"

#include <stdexcept>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/hud/dangerous_effect_ui.h"
#include "gameplay/hud/gauge_bar.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/in_game_manager.h"
#include "match/hud/match_canvas.h"
#include "match/skills/skill_manager.h"
#include "match/skills/skill_panel.h"
#include "platform/multiplayer.h"

namespace skewer {
namespace {

constexpr float kSingleSeconds = 30;
constexpr float kMatchSeconds = 50;
// No number of time skills brings a match's clock anywhere near this.
constexpr float kLongestMatchSeconds = 600;
// Less than any cooldown of a time skill. A peer that used one more often could end the match at will, or never.
constexpr float kShortestTimeSkillGap = 6;
constexpr const char* kRecovery = "ReCoverTime";

InGameUI& Hud() { return InGameManager::Instance()->UI().InGame(); }
GaugeBar& Gauge() { return Hud().Gauge(); }

DangerousEffectUI& MatchDangerOverlay() { return MatchHud().DangerousEffectUI(); }

bool KeepsMatchClock() { return Multiplayer().IsMasterClient(); }

bool IsTimeSkillAmount(float amount) {
  const auto& skills = Game().DataManager().serializeableSkillItemDatas.datas;
  // Passes amounts up to the largest effect of a time skill, of either sign: if that is 10, then
  // -10 and 7 pass and 11 does not.
  return std::ranges::any_of(skills, [&](const SkillItemData& skill) {
    return (skill.skill_type == ST_INCREASE_RUNNINGTIME || skill.skill_type == ST_REDUCE_RUNNINGTIME) &&
           std::abs(amount) <= std::abs(skill.effect_amount);
  });
}

}  // namespace

void InGameTimeManager::OnCreate() {
  m_VersaView = GetNode().Find<NetworkView>();
  m_VersaView->OnFromMaster("RPC_SetInGameTime", this, &InGameTimeManager::RPC_SetInGameTime);
  m_VersaView->OnFromMaster("RPC_InGameTimeEnd", this, &InGameTimeManager::RPC_InGameTimeEnd);
  m_VersaView->On("RPC_ChangeTotalTime", this, &InGameTimeManager::RPC_ChangeTotalTime);
}

void InGameTimeManager::ManagerInit() {
  m_fClockHeardAt = Time::RealNow();
  // The extra time belongs to the single game alone: an m_fAddTime of 5 gives 35 seconds there,
  // and a match stays at 50.
  RunningTime = InMatch() ? kMatchSeconds : kSingleSeconds + m_fAddTime;
  CurrentRunningTime = RunningTime;
  m_fRedTime = RunningTime * m_fRedPercent / 100;
}

void InGameTimeManager::ManagerReset() {
  m_bIsRedLine = false;
  CurrentRunningTime = MaxTime();
  Hud().DangerousEffect().InActiveDangerousEffect();
}

void InGameTimeManager::ManagerRelease() {
  throw std::logic_error("InGameTimeManager::ManagerRelease is not implemented");
}

bool InGameTimeManager::StepIsDue() {
  ReduceRunningTime += Time::Delta();
  if (ReduceRunningTime < ReduceRunningTimeDelay) return false;
  ReduceRunningTime = 0;
  return true;
}

// The first fall below the red line warns at once. A later one must last a while, so that the warning cannot flicker.
bool InGameTimeManager::CrossesRedLine() {
  if (m_bIsRedLine || CurrentRunningTime >= m_fRedTime) return false;
  m_fSpreadTime += Time::Delta();
  if (m_fSpreadTime <= m_fSpreadTimeLength) return false;
  m_fSpreadTime = 0;
  // The flag is set and returned in one go. It holds back further warnings until ManagerReset,
  // ReCoverTime or MatchTimerUpdate clears it.
  return m_bIsRedLine = true;
}

// ---- A single game

void InGameTimeManager::TimerUpdate() {
  if (!StepIsDue()) return;
  InGameManager& game = *InGameManager::Instance();
  // In normal play the clock stands while banked time is still being paid in.
  if (IsNormalPlay(game.GAME_STATE) && CheckReCoverTime()) return;

  const float period = ReduceRunningTimeDelay;
  if (game.GAME_STATE == GAME_STATE_PARTY) {
    game.EventManager().AmorFatiEvent().CurrentPartyTimeReduce(period);
  } else if (game.GAME_STATE == GAME_STATE_EVENT) {
    game.EventManager().MultipleEventTimeReduce(period);
    CurrentRunningTime -= period;
    Gauge().ApplyGaugeBar(CurrentRunningTime, MaxTime());
  } else if (game.GAME_STATE == GAME_STATE_RUN) {
    Gauge().ApplyGaugeBar(CurrentRunningTime, MaxTime());
    CurrentRunningTime -= period;
  }

  if (CrossesRedLine()) Hud().DangerousEffect().ActiveDangerousTime(m_fSpreadTimeLength);
  // A fever that began on the clock's last step is played out, and its bonus may yet save the game.
  if (CurrentRunningTime <= 0 && game.GAME_STATE != GAME_STATE_PARTY && !CheckReCoverTime()) {
    CurrentRunningTime = 0;
    game.InGameResult();
  }
}

void InGameTimeManager::AddTime(float length) {
  if (InMatch()) return;
  if (length >= 0) {
    m_fRecoverTime += length;
    RestartRoutine(ReCoverTime(), kRecovery);
  } else {
    // A loss takes effect at once and stops at 0: 3 seconds less 5 leaves 0. Ending the game is
    // left to TimerUpdate.
    CurrentRunningTime = std::clamp(CurrentRunningTime + length, 0.0f, MaxTime());
    Gauge().ApplyGaugeBar(CurrentRunningTime, MaxTime());
  }
}

void InGameTimeManager::AddAmorFatiTime(float value) {
  // The limit is tested before the gain is added, so one gain may pass it; ReCoverTime cuts the
  // excess off at the maximum.
  if (m_fRecoverTime + CurrentRunningTime <= MaxTime()) m_fRecoverTime += value;
  Gauge().ActiveReCoverGaugeBar();
  Gauge().AmorFatiGaugeBarAdd(CurrentRunningTime, m_fRecoverTime, MaxTime());
  // Nothing else would let out what a food banks after its fever is over, and the clock would stand for ever.
  if (InGameManager::Instance()->GAME_STATE != GAME_STATE_PARTY) RestartRoutine(ReCoverTime(), kRecovery);
}

void InGameTimeManager::AmorFatiAddTimeStart() {
  if (CheckReCoverTime()) PlayEffect("Energy_Recharge");
  StartRoutine(ReCoverTime(), kRecovery);
}

void InGameTimeManager::DropBankedTime() {
  // The routine holds its own rate, so emptying the bank alone would not keep it from adding time.
  StopRoutine(kRecovery);
  FinishReCover();
}

Routine InGameTimeManager::ReCoverTime() {
  // The warning goes as soon as the bank is enough to lift the clock over the red line: with the
  // line at 6, 4 seconds left and 3 banked, the sum of 7 clears it.
  if (m_bIsRedLine && m_fRedTime < m_fRecoverTime + CurrentRunningTime) {
    Hud().DangerousEffect().InActiveDangerousEffect();
    m_bIsRedLine = false;
  }
  // Spreads the whole bank over the recovery's length, so 6 seconds over a length of 2 come in at
  // 3 a second.
  const float rate = m_fRecoverTime / ReCoverTimeLength;
  Gauge().ActiveReCoverGaugeBar();

  for (float elapsed = 0; elapsed <= ReCoverTimeLength;) {
    m_fRecoverTime -= Time::Delta() * rate;
    CurrentRunningTime += Time::Delta() * rate;
    if (CurrentRunningTime >= MaxTime()) {
      CurrentRunningTime = MaxTime();
      break;
    }
    Gauge().ReCoverGaugeBar(CurrentRunningTime, MaxTime(), m_fRecoverTimeSpeed * rate,
                            elapsed <= ReCoverTimeLength / 2);
    elapsed += Time::Delta();
    co_await NextFrame();
  }
  // Clears what the loop leaves over: the rest of the bank when the clock was full, or a small
  // debt from the last frame.
  FinishReCover();
}

void InGameTimeManager::FinishReCover() {
  m_fRecoverTime = 0;
  Gauge().InActiveReCoverGaugeBar();
  Gauge().InActiveAmorFatiReCoverGaugeBar();
}

// ---- A match

void InGameTimeManager::MatchTimerUpdate() {
  if (KeepsMatchClock()) {
    if (!StepIsDue()) return;
    CurrentRunningTime -= ReduceRunningTimeDelay;
    if (CurrentRunningTime < 0) {
      // The end goes out first, because ending the game leaves the room.
      m_VersaView->Call("RPC_InGameTimeEnd", CallTarget::Others);
      return RPC_InGameTimeEnd();
    }
    const int seconds = static_cast<int>(CurrentRunningTime);
    // A message goes out when the whole second changes: from 12.0 to 11.9 it does, from 11.9 to
    // 11.8 it does not.
    if (std::exchange(m_iPrevTime, seconds) != seconds) SendTime();
  }

  if (m_bIsRedLine && CurrentRunningTime > m_fRedTime) {
    MatchDangerOverlay().InActiveDangerousEffect();
    m_bIsRedLine = false;
  }
  if (CrossesRedLine()) MatchDangerOverlay().ActiveDangerousTime(m_fSpreadTimeLength);
}

void InGameTimeManager::SendTime() { m_VersaView->Call("RPC_SetInGameTime", CallTarget::Others, CurrentRunningTime); }

void InGameTimeManager::ChangeTotalTime(float amount, int skillId) {
  // The change must go before the clock. On the master MoveMatchClock sends a clock that already
  // holds the amount, and a peer that added the amount after that would count it twice until the
  // next message.
  m_VersaView->Call("RPC_ChangeTotalTime", CallTarget::Others, amount, skillId);
  MoveMatchClock(amount);
}

void InGameTimeManager::MoveMatchClock(float amount) {
  RunningTime += amount;
  CurrentRunningTime += amount;
  if (KeepsMatchClock()) SendTime();
}

float InGameTimeManager::SecondsSinceClockHeard() const { return Time::RealNow() - m_fClockHeardAt; }

void InGameTimeManager::RPC_SetInGameTime(float time) {
  // Noted even when the value is refused, because the message itself shows that the master is
  // there.
  m_fClockHeardAt = Time::RealNow();
  // NaN fails this comparison too, so it cannot reach the clock.
  if (std::abs(time) <= kLongestMatchSeconds) CurrentRunningTime = time;
}

void InGameTimeManager::RPC_InGameTimeEnd() {
  if (!InGameManager::Instance()->IngInGame()) return;
  CurrentRunningTime = 0;
  InGameManager::Instance()->InGameResult();
}

void InGameTimeManager::RPC_ChangeTotalTime(float amount, int skillId) {
  if (Game().GAME_MODE != GM_MATCH_SKILL || !IsTimeSkillAmount(amount)) return;
  // Shortening and lengthening have separate gaps, so one does not hold up the other. A change
  // taken at 100 lets the next of its kind in from 106.
  float& allowedFrom = amount < 0 ? m_fNextPeerShortening : m_fNextPeerLengthening;
  if (!InGameManager::Instance()->IngInGame() || Time::Now() < allowedFrom) return;
  allowedFrom = Time::Now() + kShortestTimeSkillGap;
  MoveMatchClock(amount);
  const SkillItemData* skill = InGameManager::Instance()->SkillManager().GetItemData(skillId);
  MatchHud().UIInGameSkillPanel().SetPlayerSkill(skill, kIconPasses);
  MatchHud().UIInGameSkillPanel().SetEnermySkill(skill, kIconPasses);
}

// ---- Delayed callbacks

void InGameTimeManager::AddFunc(Callback callback, float delay) {
  callbacks.push_back({std::move(callback), Time::Now() + delay});
}

void InGameTimeManager::OnFrame() {
  // By index, because a callback may add more.
  for (std::size_t i = 0; i < callbacks.size();) {
    if (callbacks[i].func && callbacks[i].delayTime >= Time::Now()) {
      ++i;
      continue;
    }
    // Moved out and erased before the call, since a callback that adds another may move the
    // vector's elements. The next entry slides into this index, so i stays.
    const Callback due = std::move(callbacks[i].func);
    callbacks.erase(callbacks.begin() + std::ptrdiff_t(i));
    due();
  }
}

}  // namespace skewer
