/*
 * Shows the outcome of a finished match once and then hands over to the personal result. SetUp has
 * the match manager make its award, and from WinIdx it picks the title, colours, sound and
 * spotlight before filling both cards. The confirm button and the back key both end in
 * OnClickComfirm, which hides the panel and tells the canvas. The flag m_bInitalized guards the
 * whole sequence against a second run.
 */
#include "match/result/match_result_panel.h"

#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text_format.h"
#include "gameplay/in_game_manager.h"
#include "match/network/versa_network_manager.h"
#include "match/result/game_records.h"
#include "match/result/result_canvas.h"
#include "match/result/result_player_card.h"
#include "match/scoring/in_game_match_manager.h"
#include "platform/ui.h"

namespace skewer {
namespace {

// The same key adds and removes the back key's callback, so the two calls must agree on it.
constexpr char kBackEntry[] = "MatchResultPanel";

// Indexes into m_ResultTitles, in the order in which the layout fills it.
enum Title { kWinTitle, kLoseTitle, kDrawTitle };

void ShowPlayer(UIResultPlayerCard& card, PlayerInGameData* record, const std::vector<int>& caughtFoods, bool won) {
  // Without a record the card stays as it was built.
  if (!record) return;
  // The foods go into the record first, because the record is all that the card is given.
  record->matchfoodsList = caughtFoods;
  card.SetUp(record);
  if (won) card.SetWinCard();
}

}  // namespace

void UIMatchResultPanel::OnStart() {
  // A SetUp that ran before the start has already shown the panel, and hiding it here would undo
  // that.
  if (!m_bInitalized) GetNode().SetActive(false);
}

void UIMatchResultPanel::InitPanel() {
  // SetUp reads this flag as the sign that it has run, so calling InitPanel alone beforehand would
  // keep the panel from ever showing.
  if (std::exchange(m_bInitalized, true)) return;
  for (const Ref<Node>& title : m_ResultTitles) title->SetActive(false);
  m_ComfirmBtn->onClick.Subscribe(this, &UIMatchResultPanel::OnClickComfirm);
}

void UIMatchResultPanel::SetUp() {
  if (!InMatch() || m_bInitalized) return;
  InitPanel();
  GetNode().SetActive(true);
  Game().InputManager().AddCallBack(kBackEntry, {this, [this] { OnClickComfirm(); }}, 2);

  InGameMatchManager& match = InGameManager::Instance()->InGameMatchManager();
  // Must come before WinIdx is read, here and later in UIReslutPanel::SettleMatch.
  match.MatchAward();
  ShowOutcome(match.WinIdx);
  const bool byCatches = Game().GAME_MODE == GM_MATCH_AGILITY;
  m_standingText->text = FormatScore(byCatches ? match.m_iMyCatchCount : match.m_iMyScore) + " : " +
                         FormatScore(byCatches ? match.m_iEnermyCatchCount : match.m_iEnermyScore);
  const bool rivalLost = Versa().HasOpponentBeenLost();
  m_rivalLostNote->SetActive(rivalLost);
  // The count gains one at every tenth catch, so it is more than the foods that the result's skewer holds. A forfeit's
  // note takes its place.
  m_standingNote->GetNode().SetActive(byCatches && !rivalLost);

  // A draw is neither kWin nor kLoss, so then no card is marked as the winner's.
  ShowPlayer(*m_PlayerCard, Versa().m_MyPlayerInGameData.get(), match.m_MyCatcedFoods, match.WinIdx == results::kWin);
  ShowPlayer(*m_EnermyCard, Versa().m_EnermyPlayerInGameData.get(), match.m_EnermyCatcedFoods,
             match.WinIdx == results::kLoss);
}

// Any value other than a win or a loss counts as a draw. InitPanel has hidden the titles, so the
// one activated here stands alone.
void UIMatchResultPanel::ShowOutcome(int winIdx) {
  const auto show = [this](Title title, Color back, Color front, std::string_view sound) {
    m_ResultTitles[title]->SetActive(true);
    m_Image_BG1->color = back;
    m_Image_BG2->color = front;
    PlayEffect(sound);
  };
  if (winIdx == results::kWin) {
    show(kWinTitle, m_WinColor_BG1, m_WinColor_BG2, "Match_Win");
  } else if (winIdx == results::kLoss) {
    show(kLoseTitle, m_LoseColor_BG1, m_LoseColor_BG2, "Match_Lose");
    m_SpotlightTR->SetWorldPosition(m_LoseTR->WorldPosition());
  } else {
    show(kDrawTitle, m_DrawColor_BG1, m_DrawColor_BG2, "UI_Popup_Perfect");
    m_SpotlightTR->SetActive(false);
  }
}

void UIMatchResultPanel::OnClickComfirm() {
  // Taken off before the canvas opens the personal result, which registers a back key entry of its
  // own.
  Game().InputManager().RemoveCallBack(kBackEntry);
  GetNode().SetActive(false);
  GetNode().FindAbove<UIResultCanvas>()->OnCloseMatchPanel();
}

}  // namespace skewer
