#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "protocol/server_address.h"
#include "protocol/wire/link_error.h"

namespace skewer::wire {

struct HttpAnswer {
  int status = 0;
  std::string body;
};

// Makes backend calls one at a time, over a connection that it keeps and opens again when needed.
class HttpClient {
 public:
  // Throws LinkError for an address that cannot be used.
  explicit HttpClient(const ServerAddress& address);
  ~HttpClient();

  // Blocks. Throws LinkError. Sends a call twice only when the connection kept from an earlier call ended before any
  // byte of its answer, and then on a new one; otherwise never, as the server may have run a call whose answer was
  // lost.
  HttpAnswer Post(const std::string& call, const std::string& session, std::string body,
                  std::chrono::steady_clock::time_point deadline);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace skewer::wire
