/*
 * Fills one player's card from the match record. SetUp writes the name, character and emoji, and
 * adds the skills in the skill match alone. InitCard finds the child nodes by name, so it has to
 * agree with the names that the layout gives them.
 */
#include "match/versus/match_lobby_player_card.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "framework/utils_class.h"
#include "match/network/player_in_game_data.h"
#include "platform/random.h"
#include "platform/skeleton.h"
#include "platform/ui.h"

namespace skewer {

void UIMatchLobbyPlayerCard::InitCard() {
  if (std::exchange(m_bInitalized, true)) return;
  m_IconPanel = GetNode().Child("Icon");
  m_GlowTR = m_IconPanel->Child("BackFrames/BackFrame2");
  m_SkeletonGraphic = m_IconPanel->FindBelow<Skeleton>();
  m_EmojiImage = GetNode().Child("Emoji").Get<ui::Image>();
  m_SkillPanel = GetNode().Child("SkillPanel");
  for (const Node* slot : m_SkillPanel->Child("List").Children()) {
    m_SkillIcons.emplace_back(slot->Child("SkillIcon").Get<ui::Image>());
  }
  m_SkillPanel->SetActive(false);
}

void UIMatchLobbyPlayerCard::SetUp(const PlayerInGameData* player) {
  if (!player || player->nickName.empty()) return;
  // The panel may fill the card before the card's own OnStart has run; the guard in InitCard makes
  // the later call harmless.
  InitCard();
  m_NickNameText->text = UtilsClass::ShownNickname(player->nickName);
  ShowCharacter(player->IconId);
  const ItemDataBase* emoji = Game().DataManager().GetItemData(IT_EMOJI, player->emojiList.at(0));
  m_EmojiImage->sprite = emoji ? IconSprite(emoji->icon_name) : nullptr;
  // In other modes the skill panel stays hidden, as InitCard left it.
  if (Game().GAME_MODE == GM_MATCH_SKILL) ShowSkills(player->skillList);
}

void UIMatchLobbyPlayerCard::ShowCharacter(int foodId) {
  const FoodItemData* food = Game().DataManager().GetFoodData(foodId);
  // An unknown id keeps the character that is shown already.
  if (!food) return;
  m_SkeletonGraphic->SetSkins(food->rigel_skin_names);
  m_SkeletonGraphic->SetToSetupPose();
  // idleList must hold at least one name, because at() throws on an empty list.
  m_SkeletonGraphic->SetAnimation(0, idleList.at(Random::Cosmetic().Range(0, static_cast<int>(idleList.size()))), true);
}

void UIMatchLobbyPlayerCard::ShowSkills(const std::vector<int>& skillIds) {
  m_SkillPanel->SetActive(true);
  // Goes by the icons, not the ids: with three icons and two ids the third gets no skill and its
  // slot is hidden, while ids beyond the icons are ignored.
  for (std::size_t i = 0; i < m_SkillIcons.size(); ++i) {
    const SkillItemData* skill = i < skillIds.size() ? Game().DataManager().GetSkillData(skillIds[i]) : nullptr;
    m_SkillIcons[i]->GetNode().Parent()->SetActive(skill != nullptr);
    if (skill) m_SkillIcons[i]->sprite = IconSprite(skill->icon_name);
  }
}

}  // namespace skewer
