/*
 * Runs the screen of a prize draw: a pulsing invitation, then the prize with turning backgrounds,
 * a glow and a white flash. DrawingInit finds the nodes by their place among the children, so it
 * must run before the methods that show or hide a part. ShowMotion and ShowReword set m_bIsMotion,
 * by which OnFrame picks what to animate. GetPercent stores its result, because the second chance
 * builds on the first draw.
 */
#include "match/dormant/drawing_ui.h"

#include "framework/game_manager.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "ui/common/per_language.h"

namespace skewer {
namespace {

constexpr float kWhiteOutSeconds = 1.5f;
constexpr int kFullLuck = 100;

// One frame of an alpha that swings between two bounds.
void Pulse(ui::Image& image, bool& rising, float speed, float least, float most) {
  float& alpha = image.color.a;
  alpha += (rising ? speed : -speed) * Time::Delta();
  // The direction is set rather than flipped, so an alpha that is still past a bound on the next
  // frame keeps heading back.
  if (alpha < least) rising = true;
  if (alpha > most) rising = false;
}

}  // namespace

void DrawingUI::DrawingInit() {
  m_MotionParent = GetNode().Child(0);
  m_MotionParent->Get<ui::Button>().onClick.Subscribe(this, &DrawingUI::OnClickShowMotion);
  m_ClickImage = m_MotionParent->Child(0).Get<ui::Image>();
  m_ClickTexture = m_MotionParent->FindBelow<LangaugeUI>(Search::All);

  m_Reword = GetNode().Child(1);
  m_Reword->Child("PlayButton").Get<ui::Button>().onClick.Subscribe(this, &DrawingUI::OnClickReturnInventory);
  m_RechanceBtn = m_Reword->Child("ReReward").Get<ui::Button>();
  m_RechanceBtn->onClick.Subscribe(this, &DrawingUI::OnClickRechance);
  BG1TR = m_Reword->Child(0);
  BG2TR = m_Reword->Child(1);
  m_GlowEffectImage = m_Reword->Child(5).Child("Effect").Get<ui::Image>();

  m_WhiteOutImage = GetNode().Child(2).Get<ui::Image>();
  m_WhiteOutImage->GetNode().SetActive(false);
  m_bIsMotion = false;
  SetLanguage(Game().LANGUEGE());
}

void DrawingUI::SetLanguage(GAME_LANGUEGE eType) {
  for (const auto& label :
       {m_ClickTexture, m_OtherTitleTexture, m_FoodNewItemTitle, m_FoodDuplicateItemTitle, m_PlayText}) {
    if (label) label->SetLanguage(eType);
  }
}

int DrawingUI::GetPercent() {
  const int percent =
      m_bWasShownFirstAds ? Random::Range(0, m_iSecondDrawingPercentMax) : Random::Range(0, m_iFirstDrawingPercentMax);
  int total = percent;
  if (m_bWasShownFirstAds) {
    total += m_iCurrentDrawingPercent;
    // With a first maximum of 60 and a first draw of 40, a roll of 30 gives 70. A roll of 10 would
    // give 50, below that maximum, so it counts from 60 and gives 70 as well.
    if (total < m_iFirstDrawingPercentMax) total = percent + m_iFirstDrawingPercentMax;
  }
  return m_iCurrentDrawingPercent = std::min(total, kFullLuck);
}

void DrawingUI::OnFrame() {
  // Frames can come before DrawingInit has found the nodes.
  if (!m_Reword) return;
  if (m_bIsMotion) return Pulse(*m_ClickImage, TextAlphaIsUP, TextAlphaSpeed, TextAlphaMin, AlphaMax);
  BG1TR->Rotate(BG1RotationSpeed * Time::Delta());
  BG2TR->Rotate(-BG2RotationSpeed * Time::Delta());
  Pulse(*m_GlowEffectImage, AlphaIsUP, AlphaSpeed, AlphaMin, AlphaMax);
}

void DrawingUI::ShowMotion() {
  m_bIsMotion = true;
  m_MotionParent->SetActive(true);
  HideReword();
}

void DrawingUI::HideMotion() { m_MotionParent->SetActive(false); }

void DrawingUI::ShowReword() {
  m_bIsMotion = false;
  m_Reword->SetActive(true);
  m_RechanceBtn->GetNode().SetActive(!m_bWasShownFirstAds);
  RestartRoutine(StartWhiteOut(), "StartWhiteOut");
}

void DrawingUI::HideReword() { m_Reword->SetActive(false); }

Routine DrawingUI::StartWhiteOut() {
  m_WhiteOutImage->GetNode().SetActive(true);
  m_WhiteOutImage->color = Color::White();
  for (float seconds = 0; seconds < kWhiteOutSeconds; seconds += Time::Delta()) {
    // By default the white holds for 1 second and then loses about 0.4 of its alpha by 1.5
    // seconds, when hiding the node ends the flash.
    if (seconds > m_fWhiteOutDelay) m_WhiteOutImage->color.a -= m_fWhiteOutSpeed * Time::Delta();
    co_await NextFrame();
  }
  m_WhiteOutImage->GetNode().SetActive(false);
}

}  // namespace skewer
