#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skewer::test {

// Says what it is told to, to each connection in turn: on a WebSocket a message for each line, and then it closes, or
// waits for the client to close first when it is to hold; to an HTTP request those bytes as they stand, and then it
// hangs up. It writes down the session of each HTTP request.
class StandInServer {
 public:
  StandInServer();
  ~StandInServer();
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  std::string Url() const;
  void Say(std::string_view bytes, bool hold = false);
  // What followed "Bearer " in the header of each HTTP request so far, empty for none.
  std::vector<std::string> Sessions() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace skewer::test
