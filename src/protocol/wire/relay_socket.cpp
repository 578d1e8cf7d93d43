#include "protocol/wire/relay_socket.h"

#include <atomic>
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
#include <future>
#include <thread>

#include "base/log.h"
#include "protocol/relay_messages.h"
#include "protocol/wire/dialer.h"

namespace skewer::wire {

namespace websocket = boost::beast::websocket;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;

// The relay numbers what it sends, and so does the socket. When the relay has been silent for a few pings, the socket
// opens another connection and resumes there, while the old one stays open but unheard until that has worked: the
// TCP connection that lost the packets may take longer to try again than the silence that ends everything.
class RelaySocket::Runner {
 public:
  Runner(ServerAddress address, Listener listener, std::chrono::milliseconds silence)
      : m_address(std::move(address)), m_listener(std::move(listener)), m_silence(silence) {
    asio::co_spawn(m_io, Run(NewLink()), asio::detached);
    asio::co_spawn(m_io, Watch(), asio::detached);
    std::promise<void> ran;
    m_ran = ran.get_future();
    m_thread = std::thread([this, ran = std::move(ran)]() mutable {
      m_io.run();
      ran.set_value();
    });
  }

  // Only running short of memory could throw here, and that ends the game anyway. It never runs on m_thread: the
  // listener's calls only queue work for the main thread.
  ~Runner() {  // NOLINT(bugprone-exception-escape)
    asio::post(m_io, [this] {
      if (!m_current) return End(Ending::Closed, "");
      m_closing = true;
      m_wake.cancel();
      EndAfter(std::chrono::milliseconds(500), Ending::Closed);
    });
    // Ending leaves the thread without work, but a connection that the network holds half made (a connect or a
    // handshake that nothing answers) would keep it waiting, and the game with it, as it quits.
    if (m_ran.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
      log::Warning("The relay's connection did not close in time; leaving it");
      m_io.stop();
    }
    m_thread.join();
    // The listener hears of the end exactly once, whatever kept the thread.
    End(Ending::Closed, "");
  }

  void Send(std::string message) {
    asio::post(m_io, [this, message = std::move(message)]() mutable {
      m_unacknowledged.push_back(std::move(message));
      m_wake.cancel();
    });
  }

  void ExpireAfter(std::optional<std::chrono::milliseconds> span) {
    asio::post(m_io, [this, span] {
      m_expiry.cancel();
      if (span) EndAfter(*span, Ending::Expired);
    });
  }

  // From any thread.
  Clock::duration SinceHeard() const { return Clock::now() - m_lastHeard.load(); }

 private:
  struct Link {
    std::unique_ptr<Channel> channel;
    std::optional<websocket::stream<Channel&, false>> socket;
    // Of its `Resume`, once sent; 0 for the first connection.
    int attempt = 0;
    bool resumes = false;
    Clock::time_point since = Clock::now();
  };
  using LinkRef = std::shared_ptr<Link>;

  std::chrono::milliseconds PingPeriod() const { return m_silence / 15; }
  std::chrono::milliseconds ReconnectAfter() const { return m_silence / 5; }
  std::chrono::milliseconds AttemptSpan() const { return 2 * PingPeriod(); }

  LinkRef NewLink() { return m_links.emplace_back(std::make_shared<Link>()); }

  asio::awaitable<void> Run(LinkRef link) {
    try {
      const Dialer dialer(m_address);
      link->channel = dialer.NewChannel(m_io.get_executor());
      co_await dialer.Connect(*link->channel);
      link->socket.emplace(*link->channel);
      link->socket->read_message_max(kLargestServerMessage);
      const std::string host = dialer.HostHeader();
      co_await link->socket->async_handshake(host, {kRelayPath.data(), kRelayPath.size()}, use_awaitable);
      if (!link->resumes) {
        m_everOpen = true;
        m_current = link;
      }
      if (!link->resumes || co_await Resume(link)) {
        asio::co_spawn(m_io, Write(link), asio::detached);
        for (boost::beast::flat_buffer buffer;; buffer.clear()) {
          co_await link->socket->async_read(buffer, use_awaitable);
          if (link == m_current) Take(boost::beast::buffers_to_string(buffer.data()));
        }
      }
    } catch (const LinkError& error) {
      if (!link->resumes)
        End(error.kind == LinkError::Kind::Untrusted ? Ending::Untrusted : Ending::NeverConnected, error.what());
    } catch (const boost::system::system_error& error) {
      // A link that has given up on its lost packets is no sign of the server's end, unlike a reset or a close.
      if (link == m_current && IsTheLinks(error.code()) && !m_token.empty()) {
        m_current = nullptr;
      } else {
        Fail(*link, error.what());
      }
    } catch (const std::exception& error) {
      Fail(*link, error.what());
    }
    // Any other has failed to resume, or has been replaced; the watch tries again if need be.
    Close(*link);
    std::erase(m_links, link);
  }

  static bool IsTheLinks(const error_code& error) {
    return error == asio::error::timed_out || error == asio::error::host_unreachable ||
           error == asio::error::network_unreachable || error == asio::error::network_down;
  }

  void Fail(const Link& link, const std::string& reason) {
    if (&link == m_current.get()) End(Ending::Lost, reason);
    if (!link.resumes && !m_everOpen) End(Ending::NeverConnected, reason);
  }

  // False when another attempt has taken over, or nothing can be resumed.
  asio::awaitable<bool> Resume(const LinkRef& link) {
    link->attempt = ++m_attempts;
    link->since = Clock::now();
    const std::string request = relay::Encode(relay::Resume{m_token, m_received, link->attempt});
    co_await link->socket->async_write(asio::buffer(request), use_awaitable);
    boost::beast::flat_buffer buffer;
    co_await link->socket->async_read(buffer, use_awaitable);
    const Json answer = Json::Parse(boost::beast::buffers_to_string(buffer.data()));
    if (link->attempt != m_attempts || m_ended) co_return false;
    if (answer.At("type") != Json(relay::Resumed::kName)) {
      End(Ending::Lost, answer.Dump());
      co_return false;
    }
    Acknowledge(Fields::Read<relay::Resumed>(answer).received);
    m_nextToWrite = m_acknowledged + 1;
    const auto silence = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_lastHeard.load());
    log::Info("Resumed the relay connection after {} ms of silence, at attempt {}", silence.count(), link->attempt);
    m_lastHeard = Clock::now();
    m_current = link;
    for (const LinkRef& other : m_links) {
      if (other != link) Close(*other);
    }
    co_return true;
  }

  // What the relay says, but for its pongs, counts and goes to the listener.
  void Take(const std::string& text) {
    m_lastHeard = Clock::now();
    // Throwing here ends the connection, which is right for a server that does not speak JSON.
    const Json message = Json::Parse(text);
    const Json& type = message.At("type");
    if (type == Json(relay::Pong::kName)) return Acknowledge(Fields::Read<relay::Pong>(message).received);
    ++m_received;
    if (type == Json(relay::Welcome::kName)) m_token = Fields::Read<relay::Welcome>(message).token;
    if (!m_ended) m_listener.onMessage(text);
  }

  void Acknowledge(std::int64_t received) {
    for (; m_acknowledged < received && !m_unacknowledged.empty(); ++m_acknowledged) m_unacknowledged.pop_front();
    m_nextToWrite = std::max(m_nextToWrite, m_acknowledged + 1);
  }

  // A failure here shows in `Run` too, which reports it.
  asio::awaitable<void> Write(LinkRef link) {
    while (!m_ended && link == m_current) {
      const auto unwritten = m_acknowledged + static_cast<std::int64_t>(m_unacknowledged.size()) - m_nextToWrite + 1;
      if (unwritten > 0) {
        // A copy, as an acknowledgement may come before the write has ended.
        const std::string message = m_unacknowledged[m_nextToWrite++ - m_acknowledged - 1];
        co_await link->socket->async_write(asio::buffer(message), use_awaitable);
      } else if (m_closing) {
        co_return co_await link->socket->async_close(websocket::close_code::normal, use_awaitable);
      } else if (std::exchange(m_pingDue, false)) {
        const std::string ping = relay::Encode(relay::Ping{m_received});
        co_await link->socket->async_write(asio::buffer(ping), use_awaitable);
      } else {
        error_code woken;
        co_await m_wake.async_wait(asio::redirect_error(use_awaitable, woken));
      }
    }
  }

  asio::awaitable<void> Watch() {
    while (!m_ended) {
      m_tick.expires_after(PingPeriod());
      co_await m_tick.async_wait(use_awaitable);
      const auto quiet = SinceHeard();
      if (quiet >= m_silence) End(m_everOpen ? Ending::Silent : Ending::NeverConnected, "no answer");
      if (m_current && quiet >= ReconnectAfter() && !m_token.empty() && !m_closing) m_current = nullptr;
      if (!m_current && !m_token.empty() && !m_ended) TryAgainIfDue();
      m_pingDue = true;
      m_wake.cancel();
    }
  }

  // One attempt at a time: a new one when the last could not connect soon enough, or its resume is not answered.
  void TryAgainIfDue() {
    const LinkRef last = m_links.empty() || !m_links.back()->resumes ? nullptr : m_links.back();
    if (last) {
      const auto age = Clock::now() - last->since;
      if (age < (last->attempt == 0 ? AttemptSpan() : ReconnectAfter())) return;
      // No relay has heard of it yet.
      if (last->attempt == 0) Close(*last);
    }
    const LinkRef link = NewLink();
    link->resumes = true;
    asio::co_spawn(m_io, Run(link), asio::detached);
  }

  static void Close(Link& link) {
    if (link.channel) link.channel->Close();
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
    m_current = nullptr;
    for (const LinkRef& link : m_links) Close(*link);
    for (asio::steady_timer* timer : {&m_wake, &m_tick, &m_expiry}) timer->cancel();
    m_listener.onEnd(m_closing ? Ending::Closed : ending, reason);
  }

  const ServerAddress m_address;
  const Listener m_listener;
  const std::chrono::milliseconds m_silence;

  asio::io_context m_io{1};
  // The newest last.
  std::vector<LinkRef> m_links;
  // The one that carries the messages, if any does.
  LinkRef m_current;
  // Never runs out: cancelling it wakes the writer.
  asio::steady_timer m_wake{m_io, Clock::time_point::max()};
  asio::steady_timer m_tick{m_io};
  asio::steady_timer m_expiry{m_io};
  // Those sent after the first `m_acknowledged`, which the relay may not have.
  std::deque<std::string> m_unacknowledged;
  std::int64_t m_acknowledged = 0;
  std::int64_t m_nextToWrite = 1;
  std::int64_t m_received = 0;
  std::string m_token;
  int m_attempts = 0;
  // Read by the game's thread too.
  std::atomic<Clock::time_point> m_lastHeard = Clock::now();
  bool m_everOpen = false;
  bool m_pingDue = false;
  bool m_closing = false;
  bool m_ended = false;
  std::future<void> m_ran;
  std::thread m_thread;
};

RelaySocket::RelaySocket(ServerAddress address, Listener listener, std::chrono::milliseconds silence)
    : m_runner(std::make_unique<Runner>(std::move(address), std::move(listener), silence)) {}

RelaySocket::~RelaySocket() = default;

void RelaySocket::Send(std::string message) { m_runner->Send(std::move(message)); }
void RelaySocket::ExpireAfter(std::optional<std::chrono::milliseconds> span) { m_runner->ExpireAfter(span); }
std::chrono::steady_clock::duration RelaySocket::SinceHeard() const { return m_runner->SinceHeard(); }

}  // namespace skewer::wire
