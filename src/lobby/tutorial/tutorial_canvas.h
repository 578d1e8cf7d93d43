#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Button;
class InputField;
}  // namespace ui

// Walks a new player through the pages below "Panel/Steps", a tap for each, once per account.
class TutorialCanvas final : public Component {
 public:
  // Taps reveal the children of its "Matchs" and then turn those of its "BubbleTops"; its fourth child comes with the
  // second bubble.
  static constexpr int kMatchStep = 5;
  // Only an accepted nickname leaves it. Its second child says that one was refused.
  static constexpr int kNicknameStep = 7;

  void StartTutorial();
  // One tap's worth of progress.
  void NextStep();
  void EndTutorial();
  int CurrentStep() const { return m_iCurTutorialIndex; }

  void OnClickTouch() { NextStep(); }
  void NickNameInit();
  void OnValueChanged();
  bool CheckCorrectNickname() const;
  void OnClickOKBtn();

  // Covers the pages. It is hidden while the nickname is being entered.
  Ref<ui::Button> m_TouchScreen;
  Ref<ui::InputField> m_NickNameInput;
  Ref<ui::Button> m_OkBtn;

 protected:
  void OnStart() override;

 private:
  void StepMatchPage(const Node& page);
  void StepNicknamePage(const Node& page);
  void OnNicknameAnswer(bool accepted);

  std::vector<Ref<Node>> m_StepList;
  int m_iCurTutorialIndex = -1;
  // Taps stay on the current page.
  bool m_bCantIncreaseIndex = false;

  bool m_IngMatchTutorial = false;
  int m_iCurMatchTutorialIdx = -1;
  int m_iCurMatchTutorialBubbleIdx = -1;

  bool m_IngNickNameChangeTutorial = false;
  std::string m_NickName;
  bool isInit = false;
};

}  // namespace skewer
