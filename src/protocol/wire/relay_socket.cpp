#include "protocol/wire/relay_socket.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <thread>

#include "protocol/wire/dialer.h"

namespace skewer::wire {

namespace websocket = boost::beast::websocket;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;

class RelaySocket::Runner {
 public:
  Runner(ServerAddress address, Listener listener, std::chrono::milliseconds silence)
      : m_address(std::move(address)), m_listener(std::move(listener)), m_silence(silence) {
    asio::co_spawn(m_io, Read(), asio::detached);
    asio::co_spawn(m_io, Watch(), asio::detached);
    m_thread = std::thread([this] { m_io.run(); });
  }

  // Only running short of memory could throw here, and that ends the game anyway. It never runs on m_thread: the
  // listener's calls only queue work for the main thread.
  ~Runner() {  // NOLINT(bugprone-exception-escape)
    asio::post(m_io, [this] {
      if (!m_open) return End(Ending::Closed, "");
      m_closing = true;
      m_wake.cancel();
      EndAfter(std::chrono::milliseconds(500), Ending::Closed);
    });
    m_thread.join();
  }

  void Send(std::string message) {
    asio::post(m_io, [this, message = std::move(message)]() mutable {
      m_outgoing.push_back(std::move(message));
      m_wake.cancel();
    });
  }

  void ExpireAfter(std::optional<std::chrono::milliseconds> span) {
    asio::post(m_io, [this, span] {
      m_expiry.cancel();
      if (span) EndAfter(*span, Ending::Expired);
    });
  }

 private:
  asio::awaitable<void> Read() {
    try {
      const Dialer dialer(m_address);
      m_channel = dialer.NewChannel(m_io.get_executor());
      co_await dialer.Connect(*m_channel);
      m_socket.emplace(*m_channel);
      m_socket->read_message_max(kLargestServerMessage);
      m_socket->control_callback([this](auto, auto) { m_lastHeard = Clock::now(); });
      const std::string host = dialer.HostHeader();
      co_await m_socket->async_handshake(host, {kRelayPath.data(), kRelayPath.size()}, use_awaitable);
      m_open = true;
      asio::co_spawn(m_io, Write(), asio::detached);
      for (boost::beast::flat_buffer buffer;; buffer.clear()) {
        co_await m_socket->async_read(buffer, use_awaitable);
        m_lastHeard = Clock::now();
        if (!m_ended) m_listener.onMessage(boost::beast::buffers_to_string(buffer.data()));
      }
    } catch (const LinkError& error) {
      End(error.kind == LinkError::Kind::Untrusted ? Ending::Untrusted : Ending::NeverConnected, error.what());
    } catch (const std::exception& error) {
      End(m_open ? Ending::Lost : Ending::NeverConnected, error.what());
    }
  }

  // A failure here shows in `Read` too, which reports it.
  asio::awaitable<void> Write() {
    while (!m_ended) {
      if (!m_outgoing.empty()) {
        co_await m_socket->async_write(asio::buffer(m_outgoing.front()), use_awaitable);
        m_outgoing.pop_front();
      } else if (m_closing) {
        co_return co_await m_socket->async_close(websocket::close_code::normal, use_awaitable);
      } else if (std::exchange(m_pingDue, false)) {
        co_await m_socket->async_ping({}, use_awaitable);
      } else {
        error_code woken;
        co_await m_wake.async_wait(asio::redirect_error(use_awaitable, woken));
      }
    }
  }

  asio::awaitable<void> Watch() {
    while (!m_ended) {
      m_tick.expires_after(m_silence / 3);
      co_await m_tick.async_wait(use_awaitable);
      if (Clock::now() - m_lastHeard >= m_silence) End(m_open ? Ending::Silent : Ending::NeverConnected, "no answer");
      m_pingDue = true;
      m_wake.cancel();
    }
  }

  void EndAfter(std::chrono::milliseconds span, Ending ending) {
    if (m_ended) return;
    m_expiry.expires_after(span);
    m_expiry.async_wait([this, ending](error_code cancelled) {
      if (!cancelled) End(ending, "");
    });
  }

  // Leaves the io_context without work, which ends the thread.
  void End(Ending ending, const std::string& reason) {
    if (std::exchange(m_ended, true)) return;
    if (m_channel) m_channel->Close();
    for (asio::steady_timer* timer : {&m_wake, &m_tick, &m_expiry}) timer->cancel();
    m_listener.onEnd(m_closing ? Ending::Closed : ending, reason);
  }

  const ServerAddress m_address;
  const Listener m_listener;
  const std::chrono::milliseconds m_silence;

  asio::io_context m_io{1};
  std::unique_ptr<Channel> m_channel;
  std::optional<websocket::stream<Channel&, false>> m_socket;
  // Never runs out: cancelling it wakes the writer.
  asio::steady_timer m_wake{m_io, Clock::time_point::max()};
  asio::steady_timer m_tick{m_io};
  asio::steady_timer m_expiry{m_io};
  std::deque<std::string> m_outgoing;
  Clock::time_point m_lastHeard = Clock::now();
  bool m_open = false;
  bool m_pingDue = false;
  bool m_closing = false;
  bool m_ended = false;
  std::thread m_thread;
};

RelaySocket::RelaySocket(ServerAddress address, Listener listener, std::chrono::milliseconds silence)
    : m_runner(std::make_unique<Runner>(std::move(address), std::move(listener), silence)) {}

RelaySocket::~RelaySocket() = default;

void RelaySocket::Send(std::string message) { m_runner->Send(std::move(message)); }
void RelaySocket::ExpireAfter(std::optional<std::chrono::milliseconds> span) { m_runner->ExpireAfter(span); }

}  // namespace skewer::wire
