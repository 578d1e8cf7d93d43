#pragma once

#include <vector>

#include "base/math.h"
#include "data/game_types.h"
#include "platform/scene/component.h"

namespace skewer {

class LangaugeOptionUI;

// One language of the older panel: a button with a label below it.
class LanguageBtn final : public Component {
 public:
  void InitLangagueBtn(LangaugeOptionUI& dest);
  void OnClickBtn();
  void SelectLanguege() { Tint(m_ChoiceColor); }
  void UnSelectLanguege() { Tint(m_UnChoiceColor); }
  GAME_LANGUEGE Languege() const { return m_Languege; }

  GAME_LANGUEGE m_Languege = KOR;
  Color m_UnChoiceColor = Color::White().WithAlpha(0.5f);
  Color m_ChoiceColor = Color::White();

 private:
  void Tint(Color color);

  Ref<LangaugeOptionUI> m_LangaugeOptionUI;
};

// The older language panel, with a button "Return" and its LanguageBtns below "Btns". It changes the GameManager's
// language only, and stores nothing.
class LangaugeOptionUI final : public Component {
 public:
  void InitLangagueOptionUI();
  void OnClickBtn(GAME_LANGUEGE eType);
  Ref<LanguageBtn> FindBtn(GAME_LANGUEGE eType) const;
  void ReturnOption();

 private:
  GAME_LANGUEGE m_GameLangague = KOR;
  std::vector<Ref<LanguageBtn>> m_Btns;
};

}  // namespace skewer
