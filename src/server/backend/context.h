#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/json.h"
#include "protocol/backend_calls.h"
#include "server/server_settings.h"
#include "server/storage/database.h"

namespace skewer::server {

class RankIndex;

// What a call runs with. It all happens in one transaction.
struct Context {
  Database& db;
  const ServerSettings& settings;
  RankIndex& ranks;
  std::int64_t now;
  // The caller's key, for a call that needs a sign-in.
  std::int64_t account = 0;
  // For a success that is not a plain 200.
  int status = 200;
};

// Thrown to fail a call, which undoes its changes. The reason goes to the caller, who may log it.
class Refusal : public std::runtime_error {
 public:
  Refusal(int status, const char* code, const std::string& reason)
      : std::runtime_error(reason), status(status), code(code) {}

  static Refusal Malformed(const std::string& reason) { return {400, backend_error::kUndefinedParameter, reason}; }
  static Refusal Unauthorized(const std::string& reason) { return {401, backend_error::kBadUnauthorized, reason}; }
  static Refusal Forbidden(const std::string& reason) { return {403, backend_error::kForbidden, reason}; }
  static Refusal NotFound(const std::string& reason) { return {404, backend_error::kNotFound, reason}; }
  static Refusal Taken(const std::string& reason) { return {409, backend_error::kDuplicatedParameter, reason}; }
  static Refusal Gone(const std::string& reason) { return {410, backend_error::kGoneResource, reason}; }
  static Refusal OverLimit(const std::string& reason) { return {413, backend_error::kLimitExceeded, reason}; }
  // Of a write whose rows of those tables have been written since the versions that it was based on.
  static Refusal Stale(const std::vector<std::string>& tables);

  int status;
  const char* code;
  // Members of the answer beside the code and the reason.
  Json::Object detail;
};

// Keys travel as texts. One that is no number gives 0, which nothing has.
std::int64_t ParseKey(std::string_view text);
inline std::string KeyText(std::int64_t key) { return std::to_string(key); }

// An object with one member.
Json ObjectWith(std::string_view key, Json value);
inline Json Done() { return Json::Object(); }

bool HasControlCharacter(std::string_view text);

}  // namespace skewer::server
