/*
 * Plays a match against a scripted peer and checks what skills change, on the field of the player
 * who uses them and on that of the target. The fixture records the protocol calls that the game
 * sends when it uses a skill; sending the same calls back from the peer then stands for an
 * opponent who uses that skill. Effects are found by comparing snapshots of the match taken before
 * and after an action. Begin must run first in a test, since it sets the recorders, equips the
 * skills and starts the match.
 */
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/food/food_center.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/throwing/thrower_manager.h"
#include "match/hud/match_canvas.h"
#include "match/match_test.h"
#include "match/network/versa_network_manager.h"
#include "match/scoring/in_game_match_manager.h"
#include "match/skills/skill_manager.h"
#include "match/skills/skill_panel.h"
#include "match/skills/skill_slot.h"
#include "match/skills/skill_status_slot.h"
#include "platform/graphics/camera.h"
#include "platform/particles.h"
#include "platform/ui/label.h"
#include "player/belongings.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Used while a speed skill acts on the player, it undoes that skill; otherwise it waits and stops
// one later skill of the opponent.
constexpr ESKILL_TYPE kShield = ST_SKILL_TURN_OFF_BY_OTHER_PLAYER_AND_ONCE_OTHER_PLAYER_SKILL_BLOCK;

const SkillItemData& Skill(ESKILL_TYPE type) {
  // The result is dereferenced at once, so the type must have a row in the table.
  return *FindRow(Game().DataManager().serializeableSkillItemDatas.datas, &SkillItemData::skill_type, type);
}

// Keeps the order of the icons, which the ElementsAre checks below rely on.
std::vector<ESKILL_TYPE> Shown(const UIInGameSkillPanel::Icons& row) {
  std::vector<ESKILL_TYPE> types;
  for (const auto& icon : row) types.push_back(icon->m_CurSkillItemData->skill_type);
  return types;
}
// In the tests below this row holds the shield that the player used and the skills that the
// opponent used on the player; the other row holds what the player used on the opponent.
std::vector<ESKILL_TYPE> OwnRow() { return Shown(MatchHud().UIInGameSkillPanel().m_StatusPlayerList); }
std::vector<ESKILL_TYPE> OpponentRow() { return Shown(MatchHud().UIInGameSkillPanel().m_StatusEnermyList); }

class Skills : public MatchTest {
 protected:
  // The skill calls of the protocol, and the answer to a divide.
  static constexpr std::pair<int, const char*> kCalls[] = {
      {kClockView, "RPC_ChangeTotalTime"},       {view_id::kScore, "RPC_SetScoreDivide"},
      {view_id::kSkills, "RPC_BlockSkill"},      {view_id::kSkills, "RPC_SetCoolTimeReduce"},
      {kFieldView, "RPC_SetFoodScaleMultifly"},  {kFieldView, "RPC_SetFoodRigelAlpha"},
      {kFieldView, "RPC_SetFakeFoodSkin"},       {kFieldView, "RPC_SetThrowLevel"},
      {kFieldView, "RPC_OtherSetCameraReserve"}, {kFieldView, "RPC_SetBlind"}};

  // Enough of a call to send it again unchanged through the peer.
  struct Message {
    int view;
    std::string name;
    Json arguments;
  };

  // The position in the list is the slot: {A, B} puts A on SkillButton1 and B on SkillButton2, and
  // SkillButton3 stays hidden. With an empty list, skills can still be used through Use.
  void Begin(std::vector<ESKILL_TYPE> equipped = {}) {
    for (std::size_t slot = 0; slot < equipped.size(); ++slot) {
      const int id = Skill(equipped[slot]).id;
      belongings::Grant(id, 1);
      Game().UserManager().m_UserInfoData.EquipSkill(static_cast<int>(slot), belongings::Find(id));
    }
    for (const auto& [view, name] : kCalls) {
      // The handler outlives this turn of the loop, so it holds copies of the view and the name.
      const auto keep = [=, this](const Json& arguments, const CallInfo&) {
        m_sent.push_back({view, name, arguments});
      };
      peer->Client().SetCallHandler(view, name, {m_scope, keep});
    }
    // Comes last, so that the slots are filled and the recorders listen before the match begins.
    BeginMatch(GM_MATCH_SKILL);
  }

  // Gives what the game said to its opponent.
  std::vector<Message> Use(ESKILL_TYPE type) {
    // Goes to the manager and not through a button, so the skill needs neither a slot nor a
    // finished cool-down of one.
    InGame().SkillManager().AcitveSkill(Skill(type));
    return TakeSent();
  }
  std::vector<Message> TakeSent() {
    // Lets calls still under way reach the recorders before the list is taken.
    Settle();
    // Leaves the list empty, so the next call gives just what was sent after this one.
    return std::exchange(m_sent, {});
  }
  // The opponent uses the same skill, in the game's own words.
  void Receive(const std::vector<Message>& messages) {
    for (const Message& each : messages)
      peer->Client().SendCall(each.view, each.name, CallTarget::Others, each.arguments);
    Settle();
  }

 private:
  Scope m_scope;
  std::vector<Message> m_sent;
};

// All that skills can change, by name.
std::map<std::string, std::string> Snapshot() {
  // Values are kept as text so that the clock, labels, numbers and flags fit one map and compare
  // alike.
  InGameManager& game = *InGameManager::Instance();
  std::map<std::string, std::string> state;
  state["clock"] = std::to_string(game.InGameTimeManager().CurrentTime());
  // Read from the label and not from the score data, so a score that changes without being shown
  // does not count.
  state["my score"] = Scenes::FindNode("PlayerPanel/Score")->Get<ui::Label>().text;
  state["my speed"] = MatchHud().m_LevelText->text;
  for (StageController* field : {&game.PlayerStage(), &game.OpponentStage()}) {
    const std::string side = field->IsMine() ? "my " : "their ";
    const FoodCenter& next = field->Stage().FoodCenter();
    state[side + "size"] = std::to_string(next.m_fMultiplyScale);
    state[side + "alpha"] = std::to_string(next.m_fRigelAlpha);
    // Holds the number of names, so swapping one fake skin for another with as many names would
    // not show as a change.
    state[side + "skin"] = std::to_string(next.m_strFakeSkinNames.size());
    state[side + "camera"] = std::to_string(field->GetNode().FindBelow<Camera>()->orthographicSize);
    state[side + "smoke"] = std::to_string(field->GetNode().Child("Effect").IsActive());
  }
  return state;
}

// The names of what the action changes.
std::string Changed(const std::function<void()>& action) {
  // Both snapshots have the same keys, so at() finds each name. The names come out in the map's
  // alphabetical order: a change of score and clock gives "clock, my score", and no change gives
  // "".
  const auto before = Snapshot();
  action();
  std::string names;
  for (const auto& [name, value] : Snapshot()) {
    if (before.at(name) != value) names += (names.empty() ? "" : ", ") + name;
  }
  return names;
}

TEST_F(Skills, EachActsOnTheRightSideAndYieldsToBlockAndShield) {
  // What one skill changes in this game when the player uses it, and when the opponent does.
  // ST_REVERSE_CAMERA, for example, changes "their camera" at the user and "my camera" at the
  // target.
  struct Case {
    ESKILL_TYPE type;
    const char* atUser;
    const char* atTarget;
    bool shieldStopsIt;
  };
  // The clock skills change the clock on both sides. The skills that raise a score leave the
  // target's column empty, because a snapshot holds no score of the opponent.
  const Case cases[] = {
      {ST_INCREASE_RUNNINGTIME, "clock", "clock", false},
      {ST_REVERSE_CAMERA, "their camera", "my camera", true},
      {ST_ADDTIVE_SCORE, "my score", "", false},
      {ST_MUTIPLY_SCORE, "my score", "", false},
      {ST_DIVIDE_SCORE, "", "my score", true},
      {ST_REDUCE_RUNNINGTIME, "clock", "clock", false},
      {ST_NEXT_FOOD_BIG, "their size", "my size", true},
      {ST_NEXT_FOOD_SMALL, "their size", "my size", true},
      {ST_NEXT_FOOD_HIDE, "their alpha", "my alpha", true},
      {ST_OTHER_PLAYER_SPEED_3, "", "my speed", true},
      {ST_OTHER_PLAYER_SPEED_5, "", "my speed", true},
      {ST_OTHER_PLAYER_SPEED_7, "", "my speed", true},
      {ST_OTHER_PLAYER_SPEED_9, "", "my speed", true},
      {ST_OTHER_PLAYER_BLIND_SCREEN, "their smoke", "my smoke", false},
      {ST_FAKE_SKIN_MEAT, "their skin", "my skin", true},
      {ST_FAKE_SKIN_VEGI, "their skin", "my skin", true},
      {ST_FAKE_SKIN_SEA, "their skin", "my skin", true},
      {ST_FAKE_SKIN_ETC, "their skin", "my skin", true},
      {ST_FAKE_SKIN_BOMB, "their skin", "my skin", true},
  };
  Begin();
  // Multiplying or dividing a score of zero would change nothing, so the score starts above it.
  InGame().LocalStage().ScoreCenter().m_iCurrentScore = 1000;
  Scores().CatchFood(Versa().matchFoodsList[0]);

  for (const Case& each : cases) {
    SCOPED_TRACE(Skill(each.type).textcode_name);
    // Removes what the previous case left on both fields; otherwise a second skill of the same
    // kind could set a value that is already there and seem to do nothing.
    for (auto* field : {&InGame().PlayerStage(), &InGame().OpponentStage()})
      field->Stage().FoodCenter().ClearPendingEffects();

    // This block lasts for one use: the first use below sends and changes nothing, and the second
    // goes through.
    peer->Say(view_id::kSkills, "RPC_BlockSkill", 1, 0);
    Settle();
    EXPECT_EQ(Changed([&] { EXPECT_THAT(Use(each.type), IsEmpty()); }), "");

    // Declared outside the lambda because the recorded calls are played back twice at most, after
    // the shield is up.
    std::vector<Message> said;
    EXPECT_EQ(Changed([&] { said = Use(each.type); }), each.atUser);

    Use(kShield);
    // A shield that stops the skill is spent by this first attempt, so the same calls take effect
    // when they come again on the next line.
    if (each.shieldStopsIt) EXPECT_EQ(Changed([&] { Receive(said); }), "");
    EXPECT_EQ(Changed([&] { Receive(said); }), each.atTarget);
    // Still true if the shield had nothing to stop. ST_DIVIDE_SCORE comes twice and uses it up,
    // while ST_OTHER_PLAYER_BLIND_SCREEN comes once, acts and leaves it standing.
    EXPECT_EQ(InGame().SkillManager().SkillDefeasance(), !each.shieldStopsIt);
  }
}

TEST_F(Skills, ABlockReplacesTheLastAndTheShieldStopsItOrUndoesASpeedSkill) {
  Begin();
  const std::vector<Message> block = Use(ST_OTHER_PLAYER_SKILL_BLOCK);
  Use(kShield);
  // The shield takes this block, which is why the speed skill used next still sends its call.
  Receive(block);
  const std::vector<Message> storm = Use(ST_OTHER_PLAYER_SPEED_7);
  ASSERT_EQ(storm.size(), 1u);

  // The second block replaces the first and does not add to it. With an effect_count of 2, two
  // uses would fail and the third would work, where added blocks would stop four.
  Receive(block);
  Receive(block);
  for (int i = 0; i < Skill(ST_OTHER_PLAYER_SKILL_BLOCK).effect_count; ++i)
    EXPECT_THAT(Use(ST_REVERSE_CAMERA), IsEmpty());
  EXPECT_EQ(Use(ST_REVERSE_CAMERA).size(), 1u);

  Receive(storm);
  Drive().Wait(3);
  const ThrowerManager& throwers = InGame().LocalStage().Thrower_Manager();
  EXPECT_EQ(throwers.MatchThrowLevel(), 7);
  EXPECT_THAT(OwnRow(), ElementsAre(ST_OTHER_PLAYER_SKILL_BLOCK, kShield, ST_OTHER_PLAYER_SPEED_7));
  EXPECT_THAT(OpponentRow(), ElementsAre(ST_OTHER_PLAYER_SPEED_7, ST_OTHER_PLAYER_SKILL_BLOCK));

  // The speed skill is already acting, so the shield puts the throw level back to that of the map
  // and takes the icon away.
  Use(kShield);
  EXPECT_EQ(throwers.MatchThrowLevel(), Game().MATCH_MAP_THROWLEVEL);
  EXPECT_THAT(OwnRow(), ElementsAre(ST_OTHER_PLAYER_SKILL_BLOCK, kShield));
}

TEST_F(Skills, ButtonsCoolDownFromTheStartAndHasteShortensTheOthersOnce) {
  Begin({ST_NEXT_FOOD_SMALL, ST_SKILL_COOLTIME_REDUCE});
  EXPECT_FALSE(Drive().IsVisible("SkillButton3"));
  const auto& skills = InGame().SkillManager().m_SkillList;
  const float coolTime = skills[0]->m_fCoolTimeLength;
  // A button that is cooling down sends nothing, so a tap counts as working when a call was
  // recorded. Taking the calls also clears them for the next tap.
  const auto tapWorks = [&](const char* button) {
    Drive().Tap(button);
    return !TakeSent().empty();
  };

  // The buttons start the match cooling down, so just before the end of that time a tap must still
  // do nothing.
  Drive().Wait(coolTime - 0.3f);
  EXPECT_FALSE(tapWorks("SkillButton1"));
  // Waits for both, as the second button is needed right after the first.
  Drive().Until([&] { return !skills[0]->bIngCoolTime && !skills[1]->bIngCoolTime; });
  EXPECT_TRUE(tapWorks("SkillButton1"));
  // The tap on the button must not also count as a shot on the field.
  EXPECT_FALSE(InGame().LocalStage().IsFire);

  EXPECT_TRUE(tapWorks("SkillButton2"));
  // Haste leaves 0.7 of the cool time that began with the last tap on the first button. Of 10
  // seconds, the button is still dead after 6.7 and works after 7.
  Drive().Wait(0.7f * coolTime - 0.3f);
  EXPECT_FALSE(tapWorks("SkillButton1"));
  Drive().Wait(0.3f);
  EXPECT_TRUE(tapWorks("SkillButton1"));
  // More than the button's own cool time has now passed since its use, and still haste cannot be
  // used a second time.
  Drive().Wait(skills[1]->m_fCoolTimeLength);
  EXPECT_FALSE(tapWorks("SkillButton2"));
}

TEST_F(Skills, AButtonCanBeShakenAndItsControllerMadeReadyWithAnotherSkill) {
  Begin({ST_NEXT_FOOD_SMALL});
  UIInGameSkillSlot& button = MatchHud().UIInGameSkillPanel().Slot(0);
  const Vec2 home = button.GetNode().Position();
  button.ShakeSlot();
  Drive().Wait(0.2f);
  // The shake has to be under way at this moment and over, with the button exactly at home, once
  // its full length has passed.
  EXPECT_NE(button.GetNode().Position().x, home.x);
  Drive().Wait(button.m_fShakeTimeLength);
  EXPECT_EQ(button.GetNode().Position(), home);

  SkillContoller& controller = *InGame().SkillManager().m_SkillList[0];
  // After the reset the controller gets its new skill last, and the tap must use that one and not
  // the skill equipped at the start.
  controller.SetCantActiveSkill();
  controller.Init();
  controller.SetItemData(Skill(kShield));
  Drive().Tap("SkillButton1");
  EXPECT_THAT(OwnRow(), ElementsAre(kShield));
}

}  // namespace
}  // namespace skewer
