#pragma once

#include <array>
#include <boost/asio/awaitable.hpp>
#include <chrono>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "protocol/wire/channel.h"
#include "server/network/call_gate.h"
#include "server/server_settings.h"

namespace skewer::server {

class BackendService;
class Relay;

struct Connection;

// The connections that hold a place without getting anywhere, by address: those that the listener closes when it has
// no room for a newcomer, from the address that holds the most connections first.
class Holders {
 public:
  // In the order that they make room within an address.
  enum class Kind {
    // Not yet through its TLS handshake, which has cost little so far.
    Handshaking,
    // A relay connection in no room that has only pinged since its last message.
    Pinging,
    // A request's body coming slower than the floor.
    SlowBody,
    // Waiting for a request, as one kept alive does between calls, or before its handshake or in its header.
    Waiting,
  };
  static constexpr int kKinds = 4;

  struct Place {
    Kind kind;
    std::list<Connection*>::iterator at;
  };

  // Of those that are served, whether they hold a place or not; loopback's under the empty address.
  void Count(const std::string& address, int change);
  Place Add(Connection* connection, Kind kind);
  void Remove(const Place& place, const std::string& address);
  // The one to close for a newcomer from `address`: the longest held of the first kind, from the address that serves
  // the most, so long as it holds at least as many as the newcomer's would with it. Null when there is none.
  Connection* ToClose(const std::string& address) const;

 private:
  struct OfAddress {
    int served = 0;
    int held = 0;
    std::array<std::list<Connection*>, kKinds> byKind;
  };
  void Forget(std::unordered_map<std::string, OfAddress>::iterator found);

  std::unordered_map<std::string, OfAddress> m_addresses;
};

// A client's connection, as the listener and the code that serves it both see it.
struct Connection {
  using Clock = std::chrono::steady_clock;

  Connection(boost::asio::ip::tcp::socket socket, wire::TlsContext tls, CallGate& gate, Holders& holders)
      : channel(std::move(socket), std::move(tls)), gate(gate), holders(holders) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Hold(std::nullopt); }

  void ExpireAfter(std::chrono::milliseconds span) { deadline = Clock::now() + span; }
  // Makes it one of the holders of that kind, or none.
  void Hold(std::optional<Holders::Kind> kind) {
    if (holdPlace && kind == holdPlace->kind) return;
    if (holdPlace) holders.Remove(*std::exchange(holdPlace, std::nullopt), address);
    if (kind && !isEvicted) holdPlace = holders.Add(this, *kind);
  }

  wire::Channel channel;
  // The listener's, which outlive every connection.
  CallGate& gate;
  Holders& holders;
  std::optional<Holders::Place> holdPlace;
  // Closed by the listener to make room, but not yet gone.
  bool isEvicted = false;
  // Empty for loopback.
  std::string address;
  // The listener closes the channel when this has passed.
  Clock::time_point deadline = Clock::time_point::max();
  // A backend call has been read and its answer not yet written.
  bool isAnswering = false;
  // While a request's body is read: since when, and how much of it has come.
  std::optional<Clock::time_point> bodySince;
  std::size_t bodyBytes = 0;
  // The server is stopping, so that answer is the last.
  bool isEnding = false;
};

// Speaks HTTP with the client, and WebSocket once it has asked for the relay. It ends, mostly by throwing, when the
// connection is of no more use. The backend, the relay and the limits must outlive the thread that runs it.
boost::asio::awaitable<void> Serve(std::shared_ptr<Connection> connection, BackendService& backend, Relay& relay,
                                   const Limits& limits);

}  // namespace skewer::server
