/*
 * Fills the header of the profile popup from the player's stored data and sends its two buttons on
 * to other popups. OnCreate wires the buttons, so their references must be set by then. Setup
 * reads everything anew at each call and keeps no state, so it can be run again after any change
 * to the profile.
 */
#include "lobby/profile/user_info_name.h"

#include <fmt/core.h>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/utils_class.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/profile/nickname_change_popup.h"
#include "lobby/profile/user_info_panel.h"
#include "platform/ui.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

// The bar is clamped but the label is not: 150 of 100 fills the bar and reads "150/100". A maximum
// of zero or less shows an empty bar, which avoids dividing by zero.
void ShowPoints(ui::Image& gauge, ui::Label& label, int points, int most) {
  gauge.fillAmount = most > 0 ? Clamp01(static_cast<float>(points) / most) : 0;
  label.text = fmt::format("{}/{}", points, most);
}

}  // namespace

void UIUserInfoName::OnCreate() {
  m_iconButton->onClick.Subscribe(this, &UIUserInfoName::OnClickIconButton);
  m_nickNameChangeButton->onClick.Subscribe(this, &UIUserInfoName::OnClickNameChangeButton);
}

void UIUserInfoName::Setup() {
  const UserInfoData& profile = Game().UserManager().m_UserInfoData;
  m_nicknameText->text = UtilsClass::ShownNickname(profile.nickname);
  ShowProfileIcon(*m_iconImage);
  ShowRankIcon(*m_rankIconImage);
  if (const RankTable* rank = Game().DataManager().GetRankData(profile.rank)) {
    ShowPoints(*m_rankGaugeImage, *m_rankGaugeText, profile.rankPoint, rank->rank_point_max);
  }
  if (const LevelTable* level = Game().DataManager().GetLevelData(profile.level)) {
    m_levelText->text = std::to_string(profile.level);
    ShowPoints(*m_levelGaugeImage, *m_levelGaugeText, profile.levelPoint, level->level_point_max);
  }
}

void UIUserInfoName::OnClickIconButton() { LobbyPopups().OpenIconPopup(); }

void UIUserInfoName::OpenNickNameChangePopup() { LobbyPopups().NickNameChangePopup().ShowPopUp(); }

}  // namespace skewer
