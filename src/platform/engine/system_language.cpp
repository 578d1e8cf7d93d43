/*
 * Maps a locale name such as de_DE.UTF-8 to a SystemLanguage, handling the codes that do not match
 * the table one to one before looking up the rest.
 */
#include "platform/system_language.h"

#include <algorithm>

namespace skewer {

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // The order must match the values of SystemLanguage, because the index is cast to it: en is at
  // 10 and becomes value 10.
  constexpr std::string_view kCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                         "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                         "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                         "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
  if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return SystemLanguage::ChineseTraditional;
  if (locale.starts_with("zh_")) return SystemLanguage::ChineseSimplified;

  // Without a separator the whole string is the code, so a plain zh is found in the table.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  if (code == "nb" || code == "nn") return SystemLanguage::Norwegian;
  if (code == "hr" || code == "bs") return SystemLanguage::SerboCroatian;
  const auto* found = std::ranges::find(kCodes, code);
  return found == std::end(kCodes) ? SystemLanguage::Unknown : static_cast<SystemLanguage>(found - kCodes);
}

}  // namespace skewer
