#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/ui/label.h"

namespace skewer {

// Shows a score in the first label at or below its node.
class UIInGameScore : public Component {
 public:
  void InitScore();
  void SetScore(std::string _score);

 protected:
  void OnCreate() override { InitScore(); }

 private:
  Ref<ui::Label> m_ScoreText;
};

// Shows a combo in the label "CurrentCombo/Combo".
class UIInGameCombo : public Component {
 public:
  void InitCombo();
  void SetScore(std::string _score);

 protected:
  void OnCreate() override { InitCombo(); }

 private:
  Ref<ui::Label> m_ComboText;
};

}  // namespace skewer
