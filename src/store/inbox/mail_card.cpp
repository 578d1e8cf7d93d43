#include "store/inbox/mail_card.h"

#include "framework/game_manager.h"
#include "framework/text_format.h"
#include "framework/time_manager.h"
#include "framework/utils_class.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/backend.h"
#include "player/user_manager.h"
#include "services/backend/back_end_manager.h"
#include "services/backend/back_end_ranking.h"
#include "services/backend/back_end_social.h"
#include "store/goods_reward.h"
#include "store/inbox/event_mail_coupon_popup.h"
#include "store/inbox/mail_popup.h"

namespace skewer {

void UIMailCard::Setup(const PostData* post) {
  m_postData = post ? std::optional(*post) : std::nullopt;
  m_getButton->SetInteractable(post != nullptr);
  GetNode().SetActive(post != nullptr);
  if (!post) return;
  m_itemTR->SetActive(ShowGoodsIcon(*m_iconImage, post->ItemID));
  m_descText->text = UtilsClass::DoubleToString(post->ItemCount);
  m_titleText->text = post->Title;
  ShowTimeLeft();
}

void UIMailCard::OnFrame() {
  if (m_postData) ShowTimeLeft();
}

void UIMailCard::ShowTimeLeft() {
  m_timeTR->SetActive(m_postData->ExpirationDate > 0);
  m_timeText->text = FormatCountdown(m_postData->ExpirationDate - Game().TimeManager().GetTimeStamp());
}

// A second tap needs no guard here: the server grants each post's claim only once.
void UIMailCard::OnClickGetButton() {
  if (!m_postData) return;
  BackEndManager& backend = Game().BackEndManager();
  const Completion<> pay(&backend, [post = *m_postData] { HandleReceivePostItem(post); });
  const Completion<const std::string&> failed(&backend, &TellClaimFailed);
  switch (m_postData->PostType) {
    case PT_ADMIN:
      return backend.BackEndSocial->ReceiveAdminPostItem(m_postData->InDate, pay, failed);
    case PT_USER:
      return backend.BackEndSocial->ReceiveUserPostItem(m_postData->InDate, pay, failed);
    case PT_RANK_REWARD:
      return backend.BackEndRank->ReceiveRankReward(m_postData->InDate, pay, failed);
    case PT_NONE:
      return;
  }
}

// The server kept nothing of the claim, so the post stays in the list, to be claimed again.
void UIMailCard::TellClaimFailed(const std::string& error) {
  if (error == backend_error::kServerFault) Game().UserManager().TellUnsaved(SaveProblem::ServerFault);
  if (Game().UILobbyPanel()) LobbyPopups().EventMailCouponPopup().MailPopup->SetupMails();
}

// The server left a receipt of the post's goods with its claim, and settling it pays them.
void UIMailCard::HandleReceivePostItem(const PostData&) {
  PayClaimedGoods("ui_noti_mail", [](bool) {
    if (Game().UILobbyPanel()) LobbyPopups().EventMailCouponPopup().MailPopup->Setup();
  });
}

}  // namespace skewer
