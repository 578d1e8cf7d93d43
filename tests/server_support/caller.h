#pragma once

#include <string>
#include <vector>

#include "protocol/backend_calls.h"
#include "protocol/wire/http_client.h"

namespace skewer::test {

struct Reply {
  int status = 0;
  Json body;

  // Empty on success.
  std::string Error() const { return BackendRow(body).TextOr("errorCode"); }
  std::string Text(std::string_view key) const { return BackendRow(body).Text(key); }
  // That column of each row of a list.
  std::vector<std::string> Column(std::string_view column, std::string_view list = "rows") const;
};

// Calls the backend as any program could, without the game's client and its checks. Throws wire::LinkError.
class Caller {
 public:
  explicit Caller(const ServerAddress& server) : m_http(std::make_unique<wire::HttpClient>(server)) {}

  template <typename Call>
  Reply operator()(Call call) {
    return Raw(Call::kName, Fields::Write(std::move(call)).Dump());
  }
  // Takes over the session and the token of a sign-in.
  Reply Raw(const std::string& call, std::string body);

  std::string session;
  std::string token;

 private:
  std::unique_ptr<wire::HttpClient> m_http;
};

}  // namespace skewer::test
