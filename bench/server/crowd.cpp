/*
 * Runs many relay clients over WebSocket as coroutines on one io_context, driven by the calling
 * thread alone. A member first finishes its handshake and its requests one by one, then gets
 * endless coroutines that read and send in the background. These advance only while the context is
 * being run, so early members go on working while later ones join. A sender puts its clock reading
 * last in the call's arguments, and the receiver subtracts it from its own, which works because
 * both share one process and one clock.
 */
#include "crowd.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <list>
#include <random>

#include "protocol/endpoints.h"
#include "protocol/relay_messages.h"
#include "protocol/wire/dialer.h"

namespace skewer::bench {
namespace {

namespace asio = boost::asio;
using asio::awaitable;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;

class Member {
 public:
  Member(const wire::Dialer& dialer, asio::io_context& io)
      : m_dialer(dialer), m_channel(dialer.NewChannel(io.get_executor())), m_socket(*m_channel), m_timer(io) {}

  awaitable<void> Connect() {
    co_await m_dialer.Connect(*m_channel);
    const std::string host = m_dialer.HostHeader(), path(kRelayPath);
    co_await m_socket.async_handshake(host, path, use_awaitable);
    co_await Ask(relay::Encode(relay::Hello{"bench"}));
  }

  // Has to finish before Listen starts, since the stream allows one pending read at a time.
  // Messages that arrive ahead of the answer are dropped here, though Receive has counted them.
  awaitable<void> Ask(std::string request) {
    co_await m_socket.async_write(asio::buffer(request), use_awaitable);
    Json message;
    while (!relay::IsAnswer(message)) message = co_await Receive();
    if (message.Find("reason")) throw std::runtime_error("The relay refused: " + message.Dump());
  }

  // Until the crowd ends. As often as the game's client, which tells the relay what it may forget.
  awaitable<void> KeepAlive() {
    for (;;) {
      m_timer.expires_after(kRelaySilence / 15);
      co_await m_timer.async_wait(use_awaitable);
      const std::string ping = relay::Encode(relay::Ping{m_received});
      co_await m_socket.async_write(asio::buffer(ping), use_awaitable);
    }
  }

  awaitable<void> Listen(std::vector<double>& delays) {
    for (;;) {
      const Json message = co_await Receive();
      const Json* arguments = message.Find("arguments");
      if (!arguments) continue;
      const Clock::time_point sent{Clock::duration(arguments->AsArray().back().AsInteger())};
      delays.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    }
  }

  // Sends the pings too, because KeepAlive would use the same timer and could begin a write while
  // another is pending, which the stream forbids.
  awaitable<void> Play(Clock::duration first, Clock::duration period) {
    // Each due time builds on the one before, not on the present, so a late send does not shift
    // the rest: with a first call at 50 ms and a period of 200 ms, the next are due at 250 and 450
    // ms.
    for (m_timer.expires_after(first);; m_timer.expires_at(m_timer.expiry() + period)) {
      co_await m_timer.async_wait(use_awaitable);
      const Json::Array arguments{
          40012, nullptr, 1.0, 1.0, 3, Json::Array{-3.1234567, 14.7654321}, Clock::now().time_since_epoch().count()};
      const std::string call = relay::Encode(relay::Call{3, "RPC_ThrowFood", CallTarget::Others, arguments});
      co_await m_socket.async_write(asio::buffer(call), use_awaitable);
      if (Clock::now() < m_nextPing) continue;
      m_nextPing = Clock::now() + kRelaySilence / 15;
      const std::string ping = relay::Encode(relay::Ping{m_received});
      co_await m_socket.async_write(asio::buffer(ping), use_awaitable);
    }
  }

 private:
  awaitable<Json> Receive() {
    boost::beast::flat_buffer buffer;
    co_await m_socket.async_read(buffer, use_awaitable);
    Json message = Json::Parse(boost::beast::buffers_to_string(buffer.data()));
    if (message.At("type") != Json(relay::Pong::kName)) ++m_received;
    co_return message;
  }

  const wire::Dialer& m_dialer;
  std::unique_ptr<wire::Channel> m_channel;
  boost::beast::websocket::stream<wire::Channel&, false> m_socket;
  asio::steady_timer m_timer;
  std::int64_t m_received = 0;
  Clock::time_point m_nextPing;
};

// Any member's failure ends the run, so that no figure is printed for a crowd that has thinned out.
class Crowd {
 public:
  explicit Crowd(const ServerAddress& server) : m_dialer(server) {}

  Member& Add() { return m_members.emplace_back(m_dialer, m_io); }

  // An error is rethrown from the completion handler and so leaves through the run_one or run_for
  // in progress.
  void Start(awaitable<void> work, bool* done = nullptr) {
    asio::co_spawn(m_io, std::move(work), [done](std::exception_ptr error) {
      if (error) std::rethrow_exception(error);
      if (done) *done = true;
    });
  }

  void Run(awaitable<void> work) {
    bool done = false;
    Start(std::move(work), &done);
    // A context that has run out of work stays stopped, and run_one would return at once without
    // this.
    m_io.restart();
    while (!done) m_io.run_one();
  }

  void RunFor(Clock::duration span) {
    m_io.restart();
    m_io.run_for(span);
  }

  std::vector<double> delays;

 private:
  const wire::Dialer m_dialer;
  asio::io_context m_io{1};
  // A list, because running coroutines hold on to their members, which must not move as the crowd
  // grows.
  std::list<Member> m_members;
};

}  // namespace

void IdleInLobby(const ServerAddress& server, int clients, const std::function<void()>& whileIdle) {
  Crowd crowd(server);
  for (int i = 0; i < clients; ++i) {
    Member& member = crowd.Add();
    crowd.Run(member.Connect());
    crowd.Run(member.Ask(relay::Encode(relay::JoinLobby{})));
    crowd.Start(member.KeepAlive());
    crowd.Start(member.Listen(crowd.delays));
  }
  crowd.RunFor(kRelaySilence + std::chrono::seconds(1));
  // Nothing runs the context during this call: the connections stay open, but no pings go out.
  whileIdle();
}

std::vector<double> PlayInRooms(const ServerAddress& server, int rooms, int callsPerSecond, std::chrono::seconds span) {
  Crowd crowd(server);
  const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / callsPerSecond;
  std::minstd_rand random;
  for (int i = 0; i < 2 * rooms; ++i) {
    const std::string room = std::to_string(i / 2);
    Member& member = crowd.Add();
    crowd.Run(member.Connect());
    // Members 0 and 1 share room "0". The even one creates it, and Run waits for the answer before
    // the odd one joins.
    crowd.Run(member.Ask(i % 2 ? relay::Encode(relay::JoinRoom{room}) : relay::Encode(relay::CreateRoom{{room}})));
    crowd.Start(member.Listen(crowd.delays));
    // Spreads the first calls over one period: at 200 ms, a draw of 250 gives 50 ms.
    crowd.Start(member.Play(period * (random() % 1000) / 1000, period));
  }
  // Drops the delays from the time when members were still joining, and from one second more.
  crowd.RunFor(std::chrono::seconds(1));
  crowd.delays.clear();
  crowd.RunFor(span);
  return std::move(crowd.delays);
}

}  // namespace skewer::bench
