/*
 * Looks texts up in the localisation table by key and language, and refreshes the registered
 * labels and images when the language changes. The lookups are static and read the stored
 * preference afresh on each call, so a new choice counts as soon as it is stored. The instance
 * adds the lists of labels and images and the event raised after they have been refilled.
 */
#include "framework/language/language_manager.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/text_format.h"
#include "platform/application.h"
#include "platform/faults.h"
#include "platform/preferences.h"
#include "ui/common/language_image.h"
#include "ui/common/language_text.h"

namespace skewer {
namespace {

constexpr char kLanguagePreference[] = "Language";
constexpr std::size_t kMostArguments = 8;

// The manager outlives every scene, so a list sheds its dead entries before it would grow.
template <typename T>
void Enlist(std::vector<Ref<T>>& list, T& entry) {
  // A destroyed entry equals an empty Ref. With size and capacity both 8 and three entries dead,
  // the sweep leaves five, and the new one becomes the sixth without a reallocation.
  if (list.size() == list.capacity()) std::erase(list, Ref<T>());
  list.emplace_back(entry);
}

}  // namespace

std::string LocalizeWith(std::string_view key, const std::vector<std::string>& arguments) {
  return LanguageManager::GetLocalizeText(key, arguments);
}

GAME_LANGUEGE LanguageManager::PreferredLanguage() {
  return static_cast<GAME_LANGUEGE>(Preferences::GetInt(kLanguagePreference, Application::SystemLanguageCode()));
}

const LocalizeData* LanguageManager::FindTextRow(std::string_view textKey) {
  if (textKey.empty()) return nullptr;
  const auto& rows = Game().DataManager().serializableLocalizeData.LocalizeDatas;
  const LocalizeData* row = FindRow(rows, &LocalizeData::key, textKey);
  if (!row) ReportFault(fmt::format("Localized Data Is Null Key : {}", textKey));
  return row;
}

std::optional<LanguageManager::Translation> LanguageManager::Find(std::string_view textKey) {
  const LocalizeData* row = FindTextRow(textKey);
  if (!row) return std::nullopt;
  switch (PreferredLanguage()) {
    case KOR:
      // The Translation only views the row's text, so it must not be kept beyond the life of the
      // table's rows.
      return Translation{row->text_kor, !row->font_kor.empty()};
    case JAP:
      return Translation{row->text_jpn, !row->font_jpn.empty()};
    case RUSSIA:
      return Translation{row->text_rus, !row->font_rus.empty()};
    default:
      return Translation{row->text_eng, !row->font_eng.empty()};
  }
}

std::string LanguageManager::GetLocalizeText(std::string_view textKey, const std::vector<std::string>& param) {
  const std::string_view text = Find(textKey).value_or(Translation{}).text;
  // Without arguments the text skips FormatPlaceholders, so braces in it stay as they are. A key
  // without a row ends as an empty string.
  return param.empty() || param.size() > kMostArguments ? std::string(text) : FormatPlaceholders(text, param);
}

void LanguageManager::ChangeLanguage(GAME_LANGUEGE gameLanguage) {
  Preferences::SetInt(kLanguagePreference, gameLanguage);
  ChangeLanguage();
}

void LanguageManager::ChangeLanguage() {
  // Has to come first, because both loops dereference each entry they meet.
  Release();
  for (const Ref<UILanguageText>& label : UILanguages) label->SetupText(label->m_Textkey, label->param);
  for (const Ref<UILanguageImage>& image : UIImages) image->SetUpImage();
  onLanguageChanged.Raise();
}

void LanguageManager::Release() {
  std::erase(UILanguages, Ref<UILanguageText>());
  std::erase(UIImages, Ref<UILanguageImage>());
}

void LanguageManager::Register(UILanguageText& label) { Enlist(UILanguages, label); }

void LanguageManager::Register(UILanguageImage& image) { Enlist(UIImages, image); }

}  // namespace skewer
