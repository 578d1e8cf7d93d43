#pragma once

#include <boost/asio/awaitable.hpp>
#include <chrono>
#include <string>

#include "protocol/wire/channel.h"
#include "server/network/call_gate.h"
#include "server/server_settings.h"

namespace skewer::server {

class BackendService;
class Relay;

// A client's connection, as the listener and the code that serves it both see it.
struct Connection {
  using Clock = std::chrono::steady_clock;

  Connection(boost::asio::ip::tcp::socket socket, wire::TlsContext tls, CallGate& gate)
      : channel(std::move(socket), std::move(tls)), gate(gate) {}

  void ExpireAfter(std::chrono::milliseconds span) { deadline = Clock::now() + span; }

  wire::Channel channel;
  // The listener's, which outlives every connection.
  CallGate& gate;
  // Empty for loopback.
  std::string address;
  // The listener closes the channel when this has passed.
  Clock::time_point deadline = Clock::time_point::max();
  // A backend call has been read and its answer not yet written.
  bool isAnswering = false;
  // The server is stopping, so that answer is the last.
  bool isEnding = false;
};

// Speaks HTTP with the client, and WebSocket once it has asked for the relay. It ends, mostly by throwing, when the
// connection is of no more use. The backend, the relay and the limits must outlive the thread that runs it.
boost::asio::awaitable<void> Serve(std::shared_ptr<Connection> connection, BackendService& backend, Relay& relay,
                                   const Limits& limits);

}  // namespace skewer::server
