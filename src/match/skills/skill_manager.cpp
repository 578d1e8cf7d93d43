/*
 * Equips the player's skills for a skill match, runs their cooldowns and carries out their
 * effects. A tap reaches AcitveSkill from a controller; unless the opponent's block swallows it,
 * Apply acts on the clock, the scores, the field or the other device and puts an icon on the
 * display. Incoming effects pass the shield in SkillDefeasance first where it protects against
 * them. In other modes the node switches itself off and equips nothing.
 */
#include "match/skills/skill_manager.h"

#include <algorithm>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/throwing/thrower_manager.h"
#include "match/hud/match_canvas.h"
#include "match/network/view_ids.h"
#include "match/scoring/in_game_match_manager.h"
#include "match/skills/skill_panel.h"
#include "platform/multiplayer.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

// More than any block in the table, and than a match has time for.
constexpr int kLongestBlock = 10;

UIInGameSkillPanel& SkillHud() { return MatchHud().UIInGameSkillPanel(); }

std::optional<float> CoolTimeOf(EITEM_TYPE kind, const UserItemData& item) {
  const LevelPerBase* row = Game().DataManager().GetLevelPerData(kind, item.id, item.level);
  // Without a row for that level there is no value: equipment then takes nothing off, and a skill
  // keeps its controller's default length.
  if (!row) return std::nullopt;
  return static_cast<float>(row->skill_cooltime_length);
}

bool IsThrowSpeedSkill(const SkillItemData& skill) {
  // Relies on the speed types standing together in the enum; a type inserted between them would
  // count as one.
  return skill.skill_type >= ST_OTHER_PLAYER_SPEED_3 && skill.skill_type <= ST_OTHER_PLAYER_SPEED_9;
}

}  // namespace

void SkillManager::OnStart() {
  if (Game().GAME_MODE != GM_MATCH_SKILL) return GetNode().SetActive(false);
  m_VersaView = GetNode().Add<NetworkView>(view_id::kSkills);
  m_VersaView->On("RPC_BlockSkill", this, &SkillManager::RPC_BlockSkill);
  m_VersaView->On("RPC_SetCoolTimeReduce", this, &SkillManager::RPC_SetCoolTimeReduce);
  m_VersaView->On("RPC_ReleseDefeasance", this, &SkillManager::RPC_ReleseDefeasance);
  EquipSkills();
}

void SkillManager::EquipSkills() {
  UserInfoData& profile = Game().UserManager().m_UserInfoData;
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS}) {
    // For equipment, the row's cooldown length is the time it takes off. The sum must be complete
    // before the skills below use it.
    m_ItemEffectCoolTimeReduceLength += CoolTimeOf(kind, **profile.Equipment(kind)).value_or(0);
  }
  for (int slot = 0; slot < UserInfoData::kSkillSlotCount; ++slot) {
    const OwnedItem equipped = profile.EquippedSkill(slot);
    const SkillItemData* skill = equipped ? GetItemData(equipped->id) : nullptr;
    // An empty slot or an unknown skill gets no controller, so a position in m_SkillList is not a
    // slot number.
    if (!skill) continue;
    SkillContoller& controller = *m_SkillList.emplace_back(std::make_unique<SkillContoller>(*this, *skill));
    controller.SetSlot(SkillHud().Slot(slot));
    if (const auto seconds = CoolTimeOf(IT_SKILL, *equipped)) {
      // With equipment worth 2 and 1 seconds, a skill of 20 seconds recharges in 17.
      controller.m_fCoolTimeLength = *seconds - m_ItemEffectCoolTimeReduceLength;
    }
    // Skills begin the match recharging, not ready. The slot has to be set by now, because this
    // draws on it.
    controller.StartCoolTime();
  }
}

void SkillManager::OnFrame() {
  // Cooldowns stand still while the game is not running.
  if (!InGameManager::Instance()->IngInGame()) return;
  for (const auto& controller : m_SkillList) controller->Update(Time::Delta());
}

const SkillItemData* SkillManager::GetItemData(int skillId) const { return Game().DataManager().GetSkillData(skillId); }

void SkillManager::AcitveSkill(const SkillItemData& skill) {
  if (m_skillBlockCount == 0) return Apply(skill);
  // A block counts uses of whichever skill comes next: with a count of 2, the next two taps are
  // wasted.
  --m_skillBlockCount;
  for (const auto& controller : m_SkillList) {
    if (controller->m_DestSkill->id == skill.id) controller->SkillBlcok();
  }
}

void SkillManager::Apply(const SkillItemData& skill) {
  InGameManager& game = *InGameManager::Instance();
  StageController& field = game.PlayerStage();
  UIInGameSkillPanel& hud = SkillHud();
  // Not reached by a blocked use, which therefore stays without this sound.
  PlayEffect("Skill_Use");

  switch (skill.skill_type) {
    case ST_INCREASE_RUNNINGTIME:
    case ST_REDUCE_RUNNINGTIME:
      game.InGameTimeManager().ChangeTotalTime(skill.effect_amount, skill.id);
      hud.SetPlayerSkill(&skill, kIconPasses);
      return hud.SetEnermySkill(&skill, kIconPasses);

    case ST_ADDTIVE_SCORE:
      game.InGameMatchManager().SetScoreAddtive(skill.effect_amount);
      return hud.SetPlayerSkill(&skill, kIconPasses);
    case ST_MUTIPLY_SCORE:
      game.InGameMatchManager().SetScoreMultiply(skill.effect_amount);
      return hud.SetPlayerSkill(&skill, kIconPasses);
    case ST_DIVIDE_SCORE:
      // The icon appears at once, although the opponent's device decides whether the divide lands.
      game.InGameMatchManager().SetScoreDivide(skill.effect_amount);
      return hud.SetPlayerSkill(&skill, kIconPasses);

    case ST_REVERSE_CAMERA:
      field.SetCameraReserve(skill.id);
      return hud.SetEnermySkill(&skill, kIconPasses);
    case ST_NEXT_FOOD_BIG:
    case ST_NEXT_FOOD_SMALL:
      field.SetFoodScaleMultifly(skill.effect_amount, skill.id);
      return hud.SetEnermySkill(&skill, kIconPasses);
    case ST_NEXT_FOOD_HIDE:
      field.SetFoodRigelAlpha(0, skill.id);
      return hud.SetEnermySkill(&skill, kIconPasses);
    case ST_OTHER_PLAYER_BLIND_SCREEN:
      field.SetBlind(skill.id);
      return hud.SetEnermySkill(&skill, kIconPasses);
    case ST_FAKE_SKIN_MEAT:
    case ST_FAKE_SKIN_VEGI:
    case ST_FAKE_SKIN_SEA:
    case ST_FAKE_SKIN_ETC:
    case ST_FAKE_SKIN_BOMB:
      field.SetFakeFoodSkin(skill.skill_type, skill.id);
      return hud.SetEnermySkill(&skill, kIconPasses);
    case ST_OTHER_PLAYER_SPEED_3:
    case ST_OTHER_PLAYER_SPEED_5:
    case ST_OTHER_PLAYER_SPEED_7:
    case ST_OTHER_PLAYER_SPEED_9:
      field.SetThrowLevel(static_cast<int>(skill.effect_amount), skill.id);
      return hud.SetEnermySkill(&skill, kIconStays);

    case ST_OTHER_PLAYER_SKILL_BLOCK:
      m_VersaView->Call("RPC_BlockSkill", CallTarget::Others, skill.effect_count, skill.id);
      return hud.SetPlayerSkill(&skill, kIconStays);
    case ST_SKILL_TURN_OFF_BY_OTHER_PLAYER_AND_ONCE_OTHER_PLAYER_SKILL_BLOCK:
      // Set rather than added, so using the skill again does not stack shields. The release that
      // follows lifts throw speeds already received, which the shield itself would not undo.
      m_SkillDefeasanceCount = 1;
      ReleaseSkill();
      return hud.SetPlayerSkill(&skill, kIconStays);
    case ST_SKILL_COOLTIME_REDUCE:
      ReduceCoolTimes(skill);
      // The other side merely shows the icon for this; its own cooldowns do not change.
      m_VersaView->Call("RPC_SetCoolTimeReduce", CallTarget::Others, skill.id);
      return hud.SetPlayerSkill(&skill, kIconStays);
  }
}

void SkillManager::ReduceCoolTimes(const SkillItemData& skill) {
  for (const auto& controller : m_SkillList) {
    if (controller->m_DestSkill->id == skill.id) {
      // The reducing skill retires after one use, so it cannot shorten the others again. For them
      // a fraction of 0.25 turns 20 seconds into 15.
      controller->SetCantActiveSkill();
    } else {
      controller->ReduceCoolTime(skill.effect_amount);
    }
  }
}

bool SkillManager::SkillDefeasance() {
  // This is no plain query: a true answer spends a charge. Ask once per incoming effect, after the
  // other checks, and tell the opponent when the last charge goes.
  if (m_SkillDefeasanceCount == 0) return false;
  if (--m_SkillDefeasanceCount == 0) m_VersaView->Call("RPC_ReleseDefeasance", CallTarget::Others);
  return true;
}

void SkillManager::ReceiveSkill(const SkillItemData& skill) {
  // Compares addresses, so the same skill object is listed once however often it arrives.
  if (!std::ranges::count(m_ReceivedSkillList, &skill)) m_ReceivedSkillList.push_back(&skill);
}

void SkillManager::ReleaseSkill() {
  // The list is emptied before the loop, so skills of other kinds are forgotten as well, without
  // being undone here.
  for (const SkillItemData* skill : std::exchange(m_ReceivedSkillList, {})) {
    if (!IsThrowSpeedSkill(*skill)) continue;
    InGameManager::Instance()->LocalStage().Thrower_Manager().ReleaseMatchThrowLevel();
    SkillHud().RelesePlayerSkill(skill);
  }
}

void SkillManager::RPC_BlockSkill(int count, int skillId) {
  // The range check comes first, so a count that is refused does not cost the shield.
  if (count < 0 || count > kLongestBlock || SkillDefeasance()) return;
  // Replaces what is left of an earlier block: 1 remaining and a new count of 3 give 3, not 4.
  m_skillBlockCount = count;
  SkillHud().SetEnermySkill(GetItemData(skillId), kIconStays);
}

void SkillManager::RPC_SetCoolTimeReduce(int skillId) { SkillHud().SetEnermySkill(GetItemData(skillId), kIconStays); }

}  // namespace skewer
