#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "protocol/endpoints.h"
#include "protocol/server_address.h"
#include "protocol/wire/link_error.h"

namespace skewer::wire {

// A client's WebSocket to the relay. It runs on a thread of its own, so it stays alive however long a frame takes.
class RelaySocket {
 public:
  enum class Ending { NeverConnected, Untrusted, Lost, Silent, Expired, Closed };

  // Called on the socket's thread. `onEnd` comes last and exactly once, at the latest within the destructor.
  struct Listener {
    std::function<void(std::string)> onMessage;
    std::function<void(Ending, const std::string& reason)> onEnd;
  };

  // Starts connecting.
  RelaySocket(ServerAddress address, Listener listener, std::chrono::milliseconds silence = kRelaySilence);
  // Gives what has been sent a moment to leave.
  ~RelaySocket();

  // Also while still connecting.
  void Send(std::string message);
  // Ends the connection after that long, unless this is called again before then.
  void ExpireAfter(std::optional<std::chrono::milliseconds> span);
  // Since the relay was last heard, its pongs included; from the start while it never was.
  std::chrono::steady_clock::duration SinceHeard() const;

 private:
  class Runner;
  std::unique_ptr<Runner> m_runner;
};

}  // namespace skewer::wire
