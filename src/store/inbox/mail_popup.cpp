/*
 * Fills the mail tab with one card for each held post, and lights the lobby button's red dot while
 * there is one. Setup asks for the posts, the answer does no more than set a flag, and the next
 * OnFrame draws the list. The tab and the button both read the backend's lists through HeldPosts,
 * so they agree on what is waiting.
 */
#include "store/inbox/mail_popup.h"

#include "framework/game_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "player/user_manager.h"
#include "services/backend/back_end_manager.h"
#include "services/backend/back_end_ranking.h"
#include "services/backend/back_end_social.h"
#include "store/inbox/event_mail_coupon_popup.h"
#include "store/inbox/mail_card.h"

namespace skewer {
namespace {

// In the order of the list. They last until the next answer of the mail or ranking service.
std::vector<const PostData*> HeldPosts() {
  std::vector<const PostData*> posts;
  if (!Game().m_bIsUseBackendData) return posts;
  const BackEndManager& backend = Game().BackEndManager();
  for (const auto* list : {&backend.BackEndSocial->AdminPostDataList, &backend.BackEndSocial->UserPostDataList,
                           &backend.BackEndRank->RankRewardDataList}) {
    for (const PostData& post : *list) posts.push_back(&post);
  }
  return posts;
}

}  // namespace

void MailPopup::Setup() {
  // Drops an answer that has arrived but is not drawn yet, so the list waits for the new request.
  m_bFinishedGetPostList = false;
  ShowList(false);
  if (!Game().m_bIsUseBackendData) return;
  Game().BackEndManager().BackEndSocial->GetPostList({this, [this] { m_bFinishedGetPostList = true; }});
}

void MailPopup::OnFrame() {
  // Reading the flag also lowers it, so one answer draws the list once.
  if (std::exchange(m_bFinishedGetPostList, false)) SetupMails();
}

void MailPopup::CreateMailCard() {
  // Cards are added here but not removed: with five cards and three posts none is made, and
  // SetupMails hides the last two.
  const auto needed = std::ssize(HeldPosts());
  while (m_mailListContentTR->ChildCount() < needed) Instantiate(m_mailCardPref, *m_mailListContentTR);
}

void MailPopup::SetupMails() {
  CreateMailCard();
  const auto posts = HeldPosts();
  // Runs over the cards, not the posts, so that the cards left over get null.
  for (int i = 0; i < m_mailListContentTR->ChildCount(); ++i) {
    m_mailListContentTR->Child(i).Get<UIMailCard>().Setup(i < std::ssize(posts) ? posts[i] : nullptr);
  }
  ShowList(!posts.empty());
}

void MailPopup::ShowList(bool shown) {
  m_mailListTR->SetActive(shown);
  m_emptyMailTR->SetActive(!shown);
}

void UIMailButton::Init() {
  if (!m_button) m_button = GetNode().Get<ui::Button>();
  if (!redDotImage) redDotImage = GetNode().Child("reddot").Get<ui::Image>();
  m_button->onClick.Subscribe(
      this, [] { LobbyPopups().EventMailCouponPopup().OpenPopup(UIEventMailCouponPopup::kMailTab, {}); });
}

void UIMailButton::CheckMail() {
  // Until the player's data is loaded the dot stays as it was.
  if (Game().UserManager().m_bIsLoadBackEndData) redDotImage->GetNode().SetActive(!HeldPosts().empty());
}

}  // namespace skewer
