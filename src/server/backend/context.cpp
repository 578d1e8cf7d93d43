#include "server/backend/context.h"

#include "base/text.h"

namespace skewer::server {

std::int64_t ParseKey(std::string_view text) { return ParseNumber<std::int64_t>(text).value_or(0); }

Json ObjectWith(std::string_view key, Json value) {
  Json object;
  object.Set(key, std::move(value));
  return object;
}

bool HasControlCharacter(std::string_view text) {
  for (const char32_t c : DecodeUtf8(text)) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return true;
  }
  return false;
}

}  // namespace skewer::server
