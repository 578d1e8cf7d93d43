/*
 * Carries fields between a message and JSON, one key per call, in the direction that `m_source`
 * sets: with a source each value is read and checked, without one it goes into `m_written`.
 * Writing may move a value out of the message, which is harmless because `Write` works on its own
 * copy.
 */
#include "protocol/fields.h"

namespace skewer {
namespace {

void Require(bool holds, std::string_view key) {
  if (!holds) throw JsonError("bad value for \"" + std::string(key) + "\"");
}

bool Within(std::int64_t value, FieldRange range) { return value >= range.least && value <= range.most; }

}  // namespace

void Fields::Text(std::string_view key, std::string& value, FieldRange bytes) {
  if (m_source) {
    value = m_source->At(key).AsString();
    Require(Within(std::ssize(value), bytes) && value.find('\0') == std::string::npos, key);
  } else {
    m_written.Set(key, std::move(value));
  }
}

void Fields::OptionalText(std::string_view key, std::string& value, FieldRange bytes) {
  // Writing puts the field out regardless; reading without the key leaves the value that the
  // message started with.
  if (!m_source || m_source->Find(key)) Text(key, value, bytes);
}

void Fields::Texts(std::string_view key, std::vector<std::string>& values, FieldRange bytes) {
  if (m_source) {
    values.clear();
    for (const Json& element : m_source->At(key).AsArray()) {
      values.push_back(element.AsString());
      Require(Within(std::ssize(values.back()), bytes) && values.back().find('\0') == std::string::npos, key);
    }
  } else {
    Json::Array elements(values.begin(), values.end());
    m_written.Set(key, std::move(elements));
  }
}

void Fields::Flag(std::string_view key, bool& value) {
  if (m_source) {
    value = m_source->At(key).AsBool();
  } else {
    m_written.Set(key, value);
  }
}

void Fields::OptionalFlag(std::string_view key, bool& value) {
  if (!m_source || m_source->Find(key)) Flag(key, value);
}

void Fields::Object(std::string_view key, Json& value) {
  if (m_source) {
    value = m_source->At(key);
    Require(value.IsObject(), key);
  } else {
    // A Json that was never set is null, and goes out as {} so that it passes the reader's
    // `IsObject` check.
    m_written.Set(key, value.IsNull() ? Json::Object() : std::move(value));
  }
}

void Fields::Array(std::string_view key, Json& value) {
  if (m_source) {
    value = m_source->At(key);
    Require(value.IsArray(), key);
  } else {
    m_written.Set(key, value.IsNull() ? Json::Array() : std::move(value));
  }
}

std::int64_t Fields::Whole(std::string_view key, std::int64_t value, FieldRange range) {
  if (m_source) {
    value = m_source->At(key).AsInteger();
    // Checked at 64 bits, before `Number` narrows it: for {1, 16}, 4294967298 is refused here,
    // where a 32-bit int would already have turned it into 2.
    Require(Within(value, range), key);
  } else {
    m_written.Set(key, value);
  }
  return value;
}

}  // namespace skewer
