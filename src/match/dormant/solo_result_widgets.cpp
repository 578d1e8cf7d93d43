/*
 * Shows a place, scores and an animated character on a result screen. Each widget has an init
 * method that finds its nodes and must run before it is shown. The place and the character share
 * FadeIn, run under one routine name so that hiding can stop it. The number widgets share
 * ResultDigits, which formats a value as text and turns that text into digit pictures.
 */
#include "match/dormant/solo_result_widgets.h"

#include "framework/text_format.h"
#include "gameplay/field/stage.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "platform/skeleton.h"
#include "platform/ui.h"
#include "ui/common/dormant/digit_row.h"
#include "ui/common/per_language.h"

namespace skewer {
namespace {

constexpr char kFade[] = "UpdateEffect";

using Images = std::vector<Ref<ui::Image>>;

// `length` is both how long it takes and how fast the alpha rises. The text may be empty.
Routine FadeIn(Images images, float length, Ref<ui::Label> text = {}, float textAlphaMax = 1) {
  // The images and the text are taken by value because the routine outlives the call that starts
  // it; this lambda refers to the copies in the coroutine's frame.
  const auto apply = [&](float alpha) {
    for (const auto& image : images) image->color.a = std::min(alpha, 1.0f);
    if (text) text->style.color.a = std::min(alpha, textAlphaMax);
  };
  apply(0);
  for (float seconds = 0; seconds <= length;) {
    co_await NextFrame();
    seconds += Time::Delta();
    // With a length of 1 the alpha is full after one second. With 2 it is full after half a
    // second, and the loop goes on writing the capped value until 2 seconds have passed.
    apply(seconds * length);
  }
}

}  // namespace

void RankResultUI::RankUIInit() {
  m_RankText = GetNode().FindBelow<ui::Label>(Search::All);
  m_LangaugeUIs = GetNode().FindBelow<LangaugeText>(Search::All);
  m_AllImages = GetNode().FindAllBelow<ui::Image>(Search::All);
  // The text's fade stops at this alpha, while the images go up to 1.
  m_RankTextColorMax = m_LangaugeUIs->Languege().style.color;
}

void RankResultUI::SetLanguage(GAME_LANGUEGE eType) { m_LangaugeUIs->SetLanguage(eType); }

void RankResultUI::ShowRankUI(const std::vector<int>& digits) {
  GetNode().SetActive(true);
  std::vector<const Sprite*> sprites;
  // A digit without a sprite throws here, before any image is changed.
  for (const int digit : digits) sprites.push_back(m_NumSprite.at(digit));
  ShowRightAligned(m_NumImages, sprites);
  // Without images the text is not faded either and keeps the alpha it has.
  if (m_AllImages.empty()) return;
  RestartRoutine(FadeIn(m_AllImages, m_fTotalShowLength, m_RankText, m_RankTextColorMax.a), kFade);
}

void RankResultUI::HideRankUI() {
  StopRoutine(kFade);
  GetNode().SetActive(false);
}

void ResultDigits::FindParts() {
  m_LangaugeUIs = GetNode().FindAllBelow<LangaugeUI>(Search::All);
  m_NumImage = GetNode().Child("Parent").FindAllBelow<ui::Image>(Search::All);
}

void ResultDigits::SetLanguage(GAME_LANGUEGE eType) {
  for (const auto& label : m_LangaugeUIs) label->SetLanguage(eType);
}

void ResultDigits::SetScore(std::string_view text) { ShowDigits(m_NumImage, m_Numbersprites, text); }

void ResultDigits::ShowNumber(int value, bool best) {
  GetNode().SetActive(true);
  SetScore(FormatScore(value));
  m_bShowBest = best;
  m_BestImage->GetNode().SetActive(best);
}

void ResultDigits::HideRecordUI() {
  m_bShowBest = false;
  GetNode().SetActive(false);
}

void ResultScoreUI::InitResultScoreUI() {
  FindParts();
  m_PluseTR = GetNode().Child("PlusScore");
  m_PlusText = m_PluseTR->Child(1).Get<ui::Label>();
}

void ResultScoreUI::ShowRecord(int /*value*/, int plusPercent, bool best) {
  ShowNumber(InGameManager::Instance()->LocalStage().ScoreCenter().m_iCurrentTotalScore, best);
  // At 0 the bonus is hidden and its old text stays; 15 reads "+15%".
  m_PluseTR->SetActive(plusPercent != 0);
  if (plusPercent != 0) m_PlusText->text = "+" + std::to_string(plusPercent) + "%";
}

void EffectResultUI::InitEffectResultUI() {
  m_LangaugeUI = GetNode().FindBelow<LangaugeUI>(Search::All);
  m_AllImages = GetNode().FindAllBelow<ui::Image>(Search::All);
  m_EffectSpin->onComplete.Subscribe(this, [this](const std::string& animation) {
    // The name is checked so that only the end of the drop starts the idle loop, and a completed
    // idle does not start itself again.
    if (animation == m_strDropAniClip) m_EffectSpin->SetAnimation(0, m_strIdleAniClip, true);
  });
}

void EffectResultUI::SetLanguage(GAME_LANGUEGE eType) { m_LangaugeUI->SetLanguage(eType); }

void EffectResultUI::ShowEffectResultUI() {
  GetNode().SetActive(true);
  RestartRoutine(FadeIn(m_AllImages, m_fTotalShowLength), kFade);
}

void EffectResultUI::HideEffectResultUI() {
  // Showing the widget sets no animation, so the drop is put back here for the next time.
  m_EffectSpin->SetAnimation(0, m_strDropAniClip, false);
  StopRoutine(kFade);
  GetNode().SetActive(false);
}

}  // namespace skewer
