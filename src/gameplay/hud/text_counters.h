/*
 * Two HUD counters, each wrapped around one label, that show "0" once they are created. Their
 * flags let the init methods run again without wiping a value already on show.
 */
#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/ui/label.h"

namespace skewer {

class InGameScore : public Component {
 public:
  Ref<ui::Label> m_ScoreText;

  void InitScoreUI();
  void SetScore(std::string _amout);

 protected:
  void OnCreate() override { InitScoreUI(); }

 private:
  bool m_bInitalized = false;
};

// The best combo of this game.
class BestComboUI : public Component {
 public:
  Ref<ui::Label> m_ComboText;

  void InitBestComboUI();
  void SetCombo(std::string _combo);

 protected:
  void OnCreate() override { InitBestComboUI(); }

 private:
  bool m_bInitalized = false;
};

}  // namespace skewer
