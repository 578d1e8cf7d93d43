/*
 * Looks a key up in the localisation table and writes the result, with its placeholders filled,
 * into the label. Key and arguments are kept, so that the same text can be built again later.
 */
#include "ui/common/language_text.h"

#include "framework/language/language_manager.h"
#include "framework/resources_manager.h"
#include "framework/text_format.h"
#include "platform/ui/label.h"

namespace skewer {
namespace {

constexpr std::size_t kMostArguments = 10;

}  // namespace

// The parameters are copies, so OnEnable and OnStart can pass the members themselves.
void UILanguageText::SetupText(std::string textKey, std::vector<std::string> arguments) {
  m_Textkey = std::move(textKey);
  param = std::move(arguments);
  // The call writes the raw translation into the label, and the placeholders are then filled in
  // place, so a repeat never starts from text that is already filled.
  if (!SetupText() || param.empty()) return;
  std::string& text = GetNode().Get<ui::Label>().text;
  text = param.size() > kMostArguments ? "" : FormatPlaceholders(text, param);
}

bool UILanguageText::SetupText() {
  const auto translation = LanguageManager::Find(m_Textkey);
  if (!translation) return false;
  ui::Label& label = GetNode().Get<ui::Label>();
  label.text = translation->text;
  if (translation->usesBuiltInFont) label.style.font = *ResourcesManager::Instance()->GetFont(E_ARIAL);
  return true;
}

void UILanguageText::OnStart() {
  LanguageManager::Instance()->Register(*this);
  SetupText(m_Textkey, param);
}

}  // namespace skewer
