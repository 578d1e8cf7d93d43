/*
 * Reads the player's country from the backend, or sets it there from the language of the device.
 * Both calls leave the code in `myCountryCode`: `GetMyCountryCode` takes it from the answer,
 * `UpdateCountryCode` from what it sent.
 */
#include "services/backend/back_end_game_user_country.h"

#include <map>

#include "platform/application.h"
#include "platform/backend.h"

namespace skewer {

void BackEndGameUserCountry::GetMyCountryCode(Completion<> successFunc, Completion<> failedFunc) {
  Request(calls::GetMyCountryCode{}, OnGetMyCountryCodeSuccess, successFunc, OnGetMyCountryCodeFailed, failedFunc,
          [this](const BackendResult& result) { myCountryCode = BackendRow(result.Body()).TextOr("country"); });
}

void BackEndGameUserCountry::UpdateCountryCode(Completion<> successFunc, Completion<> failedFunc) {
  // The system gives a plain number, and the cast does not check that it names a language;
  // `ToCountryCode` copes with one that it does not list.
  const std::string code = ToCountryCode(static_cast<SystemLanguage>(Application::SystemLanguageCode()));
  // The answer is not read for the code, so the lambda carries its own copy of the local string.
  Request(calls::UpdateCountryCode{code}, OnUpdateCountryCodeSuccess, successFunc, OnUpdateCountryCodeFailed,
          failedFunc, [=, this](const BackendResult&) { myCountryCode = code; });
}

// Picks one country for each language, so several can share one: all three Chinese entries give
// CN, and Basque gives US as English does. A language outside the table is looked up as `Unknown`
// and also gives US. That entry must stay, because `at` throws for a missing key. The table is
// built once, on the first call.
std::string BackEndGameUserCountry::ToCountryCode(SystemLanguage language) {
  using enum SystemLanguage;
  // clang-format off
  static const std::map<SystemLanguage, const char*> COUNTRY_CODES = {
      {Afrikaans, "ZA"}, {Arabic, "SA"}, {Basque, "US"}, {Belarusian, "BY"}, {Bulgarian, "BG"},
      {Catalan, "ES"}, {Chinese, "CN"}, {Czech, "CZ"}, {Danish, "DK"}, {Dutch, "BE"},
      {English, "US"}, {Estonian, "EE"}, {Faroese, "FO"}, {Finnish, "FI"}, {French, "FR"},
      {German, "DE"}, {Greek, "GR"}, {Hebrew, "IL"}, {Hungarian, "HU"}, {Icelandic, "IS"},
      {Indonesian, "ID"}, {Italian, "IT"}, {Japanese, "JP"}, {Korean, "KR"}, {Latvian, "LV"},
      {Lithuanian, "LT"}, {Norwegian, "NO"}, {Polish, "PL"}, {Portuguese, "PT"}, {Romanian, "RO"},
      {Russian, "RU"}, {SerboCroatian, "SP"}, {Slovak, "SK"}, {Slovenian, "SI"}, {Spanish, "ES"},
      {Swedish, "SE"}, {Thai, "TH"}, {Turkish, "TR"}, {Ukrainian, "UA"}, {Vietnamese, "VN"},
      {ChineseSimplified, "CN"}, {ChineseTraditional, "CN"}, {Unknown, "US"},
  };
  // clang-format on
  return COUNTRY_CODES.at(COUNTRY_CODES.contains(language) ? language : Unknown);
}

}  // namespace skewer
