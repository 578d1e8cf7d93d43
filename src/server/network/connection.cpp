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

class RelayClient final : public Relay::Peer, public std::enable_shared_from_this<RelayClient> {
 public:
  RelayClient(std::shared_ptr<Connection> connection, const Limits& limits)
      : m_connection(std::move(connection)),
        m_limits(limits),
        m_socket(m_connection->channel),
        m_allowance(limits.relayBytesPerSecond) {}

  asio::awaitable<void> Run(Request upgrade, Relay& relay) {
    PrepareRelaySocket(m_socket);
    // Pings keep a client only once it has said who it is.
    m_socket.control_callback([this](auto, auto) {
      if (m_isGreeted) m_connection->ExpireAfter(m_limits.relaySilence);
    });
    m_connection->ExpireAfter(m_limits.handshake);
    co_await m_socket.async_accept(upgrade, use_awaitable);
    m_connection->ExpireAfter(m_limits.hello);

    asio::steady_timer pause(m_socket.get_executor());
    for (boost::beast::flat_buffer buffer;; buffer.clear()) {
      const std::size_t size = co_await m_socket.async_read(buffer, use_awaitable);
      // A new connection from an address that owes is heard once it has paid, so that connecting again and again,
      // with a Resume that has much sent again each time, gains nothing.
      if (!m_isGreeted && relay.AddressPaidUntil(m_connection->address) > Clock::now()) {
        pause.expires_at(relay.AddressPaidUntil(m_connection->address));
        co_await pause.async_wait(use_awaitable);
      }
      // What the relay sends because of it counts too, as a short request may have a long answer or many hearers.
      const std::size_t sentBefore = relay.BytesSent();
      const Clock::time_point now = Clock::now();
      if (!relay.Receive(*this, {static_cast<const char*>(buffer.data().data()), size}, now)) co_return;
      // Pings may come before the Hello or a Resume, but keep no client that has not said who it is.
      m_isGreeted = IsGreeted();
      const std::size_t cost = kPerMessage + size + relay.BytesSent() - sentBefore;
      const Clock::time_point paidUntil =
          std::max(m_allowance.Charge(cost, now), relay.ChargeAddress(m_connection->address, cost, now));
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
  websocket::stream<wire::Channel&, false> m_socket;
  std::deque<Relay::Message> m_queue;
  std::size_t m_queuedBytes = 0;
  Allowance m_allowance;
  bool m_isGreeted = false;
};

asio::awaitable<void> ServeRelay(std::shared_ptr<Connection> connection, Request upgrade, Relay& relay,
                                 const Limits& limits) {
  const auto client = std::make_shared<RelayClient>(std::move(connection), limits);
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

asio::awaitable<void> Serve(std::shared_ptr<Connection> connection, BackendService& backend, Relay& relay,
                            const Limits& limits) {
  wire::Channel& channel = connection->channel;
  connection->ExpireAfter(limits.handshake);
  connection->SetIdle(true);
  co_await channel.Handshake("", use_awaitable);

  boost::beast::flat_buffer buffer = RequestBuffer();
  for (bool goOn = true; goOn && !connection->isEnding;) {
    RequestParser parser;
    // The body waits unread while its call waits at the gate.
    connection->SetIdle(true);
    wire::error_code error = co_await ReadRequestHeader(channel, buffer, parser);
    connection->SetIdle(false);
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
    if (!error) error = co_await ReadRequestBody(channel, buffer, parser);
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
