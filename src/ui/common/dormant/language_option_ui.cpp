/*
 * Lets the player pick a language from a row of buttons. The panel gathers and binds them and
 * highlights the current one; a click passes the button's language up to the panel, which moves
 * the highlight and then changes the game's language.
 */
#include "ui/common/dormant/language_option_ui.h"

#include "framework/game_manager.h"
#include "platform/ui/label.h"
#include "ui/common/dormant/bind_with_click.h"

namespace skewer {

void LanguageBtn::InitLangagueBtn(LangaugeOptionUI& dest) {
  m_LangaugeOptionUI = dest;
  BindWithClick(GetNode(), this, &LanguageBtn::OnClickBtn);
  UnSelectLanguege();
}

void LanguageBtn::OnClickBtn() { m_LangaugeOptionUI->OnClickBtn(m_Languege); }

void LanguageBtn::Tint(Color color) { GetNode().FindBelow<ui::Label>()->style.color = color; }

// Can be called again: each binding replaces the last, and the buttons are gathered anew.
void LangaugeOptionUI::InitLangagueOptionUI() {
  m_GameLangague = Game().LANGUEGE();
  BindWithClick(GetNode().Child("Return"), this, &LangaugeOptionUI::ReturnOption);
  m_Btns = GetNode().Child("Btns").FindAllBelow<LanguageBtn>();
  for (const auto& button : m_Btns) button->InitLangagueBtn(*this);
  // No button is highlighted when none has the current language.
  if (const auto current = FindBtn(m_GameLangague)) current->SelectLanguege();
}

void LangaugeOptionUI::OnClickBtn(GAME_LANGUEGE eType) {
  m_GameLangague = eType;
  const auto chosen = FindBtn(eType);
  // Stops before the highlight is touched, both for the language already in use and for one
  // without a button.
  if (eType == Game().LANGUEGE() || !chosen) return;
  for (const auto& button : m_Btns) button->UnSelectLanguege();
  chosen->SelectLanguege();
  Game().ChangeLanguege(eType);
}

Ref<LanguageBtn> LangaugeOptionUI::FindBtn(GAME_LANGUEGE eType) const {
  for (const auto& button : m_Btns) {
    if (button->Languege() == eType) return button;
  }
  return nullptr;
}

void LangaugeOptionUI::ReturnOption() { GetNode().SetActive(false); }

}  // namespace skewer
