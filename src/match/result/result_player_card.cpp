/*
 * Fills the result screen of a match: slots for the target foods, and a card with each player's
 * name, character and emoji. The setters look up their child nodes themselves, so they work before
 * OnCreate has run. SetUp keeps a copy of the player's emoji ids and SetWinCard picks from that
 * copy, so SetUp has to come first if the winner's emoji is to change.
 */
#include "match/result/result_player_card.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "framework/utils_class.h"
#include "match/network/player_in_game_data.h"
#include "platform/skeleton.h"
#include "platform/ui.h"

namespace skewer {
namespace {

// The first of a player's three emojis belongs to the versus screen.
constexpr std::size_t kResultEmoji = 1;
constexpr std::size_t kWinnerEmoji = 2;

}  // namespace

void UIResultMatchFoodSlot::InitSlot() {
  m_IconImage = GetNode().Child("Icon").Get<ui::Image>();
  m_SignImage = GetNode().Child("Sign").Get<ui::Image>();
}

void UIResultMatchFoodSlot::SetIcon(std::string_view name) {
  InitSlot();
  m_IconImage->sprite = IconSprite(name);
}

void UIResultMatchFoodSlot::SetClear() {
  InitSlot();
  m_SignImage->sprite = LobbySprite(clear_icon_name);
  // The first sibling is drawn first, which puts the sign behind the icon.
  m_SignImage->GetNode().SetSiblingIndex(0);
}

void UIResultPlayerCard::InitCard() {
  if (std::exchange(m_bInitalized, true)) return;
  const Node& node = GetNode();
  m_EmojiImage = node.Child("PlayerEmoji").Get<ui::Image>();
  m_PlayerNickName = node.Child("PlayerName").FindBelow<ui::Label>(Search::All);
  m_SkeletonGraphic = node.FindBelow<Skeleton>(Search::All);
  node.Child("PlayerMatch/Agilty").SetActive(false);
  node.Child("PlayerMatch/Skill").SetActive(false);
}

void UIResultPlayerCard::SetUp(const PlayerInGameData* data) {
  if (!data || data->nickName.empty()) return;
  InitCard();
  m_PlayerNickName->text = UtilsClass::ShownNickname(data->nickName);
  // An id that the food table lacks leaves the character's skins as they were.
  if (const FoodItemData* food = Game().DataManager().GetFoodData(data->IconId)) {
    m_SkeletonGraphic->SetSkins(food->rigel_skin_names);
  }
  m_emojiIds = data->emojiList;
  ShowEmoji(kResultEmoji);
}

void UIResultPlayerCard::SetWinCard() {
  InitCard();
  GetNode().SetScale(m_WinnerScale);
  ShowEmoji(kWinnerEmoji);
  m_SkeletonGraphic->SetAnimation(0, "dance01", true);
}

void UIResultPlayerCard::ShowEmoji(std::size_t slot) {
  // A short list keeps the emoji already shown: with two ids, slot 1 is found but slot 2 is not.
  if (slot >= m_emojiIds.size()) return;
  if (const ItemDataBase* emoji = Game().DataManager().GetItemData(IT_EMOJI, m_emojiIds[slot])) {
    m_EmojiImage->sprite = IconSprite(emoji->icon_name);
  }
}

}  // namespace skewer
