#pragma once

#include <vector>

#include "framework/manager.h"
#include "platform/scene.h"

namespace skewer {

class NetworkView;

// The game's clock. Penalties are taken at once, bonuses are banked and flow in over a second. In a match the room's
// master runs it and the other member only shows it. It also keeps the delayed callbacks of the whole scene.
class InGameTimeManager final : public Component, public IManager {
 public:
  using Callback = Completion<>;

  void ManagerInit() override;
  void ManagerReset() override;
  void ManagerRelease() override;

  void TimerUpdate();
  void MatchTimerUpdate();

  // Runs it on the first frame after that much game time, whether or not a game is running.
  //   clock.AddFunc({this, [this] { Hide(); }}, 1.5f);
  void AddFunc(Callback callback, float delay);

  // A bonus, or with a negative length a penalty. A match has neither.
  void AddTime(float length);
  // The fever's bonus waits in the bank until the fever is over.
  void AddAmorFatiTime(float value);
  void AmorFatiAddTimeStart();
  // Forgets the time that has not flowed in yet.
  void DropBankedTime();
  // A time skill moves the clock of both members.
  void ChangeTotalTime(float amount, int skillId);

  // The last second, in which nothing is thrown and the game cannot be paused.
  bool DeadLine() const { return CurrentRunningTime + m_fAddTime - _deadLine < 0; }
  float CurrentTime() const { return CurrentRunningTime; }
  // Since the match's clock last came from the room's master, or since the game began.
  float SecondsSinceClockHeard() const;
  float CurrentTimePrograss() const { return CurrentRunningTime / RunningTime; }
  bool CheckReCoverTime() const { return m_fRecoverTime > 0; }
  void ReleaseIsRedLine() { m_bIsRedLine = false; }

  float RunningTime = 0;
  float CurrentRunningTime = 0;

  // The clock moves in steps of this many seconds, and what a frame runs over a step is dropped.
  float ReduceRunningTimeDelay = 0.1f;
  float ReCoverTimeLength = 1;
  float m_fRecoverTimeSpeed = 6;
  float m_fRedPercent = 20;
  float m_fSpreadTimeLength = 0.5f;
  float _deadLine = 1;
  float m_fAddTime = 0;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct TimeFunc {
    Callback func;
    float delayTime;  // When it is due.
  };

  float MaxTime() const { return RunningTime + m_fAddTime; }
  bool StepIsDue();
  bool CrossesRedLine();
  Routine ReCoverTime();
  void FinishReCover();
  void MoveMatchClock(float amount);
  void SendTime();

  void RPC_SetInGameTime(float time);
  void RPC_InGameTimeEnd();
  void RPC_ChangeTotalTime(float amount, int skillId);

  float ReduceRunningTime = 0;
  float m_fRecoverTime = 0;
  float m_fRedTime = 0;
  float m_fSpreadTime = 0.5f;
  bool m_bIsRedLine = false;
  int m_iPrevTime = 0;
  // The game time from which the opponent may use each kind of time skill again.
  float m_fNextPeerShortening = 0;
  float m_fNextPeerLengthening = 0;
  float m_fClockHeardAt = 0;
  Ref<NetworkView> m_VersaView;
  std::vector<TimeFunc> callbacks;
};

}  // namespace skewer
