/*
 * Runs the tutorial as a small state machine over its pages. OnStart collects them in sibling
 * order, then hides the canvas or starts at the first page. A tap goes through NextStep, which
 * turns the page unless m_bCantIncreaseIndex holds it, and passes two of the pages on to step
 * methods of their own. The answer to a nickname comes back through NextStep as well, and
 * EndTutorial saves the flag that OnStart reads.
 */
#include "lobby/tutorial/tutorial_canvas.h"

#include "framework/game_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/profile/nickname.h"
#include "match/network/versa_network_manager.h"
#include "platform/ui.h"
#include "player/user_manager.h"
#include "store/inbox/welcome.h"

namespace skewer {
namespace {

constexpr int kMatchPrizeChild = 3;
constexpr int kRefusalChild = 1;

}  // namespace

void TutorialCanvas::OnStart() {
  for (Node* page : GetNode().Child("Panel/Steps").Children()) {
    page->SetActive(false);
    m_StepList.emplace_back(page);
  }
  m_TouchScreen->onClick.Subscribe(this, &TutorialCanvas::OnClickTouch);
  Game().UserManager().m_UserInfoData.bComplateTutorial ? GetNode().SetActive(false) : StartTutorial();
}

void TutorialCanvas::StartTutorial() {
  GetNode().SetActive(true);
  for (const Ref<Node>& page : m_StepList) page->SetActive(false);
  m_iCurTutorialIndex = -1;
  m_bCantIncreaseIndex = m_IngMatchTutorial = m_IngNickNameChangeTutorial = false;
  m_TouchScreen->GetNode().SetActive(true);
  NextStep();
}

void TutorialCanvas::NextStep() {
  if (!m_bCantIncreaseIndex) {
    if (m_iCurTutorialIndex + 1 >= std::ssize(m_StepList)) return EndTutorial();
    if (m_iCurTutorialIndex >= 0) m_StepList[m_iCurTutorialIndex]->SetActive(false);
    m_StepList[++m_iCurTutorialIndex]->SetActive(true);
  }
  // Reached on a held page too, so that a tap there still moves its content on. The tap that turns
  // to one of these pages also makes the first call of its step method, which sets the page up.
  if (m_iCurTutorialIndex == kMatchStep) StepMatchPage(*m_StepList[kMatchStep]);
  if (m_iCurTutorialIndex == kNicknameStep) StepNicknamePage(*m_StepList[kNicknameStep]);
}

// With two pieces and two bubbles, the first call hides the pieces and the prize, the next two
// show one piece each, and the fourth swaps bubble 0 for bubble 1 and brings the prize.
void TutorialCanvas::StepMatchPage(const Node& page) {
  const Node& pieces = page.Child("Matchs");
  const Node& bubbles = page.Child("BubbleTops");
  if (!std::exchange(m_IngMatchTutorial, true)) {
    m_bCantIncreaseIndex = true;
    m_iCurMatchTutorialIdx = -1;
    m_iCurMatchTutorialBubbleIdx = 0;
    page.Child(kMatchPrizeChild).SetActive(false);
    for (Node* piece : pieces.Children()) piece->SetActive(false);
  } else if (m_iCurMatchTutorialIdx + 1 < pieces.ChildCount()) {
    pieces.Child(++m_iCurMatchTutorialIdx).SetActive(true);
  } else if (m_iCurMatchTutorialBubbleIdx + 1 < bubbles.ChildCount()) {
    bubbles.Child(m_iCurMatchTutorialBubbleIdx).SetActive(false);
    bubbles.Child(++m_iCurMatchTutorialBubbleIdx).SetActive(true);
    page.Child(kMatchPrizeChild).SetActive(true);
  } else {
    m_bCantIncreaseIndex = false;
  }
}

void TutorialCanvas::StepNicknamePage(const Node& page) {
  // After the arrival, a refusal and the tap that dismisses it come here in turn.
  Node& refusal = page.Child(kRefusalChild);
  // On arrival the flag is still false, so nothing counts as refused. After a refusal the flag is
  // set and the note hidden, which gives true; at the dismissing tap the note is active, which
  // gives false and reopens the field.
  const bool refused = std::exchange(m_IngNickNameChangeTutorial, true) && !refusal.IsActive();
  refusal.SetActive(refused);
  m_TouchScreen->GetNode().SetActive(refused);
  m_bCantIncreaseIndex = true;
  NickNameInit();
  refused ? m_NickNameInput->Unfocus() : m_NickNameInput->Focus();
}

void TutorialCanvas::NickNameInit() {
  // StepNicknamePage comes here on each pass, and subscribing again would send one press to
  // OnClickOKBtn several times.
  if (std::exchange(isInit, true)) return;
  m_NickNameInput->onValueChanged.Subscribe(this, [this](const std::string&) { OnValueChanged(); });
  m_NickNameInput->onSubmit.Subscribe(this, [this](const std::string&) { OnClickOKBtn(); });
  m_OkBtn->onClick.Subscribe(this, &TutorialCanvas::OnClickOKBtn);
}

void TutorialCanvas::OnValueChanged() { m_NickName = nickname::RemoveSpaces(*m_NickNameInput); }

bool TutorialCanvas::CheckCorrectNickname() const { return nickname::IsValid(m_NickName); }

void TutorialCanvas::OnClickOKBtn() {
  m_NickName = m_NickNameInput->Text();
  // A submit from the field skips the button, so the button's state also serves as the mark of a
  // request under way.
  if (!m_OkBtn->IsInteractable()) return;
  if (!CheckCorrectNickname()) return m_NickNameInput->Focus();
  m_OkBtn->SetInteractable(false);
  nickname::Change(m_NickName, {this, [this](bool accepted) { OnNicknameAnswer(accepted); }});
}

void TutorialCanvas::OnNicknameAnswer(bool accepted) {
  m_OkBtn->SetInteractable(true);
  if (accepted) {
    // The name comes from the user info, not from m_NickName, so it must be up to date there
    // before the answer arrives.
    Versa().SetVersaNickName(Game().UserManager().m_UserInfoData.nickname);
    m_TouchScreen->GetNode().SetActive(true);
    m_bCantIncreaseIndex = false;
  }
  // Accepted, the hold is off and the last page runs into EndTutorial. Refused, the hold stays and
  // StepNicknamePage shows the note.
  NextStep();
}

void TutorialCanvas::EndTutorial() {
  Game().UserManager().m_UserInfoData.bComplateTutorial = true;
  Game().UserManager().SaveUserInfo();
  GetNode().SetActive(false);
  WelcomeToLobby();
}

}  // namespace skewer
