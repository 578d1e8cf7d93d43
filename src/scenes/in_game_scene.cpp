#include "scenes/in_game_scene.h"

#include "data/tables/stage_tables.h"
#include "framework/game_manager.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/field/field_layout.h"
#include "gameplay/field/stage.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/food/food_layout.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/hud/hud_layout.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/pacing/level_manager.h"
#include "match/hud/match_hud_layout.h"
#include "match/scoring/in_game_match_manager.h"
#include "match/skills/skill_manager.h"
#include "platform/multiplayer.h"

// The numbers here and in the throw tables decide how a game feels. bench/games_bench.cpp shows what a change does.
namespace skewer {
namespace {

constexpr int kClockViewId = 101;
constexpr int kFieldViewId = 102;

constexpr float kEventSeconds = 4;
constexpr float kFeverSeconds = 6;

void AddClock(Node& root) {
  root.Add<NetworkView>(kClockViewId);
  // Just short of six frames at 60 a second, so that the remainder which each step drops is next to nothing.
  root.Add<InGameTimeManager>().ReduceRunningTimeDelay = 0.098f;
}

void AddFoodPool(Node& root) {
  auto& pool = root.AddChild("FoodManager").Add<FoodManager>();
  pool.newFoodsPrefab = BuildFood;
  pool.m_BombPrefab = BuildBomb;
}

void AddLevels(Node& root) {
  auto& levels = root.AddChild("LevelManager").Add<LevelManager>();
  levels.m_LevelMax = 10;
  levels.m_PerLevelTimeLength = 11;
  levels.m_LevelData = {
      .m_ListCheckAmorFatiPercent = {16, 16, 14, 12, 11, 10, 9, 8, 7, 6},
      .m_ListCheckBombPercent = {0, 0, 25, 35, 45, 50, 55, 60, 65, 70},
      .m_fBombMin = 15,
      .m_fBombMax = 29,
      .m_fBombPerAmorFatiTimeLength = std::vector(levels.m_LevelMax, 0.75f),
      .m_fBombPerBombTimeLength = std::vector(levels.m_LevelMax, 0.45f),
  };
}

StageController& AddField(Node& sceneRoot, FieldSide side) {
  StageController& field = BuildField(sceneRoot, side);
  Stage& stage = field.Stage();
  stage.fStageThrowCoolTime = 0.2f;
  stage.fStageThrowTime = -0.6f;
  return field;
}

// By the map's rating, a ladder: on the first map an unsteady hand (120 ms of scatter) wins more often than not, each
// later map's bot is stronger for every hand, and on the last a steady hand (30 ms) wins about half its matches. Each
// offset is short of the bot's best moment, and far shorter in the skill match, where the bot's bonus compounds and it
// wins with half the player's catches. bench/matches_bench.cpp shows what a change does; docs/performance.md has the
// table.
void TuneBot(StageController& field) {
  constexpr float kAgilityOffsets[] = {0.155f, 0.14f, 0.12f, 0.095f, 0.072f};
  constexpr float kSkillOffsets[] = {0.08f, 0.083f, 0.05f, 0.04f, 0.032f};
  const MatchMapData* map = Game().CurMatchMapData;
  const int rating = map ? std::min(map->item_rating, RT_LEGEND) : RT_NORMAL;
  field.m_fBotStabStickOffsetTime = (Game().GAME_MODE == GM_MATCH_SKILL ? kSkillOffsets : kAgilityOffsets)[rating];
  field.m_fBotDifficultyMuiltyply = 0.25f;
}

}  // namespace

void BuildInGameScene(Node& root) {
  // It comes first because it starts first: it loads the stage tables and hides the field that is not played.
  Node& managers = root.AddChild("InGameManager");
  auto& game = managers.Add<InGameManager>();
  game.m_InGameSprites = SpriteAtlas("Atlas/InGameAtlas");
  AddClock(managers);
  AddFoodPool(managers);
  AddLevels(managers);
  managers.AddChild("InGameMatchManager").Add<InGameMatchManager>();
  managers.AddChild("SkillManager").Add<SkillManager>();
  BuildEventManager(managers, kEventSeconds, kFeverSeconds);

  game.m_PlayerStage = AddField(root, FieldSide::Player);
  game.m_PlayerStage->GetNode().Add<NetworkView>(kFieldViewId);
  game.m_OpponentStage = AddField(root, FieldSide::Opponent);
  TuneBot(*game.m_OpponentStage);

  BuildMatchHud(BuildInGameHud(root));
}

}  // namespace skewer
