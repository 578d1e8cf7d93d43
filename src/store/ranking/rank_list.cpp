/*
 * Fills the ranking screen through a chain of backend requests: the list of boards, the top
 * entries of the chosen one, then the entries around the player. Setup clears everything and
 * starts the chain, and each reply starts the next step. HandOut passes the entries to views that
 * load and draw on their own, and three flags record which part is done. OnFrame waits for all
 * three flags and then runs the caller's action. A failed request leads to GiveUp, which shows a
 * note and closes the parts that will get no data.
 */
#include "store/ranking/rank_list.h"

#include "data/find_row.h"
#include "framework/game_manager.h"
#include "services/backend/back_end_manager.h"
#include "store/ranking/rank_views.h"
#include "ui/common/language_text.h"

namespace skewer {
namespace {

BackEndRanking& Rankings() { return *Game().BackEndManager().BackEndRank; }

}  // namespace

void UIRankList::Setup(const std::string& column, Completion<> finishedAction) {
  // Replacing the scope drops the replies of an earlier Setup, so an old board cannot be drawn
  // over the new one.
  m_run = std::make_unique<Scope>();
  m_finishedAciton = std::move(finishedAction);
  m_bIsSetupTopRank = m_bIsSetupETCRank = m_bIsSetupRankCharacter = false;
  m_curRankListData.reset();
  m_topRankDetailData.clear();
  m_etcRankDetailData.clear();
  for (const auto& view : m_contentTR->FindAllBelow<RankEntryView>(Search::All)) view->Setup(nullptr, {});
  m_noteTR->SetActive(false);
  m_contentTR->SetActive(true);

  if (!Game().m_bIsUseBackendData) return GiveUp("ui_needs_server");
  if (!Rankings().BackEndRankList.empty()) return ChooseBoard(column);
  // The column is captured by value because the caller's string may be gone when the reply comes.
  Rankings().SetupRTRankList(InThisRun([this, column] { ChooseBoard(column); }), GiveUpOnFailure());
}

void UIRankList::ChooseBoard(const std::string& column) {
  const BackEndRankListData* board = FindRow(Rankings().BackEndRankList, &BackEndRankListData::Column, column);
  if (!board) return GiveUp("ui_rank_failed");
  m_curRankListData = *board;
  GetTopRankDatas();
}

void UIRankList::GetTopRankDatas() {
  if (!m_curRankListData) return;
  const auto show = [this] {
    // Copied before the next request, because the reply of GetMyRTRank is read from the same
    // BackEndRankDetailList.
    m_topRankDetailData = Rankings().BackEndRankDetailList;
    GetETCRankDatas();
    SetupTopRank();
    SetupRankCharacters();
  };
  Rankings().GetRTRankByUuid(m_curRankListData->UUID, kTopCount, 0, InThisRun(show), GiveUpOnFailure());
}

void UIRankList::GetETCRankDatas() {
  if (!m_curRankListData) return;
  const auto show = [this] {
    m_etcRankDetailData = Rankings().BackEndRankDetailList;
    // Taken before the podium names are removed. If the reply holds three entries and all are in
    // the top three, the list ends up empty but ranked stays true, so the note says podium and not
    // unranked.
    const bool ranked = !m_etcRankDetailData.empty();
    std::erase_if(m_etcRankDetailData, [this](const BackEndRankDetailData& entry) {
      return FindRow(m_topRankDetailData, &BackEndRankDetailData::NickName, entry.NickName) != nullptr;
    });
    SetupETCRank();
    if (!m_etcRankDetailData.empty()) return;
    ShowNote(ranked ? "ui_rank_on_podium" : m_topRankDetailData.empty() ? "ui_rank_empty" : "ui_rank_unranked");
  };
  Rankings().GetMyRTRank(m_curRankListData->UUID, kGap, InThisRun(show), GiveUpOnFailure());
}

void UIRankList::SetupTopRank() { HandOut(*m_topRankListTR, m_topRankDetailData, m_bIsSetupTopRank); }
void UIRankList::SetupETCRank() { HandOut(*m_etcRankListTR, m_etcRankDetailData, m_bIsSetupETCRank); }
void UIRankList::SetupRankCharacters() { HandOut(*m_rankCharacterTR, m_topRankDetailData, m_bIsSetupRankCharacter); }

// Profiles arrive in the order they were asked for, so a part is finished when its last entry is.
void UIRankList::HandOut(const Node& views, const Entries& entries, bool& finished) {
  const int shown = std::min<int>(views.ChildCount(), std::ssize(entries));
  // With nothing to show no view would report back, so the part counts as finished at once. With 9
  // cards and 6 entries, cards 0 to 5 are filled, card 5 reports the end, and cards 6 to 8 are
  // emptied.
  finished = shown == 0;
  for (int i = 0; i < views.ChildCount(); ++i) {
    views.Child(i).Get<RankEntryView>().Setup(i < shown ? &entries[i] : nullptr,
                                              i == shown - 1 ? InThisRun([&finished] { finished = true; }) : nullptr);
  }
}

Completion<> UIRankList::GiveUpOnFailure() {
  return InThisRun([this] { GiveUp("ui_rank_failed"); });
}

void UIRankList::GiveUp(const char* reasonKey) {
  ShowNote(reasonKey);
  m_bIsSetupETCRank = true;
  // If the top entries have arrived, their views are being filled and set these flags themselves.
  if (m_topRankDetailData.empty()) m_bIsSetupTopRank = m_bIsSetupRankCharacter = true;
}

void UIRankList::ShowNote(const char* textKey) {
  m_noteTR->SetActive(true);
  m_noteText->SetupText(textKey);
}

void UIRankList::OnFrame() {
  if (!m_bIsSetupTopRank || !m_bIsSetupETCRank || !m_bIsSetupRankCharacter) return;
  m_bIsSetupTopRank = m_bIsSetupETCRank = m_bIsSetupRankCharacter = false;
  // The action is moved out of the member before it runs, so it may call Setup and store a new
  // one.
  std::exchange(m_finishedAciton, {})();
}

}  // namespace skewer
