/*
 * Finds the popups that open over the lobby, and hides them all once when the lobby starts.
 * FindPopups fills one Ref for each popup and, beside it, a list of their nodes, which Init walks
 * to switch them off.
 */
#include "lobby/frame/lobby_sub_popup.h"

#include "lobby/book/book_popup.h"
#include "lobby/emoji/emoji_popup.h"
#include "lobby/profile/icon_popup.h"
#include "lobby/profile/nickname_change_popup.h"
#include "lobby/profile/user_info_popup.h"
#include "lobby/settings/open_tool_tip.h"
#include "lobby/settings/option_popup.h"
#include "lobby/skills/skill_info_popup.h"
#include "lobby/upgrade/upgrade_popup.h"
#include "match/maps/map_info_popup.h"
#include "platform/scene.h"
#include "store/ad_ladder/reward_ad_popup.h"
#include "store/attendance/attendance_popup.h"
#include "store/box/box_open_popup.h"
#include "store/inbox/event_mail_coupon_popup.h"
#include "ui/common/language_popup/language_popup.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {

template <typename Popup>
void UILobbySubPopUp::Keep(Ref<Popup>& popup) {
  popup = GetNode().FindBelow<Popup>(Search::All);
  m_popupNodes.push_back(popup->GetNode());
}

void UILobbySubPopUp::FindPopups() {
  // The list doubles as the mark that the search is done, so that no popup is listed twice.
  if (!m_popupNodes.empty()) return;
  Keep(m_UserInfoPopup);
  Keep(m_OptionPopup);
  Keep(m_NickNameChangePopup);
  Keep(m_OpenToolTip);
  Keep(m_iconPopup);
  Keep(m_UILobbyMainPopUpBook);
  Keep(m_languagePopup);
  Keep(m_UILobbyNotificationPopup);

  Keep(m_EmojiPopup);
  Keep(m_UpgradePopup);
  Keep(m_skillInfoPopup);

  Keep(m_BoxOpenPopup);

  Keep(m_EventMailCouponPopup);
  Keep(m_UIRewardADPopup);
  Keep(m_AttendanceCheckPopup);

  Keep(m_MapInfoPopup);
}

void UILobbySubPopUp::Init() {
  // Marked before the work. A second call must not get past this, or it would close popups that
  // have been opened since.
  if (std::exchange(m_initialized, true)) return;
  // An accessor may have done this search already. The hiding below still happens, because it has
  // a mark of its own.
  FindPopups();
  for (const Ref<Node>& popup : m_popupNodes) popup->SetActive(false);
}

void UILobbySubPopUp::OnClickOptionButton() {
  OptionPopup().GetNode().SetActive(true);
  OptionPopup().Setup();
}

void UILobbySubPopUp::OpenIconPopup() { IconPopup().ShowPopup(); }

void UILobbySubPopUp::OpenSkillInfoPopup() { SkillInfoPopup().GetNode().SetActive(true); }

}  // namespace skewer
