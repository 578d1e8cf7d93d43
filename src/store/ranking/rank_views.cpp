/*
 * Draws one ranking entry as a card or a podium figure. Setup hides the view and asks for the
 * owner's public profile, the reply only raises a flag, and the next OnFrame draws and reports to
 * the caller. A new Setup cancels whatever the previous one had left open.
 */
#include "store/ranking/rank_views.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "framework/utils_class.h"
#include "player/storage/back_end_game_infomation.h"
#include "player/user_manager.h"
#include "services/backend/back_end_manager.h"

namespace skewer {

void RankEntryView::Setup(const BackEndRankDetailData* entry, Completion<> finishedAction) {
  m_contentTR->SetActive(false);
  m_read = std::make_unique<Scope>();
  m_finishedAction = std::move(finishedAction);
  // A profile may have arrived without being drawn yet; clearing the flag keeps that old entry
  // from appearing.
  m_bStartSetup = false;
  if (!entry) return;

  m_backEndRankDetailData = *entry;
  m_userInfoData.Init();
  m_userInfoData.inDate = entry->GamerinDate;
  // Set before the read, so that a failed one still leaves a name to draw.
  m_userInfoData.nickname = entry->NickName;
  // Without an owner id there is no profile to ask for, so the entry is drawn in the next frame.
  if (entry->GamerinDate.empty()) {
    m_bStartSetup = true;
    return;
  }
  Game().BackEndManager().BackEndGameInfo->GetPublicDataByGamerIndate(
      m_userInfoData, {m_read.get(), [this](bool) { m_bStartSetup = true; }});
}

void RankEntryView::OnFrame() {
  if (!std::exchange(m_bStartSetup, false)) return;
  Draw();
  std::exchange(m_finishedAction, {})();
}

void UIRankCard::SetupCard() {
  const ItemDataBase* icon = Game().DataManager().GetItemData(m_userInfoData.iconID);
  m_iconImage->sprite = icon ? IconSprite(icon->icon_name) : nullptr;
  m_nickNameText->text = UtilsClass::ShownNickname(m_userInfoData.nickname);
  m_rankText->text = m_backEndRankDetailData.Rank;
  m_scoreText->text = m_backEndRankDetailData.Score;
  m_pinImage->GetNode().SetActive(m_userInfoData.nickname == Game().UserManager().m_UserInfoData.nickname);
  m_contentTR->SetActive(true);
}

void UIRankCharacter::SetupCharacter() {
  const ItemDataBase* food = Game().DataManager().GetItemData(IT_FOOD, m_userInfoData.iconID);
  // The figure stays hidden if the icon is no food item, but OnFrame still reports it as finished,
  // so the list does not wait for it.
  if (!food) return;
  m_CharacterImage->sprite = m_UserIconImage->sprite = IconSprite(food->icon_name);
  m_nicknameText->text = UtilsClass::ShownNickname(m_userInfoData.nickname);
  m_contentTR->SetActive(true);
}

}  // namespace skewer
