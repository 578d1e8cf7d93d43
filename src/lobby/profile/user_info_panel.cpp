/*
 * Fills the profile badge in the lobby's top bar and holds the icon helpers shared with the
 * profile popup's header. SetUpUserInfo first makes sure that InitPanel has found the child nodes,
 * then copies name, icons and level from the player's data. After that data changes,
 * RefreshProfileViews redraws the badge and the popup together.
 */
#include "lobby/profile/user_info_panel.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "framework/utils_class.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/profile/user_info_popup.h"
#include "platform/ui.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

const UserInfoData& Profile() { return Game().UserManager().m_UserInfoData; }

}  // namespace

void UserInfoPanel::InitPanel() {
  // Both OnStart and SetUpUserInfo come here, in either order. The flag lets only the first call
  // through, so the click handler is subscribed once.
  if (std::exchange(m_bInitalized, true)) return;
  const Node& node = GetNode();
  m_PanelBtn = node.Get<ui::Button>();
  m_PanelBtn->onClick.Subscribe(this, &UserInfoPanel::OnClickPanelBtn);
  // These paths must match the node names in the badge's layout.
  m_NickNameText = node.Child("NickName").Get<ui::Label>();
  m_IconImage = node.Child("UserIcon/Frame/Mask/IconImage").Get<ui::Image>();
  m_RankIconImage = node.Child("RankIcon").Get<ui::Image>();
}

void UserInfoPanel::SetUpUserInfo() {
  InitPanel();
  m_NickNameText->text = UtilsClass::ShownNickname(Profile().nickname);
  ShowProfileIcon(*m_IconImage);
  ShowRankIcon(*m_RankIconImage);
  if (const LevelTable* level = Game().DataManager().GetLevelData(Profile().level)) {
    m_levelText->text = std::to_string(level->level);
    m_levelGaugeImage->fillAmount = static_cast<float>(Profile().levelPoint) / level->level_point_max;
  }
}

void UserInfoPanel::OnClickPanelBtn() { LobbyPopups().UserInfoPopup().ShowPopUp(); }

void RefreshProfileViews() {
  const auto lobby = Game().UILobbyPanel();
  if (!lobby) return;
  lobby->UILobbyTop().m_UserInfoPanel->SetUpUserInfo();
  lobby->UILobbySubPopUp().UserInfoPopup().SetupInfo();
}

void ShowProfileIcon(ui::Image& image) {
  if (const auto* food = Game().DataManager().GetFoodData(Profile().iconID)) image.sprite = IconSprite(food->icon_name);
}

void ShowRankIcon(ui::Image& image) {
  if (const auto* rank = Game().DataManager().GetRankData(Profile().rank)) image.sprite = IconSprite(rank->icon_name);
}

}  // namespace skewer
