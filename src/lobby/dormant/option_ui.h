#pragma once

#include <string>

#include "base/math.h"
#include "platform/scene/component.h"

// The older option panels.
namespace skewer {

class LangaugeOptionUI;

// Its first three children are buttons with a label, for vibration, effects and music.
class SoundOptionUI final : public Component {
 public:
  void InitSoundOptionUI();
  void OnClickVibration();
  void OnClickSoundEffect();
  void OnClickBGM();

  Color m_OnImageColor = Color::White();
  Color m_OffImageColor = Color::Hex(0x808080);
  Color m_OnTextColor = Color::White();
  Color m_OffTextColor = Color::Hex(0x808080);

 private:
  void ShowSwitches();

  std::string m_captions[3];
};

// With the buttons "Return", "High" and "Low". The choice only recolours the last two's labels.
class GraphicOptionUI final : public Component {
 public:
  void InitGraphicOptionUI();
  void OnClickHigh() { Choose(true); }
  void OnClickLow() { Choose(false); }
  void ReturnOption();

  Color m_ChoiceColor = Color::White();
  Color m_UnChoiceColor = Color::Hex(0x808080);

 private:
  void Choose(bool high);
};

// Holds the three panels. Its second child is the button that shows and hides the language panel.
class OptionUI final : public Component {
 public:
  void OptionInit();
  void OnClickLanguage();

 private:
  Ref<LangaugeOptionUI> m_languagePanel;
};

}  // namespace skewer
