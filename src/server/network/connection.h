#pragma once

#include <boost/asio/awaitable.hpp>
#include <chrono>
#include <list>
#include <optional>
#include <string>

#include "protocol/wire/channel.h"
#include "server/network/call_gate.h"
#include "server/server_settings.h"

namespace skewer::server {

class BackendService;
class Relay;

struct Connection;

// The connections that wait for a request, as one kept alive does between calls, in the order they began to: those
// the listener closes first when it has no room for a newcomer.
class IdleConnections {
 public:
  using Place = std::list<Connection*>::iterator;

  Place Add(Connection* connection) { return m_connections.insert(m_connections.end(), connection); }
  void Remove(Place place) { m_connections.erase(place); }
  Connection* Oldest() const { return m_connections.empty() ? nullptr : m_connections.front(); }

 private:
  std::list<Connection*> m_connections;
};

// A client's connection, as the listener and the code that serves it both see it.
struct Connection {
  using Clock = std::chrono::steady_clock;

  Connection(boost::asio::ip::tcp::socket socket, wire::TlsContext tls, CallGate& gate, IdleConnections& idle)
      : channel(std::move(socket), std::move(tls)), gate(gate), idle(idle) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { SetIdle(false); }

  void ExpireAfter(std::chrono::milliseconds span) { deadline = Clock::now() + span; }
  void SetIdle(bool isIdle) {
    if (isIdle && !idlePlace) {
      idlePlace = idle.Add(this);
    } else if (!isIdle && idlePlace) {
      idle.Remove(*std::exchange(idlePlace, std::nullopt));
    }
  }

  wire::Channel channel;
  // The listener's, which outlive every connection.
  CallGate& gate;
  IdleConnections& idle;
  std::optional<IdleConnections::Place> idlePlace;
  // Closed by the listener to make room, but not yet gone.
  bool isEvicted = false;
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
