/*
 * Helpers for the handlers: keys and one-member answers, the refusal of stale writes, and a check
 * of text.
 */
#include "server/backend/context.h"

#include "base/text.h"

namespace skewer::server {

std::int64_t ParseKey(std::string_view text) { return ParseNumber<std::int64_t>(text).value_or(0); }

Refusal Refusal::Stale(const std::vector<std::string>& tables) {
  std::string names;
  for (const std::string& table : tables) names += (names.empty() ? "" : ", ") + table;
  Refusal refusal(412, backend_error::kStaleRows, "written from elsewhere since the version it was based on: " + names);
  refusal.detail.push_back({"tables", Json::Array(tables.begin(), tables.end())});
  return refusal;
}

Json ObjectWith(std::string_view key, Json value) {
  Json object;
  object.Set(key, std::move(value));
  return object;
}

bool HasControlCharacter(std::string_view text) {
  for (const char32_t c : DecodeUtf8(text)) {
    // Covers U+0000 to U+001F and U+007F to U+009F. Decoding comes first because bytes 0x80 to
    // 0x9F also occur inside ordinary UTF-8 letters.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return true;
  }
  return false;
}

}  // namespace skewer::server
