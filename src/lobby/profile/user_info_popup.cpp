/*
 * Runs the profile popup: it fills the texts, emojis and record panels from the player's data and
 * leads on to the emoji and nickname popups. SetupInfo does the whole fill, calling SetupProfile
 * for the header, SetupEmojis for the slots, and then Setup on each record panel. A change in the
 * player's data shows only after another call.
 */
#include "lobby/profile/user_info_popup.h"

#include <fmt/format.h>
#include "lobby/emoji/emoji_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "framework/text_format.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/profile/nickname_change_popup.h"
#include "lobby/profile/user_info_name.h"
#include "lobby/profile/user_info_records.h"
#include "lobby/settings/open_tool_tip.h"
#include "platform/ui.h"
#include "player/user_manager.h"

namespace skewer {

void UserInfoPopup::OnStart() {
  m_CloseBtn->onClick.Subscribe(this, &UserInfoPopup::OnClickCloseBtn);
  m_UIEmojiBtn->onClick.Subscribe(this, &UserInfoPopup::OnClickEmojiBtn);
}

void UserInfoPopup::OnDisable() {
  ClosablePopup::OnDisable();
  // The back key passes the tooltip by, which would be left pointing at nothing.
  if (m_OpenToolTip) m_OpenToolTip->OnClickCloseBtn();
}

void UserInfoPopup::ShowPopUp() {
  Open();
  SetupInfo();
}

void UserInfoPopup::SetupInfo() {
  SetupProfile();
  SetupEmojis();

  const UserManager& player = Game().UserManager();
  const RankTable* rank = Game().DataManager().GetRankData(player.m_UserInfoData.rank);
  // A rank without a table row clears the text, so no earlier rank's name is left standing.
  m_UIRankText->text = rank ? Localize(rank->textcode_name) : "";

  const UserMatchData& matches = player.m_UserMatchData;
  // A double, so that the division below keeps its fraction: 3 wins and 1 defeat give 75, while
  // integers would give 0. With no matches the rate is 0.
  const double played = matches.victory + matches.defeat;
  m_UIWinInfoText->text = fmt::to_string(matches.victory);
  m_UILoseInfoText->text = fmt::to_string(matches.defeat);
  m_UIOddsInfoText->text =
      FormatTwoDecimals(played > 0 ? matches.victory / played * 100 : 0) + "<color=#D28E4A>%</color>";

  m_UIMatchMedal->Setup();
  m_UIGoldRush->Setup();
  m_UIMagicPower->Setup();
  m_UIAgility->Setup();
}

void UserInfoPopup::SetupProfile() { m_UIUserInfoName->Setup(); }

void UserInfoPopup::SetupEmojis() {
  const std::vector<int>& ids = Game().UserManager().m_UserInfoData.emojiIDs;
  // Stops at the shorter list, so surplus ids are ignored and slots without an id stay as they
  // are. An id with no item switches its image off.
  for (std::size_t slot = 0; slot < std::min(ids.size(), m_Emojis.size()); ++slot) {
    const ItemDataBase* emoji = Game().DataManager().GetItemData(IT_EMOJI, ids[slot]);
    m_Emojis[slot]->SetEnabled(emoji != nullptr);
    if (emoji) m_Emojis[slot]->sprite = IconSprite(emoji->icon_name);
  }
}

void UserInfoPopup::OnClickEmojiBtn() { LobbyPopups().EmojiPopup().ShowPopUp(); }

void UserInfoPopup::OnClickNickNameBtn() { LobbyPopups().NickNameChangePopup().ShowPopUp(); }

void UserInfoPopup::ShowToopTip(Vec2 position, std::string text) {
  m_OpenToolTip->ShowToolTipMiddle(position, std::move(text));
}

}  // namespace skewer
