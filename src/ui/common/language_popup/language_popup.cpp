/*
 * Turns the player's choice of a toggle into a change of the game's language. A toggle is known by
 * its position below the content node, and that position picks the language. The back key entry
 * lasts as long as the popup is enabled, and it closes the popup the same way as the close button.
 */
#include "ui/common/language_popup/language_popup.h"

#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/language/language_manager.h"
#include "platform/ui/button.h"

namespace skewer {
namespace {

constexpr char kBackKeyEntry[] = "SettingLanguagePopup";
constexpr int kBackKeyDepth = 3;

// Indexed by toggle position, so the order must match the one in which BuildLanguagePopup adds the
// choices.
constexpr GAME_LANGUEGE kToggleLanguages[] = {KOR, ENG, JAP, RUSSIA};

}  // namespace

void UILanguagePopup::OnCreate() {
  m_languageToggles = m_contentTR->FindAllBelow<ui::Toggle>();
  for (int i = 0; i < std::ssize(m_languageToggles); ++i) {
    m_languageToggles[i]->onValueChanged.Subscribe(this, [this, i](bool isOn) { OnClickLanguageToggle(isOn, i); });
  }
  m_closeButton->onClick.Subscribe(this, &UILanguagePopup::OnClickCloseButton);
}

void UILanguagePopup::OnEnable() {
  Game().InputManager().AddCallBack(kBackKeyEntry, {this, [this] { OnClickCloseButton(); }}, kBackKeyDepth);
}

void UILanguagePopup::OnDisable() { Game().InputManager().RemoveCallBack(kBackKeyEntry); }

void UILanguagePopup::Setup() {
  // Japanese, for example, is found at position 2 and turns on the third toggle. A language
  // outside the list leaves the toggles as they are.
  const auto current = std::ranges::find(kToggleLanguages, LanguageManager::PreferredLanguage());
  if (current != std::end(kToggleLanguages)) m_languageToggles.at(current - kToggleLanguages)->SetOn(true);
}

void UILanguagePopup::OnClickLanguageToggle(bool isOn, int toggleIdx) {
  // Only the toggle that goes on counts; the one it replaces goes off and must not choose its
  // language.
  if (!isOn) return;
  if (toggleIdx >= 0 && toggleIdx < std::ssize(kToggleLanguages)) {
    LanguageManager::Instance()->ChangeLanguage(kToggleLanguages[toggleIdx]);
  }
  Game().ChangeLanguege(LanguageManager::PreferredLanguage());
}

void UILanguagePopup::OnClickCloseButton() { GetNode().SetActive(false); }

}  // namespace skewer
