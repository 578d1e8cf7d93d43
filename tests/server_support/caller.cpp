/*
 * Posts calls to the backend, each with sixty seconds to finish, and parses the answers as JSON. A
 * reply with a session in it replaces the caller's session and token, so the next call goes out
 * under that session.
 */
#include "server_support/caller.h"

namespace skewer::test {

std::vector<std::string> Reply::Column(std::string_view column, std::string_view list) const {
  std::vector<std::string> values;
  for (const Json& row : body.At(list).AsArray()) values.push_back(BackendRow(row).TextOr(column, "(absent)"));
  return values;
}

Reply Caller::Raw(const std::string& call, std::string body) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const wire::HttpAnswer answer = m_http->Post(call, session, std::move(body), deadline);
  Reply reply{answer.status, Json::Parse(answer.body)};
  if (reply.body.Find("session")) {
    session = reply.Text("session");
    token = reply.Text("token");
  }
  return reply;
}

}  // namespace skewer::test
