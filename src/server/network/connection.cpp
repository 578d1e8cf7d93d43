#include "server/network/connection.h"

#include <poll.h>

#include <array>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

#include "server/backend/backend_service.h"
#include "server/network/request_reading.h"
#include "server/relay/relay.h"

namespace skewer::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::use_awaitable;
using Clock = Connection::Clock;
using Request = HttpRequest;

// What the coroutines below take by reference belongs to the listener, which runs them on its thread and joins it
// before it lets go of any of that.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)

// The channel as the relay's WebSocket reads it: each read pays for its bytes, and waits first while what came before
// is not paid for, so that a message in pieces costs what it brings whether or not it ever ends, and frames without
// a byte of their own cost their headers.
class MeteredChannel {
 public:
  using executor_type = wire::Channel::executor_type;
  // Until when the sender is to wait, once it has paid for so many bytes.
  using Charge = std::function<Clock::time_point(std::size_t bytes)>;

  MeteredChannel(wire::Channel& channel, Charge charge)
      : m_channel(channel), m_charge(std::move(charge)), m_pause(channel.get_executor()) {}

  executor_type get_executor() { return m_channel.get_executor(); }

  template <typename Buffers, typename Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    return asio::async_initiate<Token, void(wire::error_code, std::size_t)>(
        [this, buffers](auto handler) {
          auto read = [this, buffers, done = wire::Shareable(std::move(handler))] {
            m_channel.async_read_some(buffers, [this, done](wire::error_code error, std::size_t size) {
              if (size > 0) m_paidUntil = m_charge(size);
              done(error, size);
            });
          };
          if (m_paidUntil <= Clock::now()) return read();
          m_pause.expires_at(m_paidUntil);
          m_pause.async_wait([read = std::move(read)](wire::error_code) { read(); });
        },
        token);
  }

  template <typename Buffers, typename Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return m_channel.async_write_some(buffers, std::forward<Token>(token));
  }

  friend void beast_close_socket(MeteredChannel& channel) { channel.m_channel.Close(); }

  template <typename Handler>
  friend void async_teardown(boost::beast::role_type role, MeteredChannel& channel, Handler&& handler) {
    async_teardown(role, channel.m_channel, std::forward<Handler>(handler));
  }

 private:
  wire::Channel& m_channel;
  Charge m_charge;
  asio::steady_timer m_pause;
  Clock::time_point m_paidUntil;
};

class RelayClient final : public Relay::Peer, public std::enable_shared_from_this<RelayClient> {
 public:
  RelayClient(std::shared_ptr<Connection> connection, Relay& relay, const Limits& limits)
      : m_connection(std::move(connection)),
        m_limits(limits),
        m_socket(m_connection->channel,
                 [this, &relay](std::size_t bytes) { return Charge(relay, bytes, Clock::now()); }),
        m_allowance(limits.relayBytesPerSecond) {}

  asio::awaitable<void> Run(Request upgrade, Relay& relay) {
    PrepareRelaySocket(m_socket);
    m_socket.control_callback([this](websocket::frame_type kind, auto) {
      // Pings keep a client only once it has said who it is.
      if (m_isGreeted) m_connection->ExpireAfter(m_limits.relaySilence);
      if (kind == websocket::frame_type::ping) HoldIfIdle(true);
    });
    m_connection->ExpireAfter(m_limits.handshake);
    co_await m_socket.async_accept(upgrade, use_awaitable);
    m_connection->ExpireAfter(m_limits.hello);
    // Until it has said something.
    HoldIfIdle(true);

    asio::steady_timer pause(m_socket.get_executor());
    for (boost::beast::flat_buffer buffer;; buffer.clear()) {
      const std::size_t size = co_await m_socket.async_read(buffer, use_awaitable);
      // A new connection from an address that owes is heard once it has paid, so that connecting again and again,
      // with a Resume that has much sent again each time, gains nothing.
      if (!m_isGreeted && relay.AddressPaidUntil(m_connection->address) > Clock::now()) {
        pause.expires_at(relay.AddressPaidUntil(m_connection->address));
        co_await pause.async_wait(use_awaitable);
      }
      // What the relay sends because of it counts too, as a short request may have a long answer or many hearers;
      // its own bytes have been paid for as they came.
      const std::size_t sentBefore = relay.BytesSent();
      const Clock::time_point now = Clock::now();
      if (!relay.Receive(*this, {static_cast<const char*>(buffer.data().data()), size}, now)) co_return;
      // Pings may come before the Hello or a Resume, but keep no client that has not said who it is.
      m_isGreeted = IsGreeted();
      HoldIfIdle(LastWasPing());
      const Clock::time_point paidUntil = Charge(relay, kPerMessage + relay.BytesSent() - sentBefore, now);
      if (paidUntil > now) {
        pause.expires_at(paidUntil);
        co_await pause.async_wait(use_awaitable);
      }
      if (m_isGreeted) m_connection->ExpireAfter(m_limits.relaySilence);
    }
  }

  void Send(Relay::Message message) override {
    if (m_queuedBytes + message->size() > m_limits.sendQueueBytes) return m_connection->channel.Close();
    m_queuedBytes += message->size();
    m_queue.push_back(std::move(message));
    if (m_queue.size() == 1) WriteFirst();
  }

 private:
  // Each message costs as much again as a short one, so that many short ones do not come cheap. Holding back a flood
  // at its source keeps it from filling the queues of those it is sent to.
  static constexpr std::size_t kPerMessage = 256;

  Clock::time_point Charge(Relay& relay, std::size_t bytes, Clock::time_point now) {
    return std::max(m_allowance.Charge(bytes, now), relay.ChargeAddress(m_connection->address, bytes, now));
  }

  // A client in no room that only pings holds its connection without getting anywhere, and is among the first to
  // make room for a newcomer.
  void HoldIfIdle(bool pinged) {
    m_connection->Hold(pinged && !IsInRoom() ? std::optional(Holders::Kind::Pinging) : std::nullopt);
  }

  void WriteFirst() {
    m_socket.async_write(asio::buffer(*m_queue.front()),
                         [this, self = shared_from_this()](wire::error_code error, std::size_t) {
                           if (error) return m_connection->channel.Close();
                           m_queuedBytes -= m_queue.front()->size();
                           m_queue.pop_front();
                           if (!m_queue.empty()) WriteFirst();
                         });
  }

  const std::shared_ptr<Connection> m_connection;
  const Limits& m_limits;
  websocket::stream<MeteredChannel, false> m_socket;
  std::deque<Relay::Message> m_queue;
  std::size_t m_queuedBytes = 0;
  Allowance m_allowance;
  bool m_isGreeted = false;
};

asio::awaitable<void> ServeRelay(std::shared_ptr<Connection> connection, Request upgrade, Relay& relay,
                                 const Limits& limits) {
  const auto client = std::make_shared<RelayClient>(std::move(connection), relay, limits);
  try {
    co_await client->Run(std::move(upgrade), relay);
  } catch (...) {
    relay.Remove(*client);
    throw;
  }
  relay.Remove(*client);
}

asio::awaitable<BackendResponse> CallBackend(Connection& connection, Request& request, BackendService& backend) {
  const BackendRequest call = ToBackendRequest(request, connection.address);
  co_return co_await asio::async_initiate<decltype(use_awaitable), void(BackendResponse)>(
      [&](auto handler) {
        backend.Serve(call, [executor = connection.channel.get_executor(),
                             resume = wire::Shareable(std::move(handler))](BackendResponse response) {
          asio::post(executor, [resume, response = std::move(response)]() mutable { resume(std::move(response)); });
        });
      },
      use_awaitable);
}

// Whether the client has closed its side, or the listener the connection, while a request of its waits unread.
bool HasGone(Connection& connection) {
  auto& socket = connection.channel.Socket();
  if (!socket.is_open()) return true;
  pollfd polled{.fd = socket.native_handle(), .events = POLLRDHUP, .revents = 0};
  return ::poll(&polled, 1, 0) > 0 && (polled.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

// Until the first bytes of the next request have come, after which its header has a few seconds to end.
asio::awaitable<wire::error_code> AwaitRequest(Connection& connection, boost::beast::flat_buffer& buffer,
                                               const Limits& limits) {
  wire::error_code error;
  if (buffer.size() == 0) {
    constexpr std::size_t kFirstRead = 512;
    buffer.commit(co_await connection.channel.async_read_some(buffer.prepare(kFirstRead),
                                                              asio::redirect_error(use_awaitable, error)));
  }
  connection.deadline = std::min(connection.deadline, Clock::now() + limits.header);
  co_return error;
}

// Counts what comes, so that the listener can close a body that comes too slowly.
asio::awaitable<wire::error_code> ReadBody(Connection& connection, boost::beast::flat_buffer& buffer,
                                           RequestParser& parser) {
  connection.bodySince = Clock::now();
  connection.bodyBytes = 0;
  const wire::error_code error = co_await ReadRequestBody(connection.channel, buffer, parser, &connection.bodyBytes);
  connection.bodySince.reset();
  connection.Hold(std::nullopt);
  co_return error;
}

// A request over a limit is answered, and the connection closed. What the client is still sending is first read and
// dropped for a moment: closing on unread bytes resets the connection, and a reset loses the answer on its way.
asio::awaitable<void> RefuseTooLarge(Connection& connection, http::status status, const char* reason) {
  constexpr std::size_t kMostDropped = 1 << 20;
  constexpr auto kLinger = std::chrono::seconds(1);
  const BackendResponse answer = ToResponse(Refusal(static_cast<int>(status), backend_error::kLimitExceeded, reason));
  http::response<http::string_body> response(status, 11, answer.body);
  response.set(http::field::content_type, "application/json");
  response.keep_alive(false);
  response.prepare_payload();
  connection.ExpireAfter(kLinger);
  co_await http::async_write(connection.channel, response, use_awaitable);
  wire::error_code error;
  connection.channel.Socket().shutdown(asio::ip::tcp::socket::shutdown_send, error);
  std::array<char, 16 << 10> dropped;
  for (std::size_t total = 0; !error && total < kMostDropped;) {
    total +=
        co_await connection.channel.async_read_some(asio::buffer(dropped), asio::redirect_error(use_awaitable, error));
  }
}

}  // namespace

void Holders::Count(const std::string& address, int change) {
  const auto found = m_addresses.try_emplace(address).first;
  found->second.served += change;
  Forget(found);
}

Holders::Place Holders::Add(Connection* connection, Kind kind) {
  OfAddress& of = m_addresses[connection->address];
  ++of.held;
  auto& held = of.byKind.at(static_cast<int>(kind));
  return {kind, held.insert(held.end(), connection)};
}

void Holders::Remove(const Place& place, const std::string& address) {
  const auto found = m_addresses.find(address);
  found->second.byKind.at(static_cast<int>(place.kind)).erase(place.at);
  --found->second.held;
  Forget(found);
}

Connection* Holders::ToClose(const std::string& address) const {
  const auto own = m_addresses.find(address);
  const int ownServed = own == m_addresses.end() ? 0 : own->second.served;
  // Between addresses that serve as many, the one that holds a place of the first kind.
  const auto firstKind = [](const OfAddress& of) {
    return std::ranges::find_if(of.byKind, [](const auto& held) { return !held.empty(); }) - of.byKind.begin();
  };
  const OfAddress* most = nullptr;
  for (const auto& [_, of] : m_addresses) {
    if (of.held == 0) continue;
    if (!most || of.served > most->served || (of.served == most->served && firstKind(of) < firstKind(*most))) {
      most = &of;
    }
  }
  if (!most) return nullptr;
  if (own != m_addresses.end() && own->second.held > 0 && own->second.served >= most->served) {
    most = &own->second;
  } else if (most->served < ownServed + 1) {
    return nullptr;
  }
  return most->byKind.at(firstKind(*most)).front();
}

void Holders::Forget(std::unordered_map<std::string, OfAddress>::iterator found) {
  if (found->second.served <= 0 && found->second.held == 0) m_addresses.erase(found);
}

asio::awaitable<void> Serve(std::shared_ptr<Connection> connection, BackendService& backend, Relay& relay,
                            const Limits& limits) {
  wire::Channel& channel = connection->channel;
  connection->ExpireAfter(limits.handshake);
  connection->Hold(Holders::Kind::Handshaking);
  co_await channel.Handshake("", use_awaitable);

  boost::beast::flat_buffer buffer = RequestBuffer();
  for (bool goOn = true; goOn && !connection->isEnding;) {
    RequestParser parser;
    // The body waits unread while its call waits at the gate.
    connection->Hold(Holders::Kind::Waiting);
    wire::error_code error = co_await AwaitRequest(*connection, buffer, limits);
    if (!error) error = co_await ReadRequestHeader(channel, buffer, parser);
    connection->Hold(std::nullopt);
    std::optional<CallGate::Pass> pass;
    const bool isRelay = !error && AsksForRelay(parser.get());
    if (!error && !isRelay) {
      connection->isAnswering = true;
      connection->ExpireAfter(limits.backendIdle);
      // Held until the answer is written, which for a large one is the dearer part.
      if (std::optional<CallGate::Pass> now = connection->gate.EnterAtOnce(connection->address)) {
        pass.emplace(std::move(*now));
      } else {
        std::optional<CallGate::Pass> waited =
            co_await connection->gate.Enter(connection->address, [connection] { return HasGone(*connection); });
        if (!waited) co_return;
        pass.emplace(std::move(*waited));
      }
    }
    if (!error) error = co_await ReadBody(*connection, buffer, parser);
    if (error == http::error::header_limit) {
      co_return co_await RefuseTooLarge(*connection, http::status::request_header_fields_too_large,
                                        "the request's header is too large");
    }
    if (error == http::error::body_limit) {
      co_return co_await RefuseTooLarge(*connection, http::status::payload_too_large, "the request is too large");
    }
    if (error) throw boost::system::system_error(error);
    Request request = parser.release();
    if (isRelay) co_return co_await ServeRelay(connection, std::move(request), relay, limits);

    BackendResponse answer = co_await CallBackend(*connection, request, backend);
    if (answer.status == 429 && !connection->address.empty() && limits.refusalPause.count() > 0) {
      asio::steady_timer pause(channel.get_executor(), limits.refusalPause);
      co_await pause.async_wait(use_awaitable);
    }
    http::response<http::string_body> response(http::status(answer.status), 11, std::move(answer.body));
    response.set(http::field::content_type, "application/json");
    goOn = request.keep_alive() && !connection->isEnding;
    response.keep_alive(goOn);
    response.prepare_payload();
    co_await http::async_write(channel, response, use_awaitable);
    connection->isAnswering = false;
  }
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace skewer::server
