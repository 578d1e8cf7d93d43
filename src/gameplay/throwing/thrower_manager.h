#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/tables/stage_tables.h"
#include "framework/manager.h"
#include "gameplay/game_state.h"
#include "platform/scene.h"

namespace skewer {

class AudioController;
class CharaterBomb;
class NewFood;
class Stage;
class Thrower;
class ThrowerLeft;
class ThrowerRight;

// Plans a field's volleys: it gives each food a launcher and an arc, and staggers the launches so that all of them come
// down through the centre line at one moment.
class ThrowerManager final : public Component, public IManager {
 public:
  using SkinNames = std::vector<std::string>;
  static inline const std::vector<std::string> throw_sound_clips{"Throw_Stuff_01_01", "Throw_Stuff_01_02",
                                                                 "Throw_Stuff_01_03"};

  void ManagerInit() override;
  void ManagerReset() override { m_iThrowCount = 0; }
  void ManagerRelease() override;

  // A throw row also sets the gravity, which both fields share. A level outside the table is ignored; single levels
  // count from 0 and match levels from 1.
  void LevelUp(int level);
  void SetMatchThrowLevel(int level);
  void ReleaseMatchThrowLevel();
  void SetThrowData(int row) { Apply(m_SingleThrowTableData.at(row)); }
  void SetMatchThrowData(int row) { Apply(m_MatchThrowTableData.at(row)); }
  void SetThrowDataAmroFati() { SetThrowData(0); }
  void ReleaseThrowDataAmorFati() { SetThrowData(m_iCurrentLevel); }
  bool HasMatchThrowLevel(int level) const { return level >= 1 && level <= std::ssize(m_MatchThrowTableData); }
  int MatchThrowLevel() const { return m_iMatchThrowLevel + 1; }

  void ThrowFood(const std::vector<Ref<NewFood>>& volley);
  // Launches the next waiting food now.
  void ThrowFood(int throwerIndex, Vec2 velocity);
  void ThrowBomb(CharaterBomb& bomb);
  void AmorFatiThrow(bool right);
  // Replays one of the opponent's launches on the copy of their field.
  void RPC_ThrowFood(int foodId, const SkinNames& fakeSkins, float scale, float alpha, int throwIdx, Vec2 velocity);

  // In a match, the game time at which the current volley meets the centre line.
  float ThrowDestinationTime() const { return m_fDestinationTime; }
  int ThrowCount() const { return m_iThrowCount; }

  int GetFoodCnt = kVolleySize;
  Ref<ThrowerRight> throwerRight;
  Ref<ThrowerLeft> throwerLeft;
  float m_fDestTime = 0;

  THROWER_TYPE eType = TT_NORMAL;  // Of the last volley.
  // For every planned launch: the food's id, fake skins, scale and alpha, the launcher's index and the velocity.
  Event<int, const SkinNames&, float, float, int, Vec2> OnThrowFood;

 private:
  struct Throw {
    int throwerIndex;
    Vec2 velocity;
    float arriveTime;
  };

  void Apply(const ThrowTableData& row);
  void SingleThrowFood();
  void MatchThrowFood();
  // Schedules the waiting foods, and gives the seconds until they meet the line.
  float PlanVolley(const ThrowPatternTableData& pattern);
  std::vector<Throw> DrawMixedThrows(int throwerCount);
  std::vector<Throw> DrawTeamThrows(int throwerCount);
  Throw ThrowOf(int throwerIndex, int angleIndex) const;

  std::vector<Ref<Thrower>> throwers;
  std::deque<Ref<NewFood>> m_ListThrowNewFood;
  std::vector<ThrowTableData> m_SingleThrowTableData;
  std::vector<ThrowPatternTableData> m_SingleThrowPatternTableData;
  std::vector<ThrowTableData> m_MatchThrowTableData;
  std::vector<ThrowPatternTableData> m_MatchThrowPatternTableData;
  int m_iCurrentLevel = 0;
  int m_iMatchThrowLevel = 5;
  // The foods of the last volley; on a copy, those replayed so far of the current one.
  int m_iThrowCount = 0;
  float m_fDestinationTime = 0;
  Ref<Stage> m_AttachedStage;
  Ref<AudioController> m_AudioController;
};

}  // namespace skewer
