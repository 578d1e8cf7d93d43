#pragma once

#include <vector>

#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace skewer {

inline constexpr const char* kDeveloperSceneName = "InGameScene";

// A developer's menu. Its first button starts the developer scene; any other is only highlighted.
class TestMenuButton : public Component {
 public:
  std::vector<Ref<ui::Button>> button;
  int m_targetBtnIndex = 0;

  void OnClickMenuButton(int _index);

 protected:
  void OnStart() override;
};

// The frame of a developer's result panel.
class TestResult : public Component {
 public:
  Ref<ui::Button> m_OkButton;
  Ref<ui::Label> m_MaxScoreText, m_MaxComboText, m_GrumePointText, m_GoldText, m_LevelText, m_GradeText;

  // Hooks for leaving the panel, and for filling its labels.
  void OnClickOkButton() {}
  void SetupText() {}

 protected:
  void OnStart() override { m_OkButton->onClick.Subscribe(this, &TestResult::OnClickOkButton); }
};

}  // namespace skewer
