#include "server/network/listener.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <list>
#include <map>
#include <thread>
#include <vector>

#include "base/log.h"
#include "protocol/wire/host_port.h"
#include "server/network/connection.h"
#include "server/network/handshake_turns.h"
#include "server/relay/relay.h"

namespace skewer::server {
namespace {

namespace asio = boost::asio;
using asio::use_awaitable;
using asio::ip::tcp;
using wire::error_code;

constexpr auto kTick = std::chrono::milliseconds(200);
constexpr auto kLastAnswer = std::chrono::seconds(5);
// After so many newcomers hung up on in one turn, the network thread lets the others wait for a moment.
constexpr int kMostRefusedAtOnce = 8;
constexpr auto kRefusalPause = std::chrono::milliseconds(2);

// Descriptors kept for the database, the log, the port and the event loop, and for whatever else the process opens.
constexpr rlim_t kOtherDescriptors = 64;

// A connection that could not have a descriptor would only wait to be accepted until it gives up.
int ConnectionLimit(int configured) {
  rlimit descriptors{};
  if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) return configured;
  const rlim_t room = descriptors.rlim_cur > 2 * kOtherDescriptors ? descriptors.rlim_cur - kOtherDescriptors
                                                                   : descriptors.rlim_cur / 2;
  return static_cast<int>(std::min<rlim_t>(configured, room));
}

// Whom the limits per address count: nobody for this machine, and for IPv6 the network, which a home has whole.
std::string LimitedAs(asio::ip::address address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  }
  if (address == asio::ip::address_v4::loopback() || address == asio::ip::address_v6::loopback()) return "";
  if (address.is_v4()) return address.to_string();
  auto bytes = address.to_v6().to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string();
}

}  // namespace

class Listener::Runner {
 public:
  explicit Runner(const ServerSettings& settings)
      : m_limits(settings.limits),
        m_connectionLimit(ConnectionLimit(m_limits.connections)),
        m_gate(m_limits.callsPerAddress),
        m_relay(m_limits) {
    auto place = wire::HostPort::Parse(settings.listen);
    if (place && place->host == "localhost") place->host = "127.0.0.1";
    error_code error;
    const auto address = asio::ip::make_address(place ? place->host : "", error);
    if (error) throw std::runtime_error("The place to listen at must look like 0.0.0.0:7440");

    if (!settings.tlsCertificate.empty() || !settings.tlsKey.empty()) {
      m_tls = wire::MakeServerTls(settings.tlsCertificate, settings.tlsKey);
    } else if (!address.is_loopback()) {
      throw std::runtime_error("Listening anywhere but on loopback needs a TLS certificate and its key");
    }

    try {
      m_acceptor = tcp::acceptor(m_io, {address, place->port});
    } catch (const boost::system::system_error& failure) {
      throw std::runtime_error(fmt::format("Cannot listen at {}: {}", settings.listen, failure.code().message()));
    }
    place->port = m_acceptor.local_endpoint().port();
    url = (m_tls ? "https://" : "http://") + place->ToString();
  }

  void Start(BackendService& backend) {
    asio::co_spawn(m_io, Accept(backend), asio::detached);
    asio::co_spawn(m_io, Tick(), asio::detached);
    m_thread = std::thread([this] { m_io.run(); });
  }

  void StopTakingRooms() {
    asio::post(m_io, [this] { m_relay.StopTakingRooms(); });
  }
  int RoomsUnderWay() const { return m_roomsUnderWay; }

  void Stop() {
    if (!m_thread.joinable()) return;
    asio::post(m_io, [this] {
      m_acceptor.close();
      m_tick.cancel();
      m_gate.Open();
      for (const auto& connection : m_connections) {
        connection->isEnding = true;
        connection->ExpireAfter(kLastAnswer);
        if (!connection->isAnswering) connection->channel.Close();
      }
    });
    m_thread.join();
  }

  std::string url;

 private:
  // Takes all that wait, up to a point, each time it has its turn on the thread: one at a time, a busy thread would
  // let the queue of connections overflow, and a client whose connection is dropped there tries again only seconds
  // later. The backend outlives the thread, which Stop joins.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
  asio::awaitable<void> Accept(BackendService& backend) {
    constexpr int kMostAtOnce = 64;
    m_acceptor.non_blocking(true);
    asio::steady_timer pause(m_io);
    while (m_acceptor.is_open()) {
      error_code error;
      tcp::endpoint remote;
      tcp::socket socket(m_io);
      co_await m_acceptor.async_accept(socket, remote, asio::redirect_error(use_awaitable, error));
      if (!m_acceptor.is_open()) break;
      try {
        if (error) throw boost::system::system_error(error);
        int refused = Admit(std::move(socket), LimitedAs(remote.address()), backend) ? 0 : 1;
        for (int more = 1; more < kMostAtOnce && refused < kMostRefusedAtOnce; ++more) {
          tcp::socket next(m_io);
          m_acceptor.accept(next, remote, error);
          if (error == asio::error::would_block || error == asio::error::try_again) break;
          if (error) throw boost::system::system_error(error);
          if (!Admit(std::move(next), LimitedAs(remote.address()), backend)) ++refused;
        }
        // Those hung up on connect again at once, and each time round costs the core an accept and a close, so they
        // wait in the queue for a moment instead, with the newcomers among them.
        if (refused >= kMostRefusedAtOnce) {
          pause.expires_after(kRefusalPause);
          co_await pause.async_wait(asio::redirect_error(use_awaitable, error));
        }
        continue;
      } catch (const std::exception& failure) {
        log::Warning("Cannot accept a connection: {}", failure.what());
      }
      // Most likely there are no descriptors left, and trying again at once would only spin.
      pause.expires_after(kTick);
      co_await pause.async_wait(use_awaitable);
    }
  }

  // With a reset, which costs the core less than an orderly close and leaves nothing behind on the server's side.
  static void HangUp(tcp::socket& socket) {
    error_code ignored;
    socket.set_option(asio::socket_base::linger(true, 0), ignored);  // NOLINT(bugprone-unused-return-value)
    socket.close(ignored);                                           // NOLINT(bugprone-unused-return-value)
  }

  // At the limit, a connection that holds its place without getting anywhere makes room, from the address that has
  // the most first, as keeping it is only a convenience; without one the newcomer is hung up on, as it is when its
  // address connects again and again. Whether the newcomer was let in.
  bool Admit(tcp::socket socket, const std::string& address, BackendService& backend) {
    const auto refuse = [&socket] {
      HangUp(socket);
      return false;
    };
    if (!address.empty() && m_countByAddress[address] >= m_limits.connectionsPerAddress) return refuse();
    if (std::ssize(m_connections) - m_evicted >= m_connectionLimit) {
      // An address that has had its share of handshakes takes nobody's place: that would only have the connection
      // closed come back, and the two cost a handshake each time round.
      if (m_tls && m_handshakes.Owes(address, Connection::Clock::now())) return refuse();
      Connection* const holder = m_holders.ToClose(address);
      if (!holder) return refuse();
      holder->Hold(std::nullopt);
      holder->isEvicted = true;
      m_holders.Count(holder->address, -1);
      ++m_evicted;
      holder->channel.Close();
    }
    const auto connection = std::make_shared<Connection>(std::move(socket), m_tls, m_gate, m_holders);
    connection->address = address;
    if (m_tls) {
      // What waits for its turn holds on to the connection.
      connection->channel.PaceHandshake([this, address, raw = connection.get()](std::function<void()> goOn) {
        m_handshakes.Wait(address, std::move(goOn), [raw] { return !raw->channel.Socket().is_open(); });
      });
    }
    ++m_countByAddress[address];
    m_holders.Count(address, 1);
    const auto place = m_connections.insert(m_connections.end(), connection);
    // However it ends, that is the client's affair.
    asio::co_spawn(m_io, Serve(connection, backend, m_relay, m_limits), [this, place, address](std::exception_ptr) {
      (*place)->channel.Close();
      (*place)->Hold(std::nullopt);
      if ((*place)->isEvicted) {
        --m_evicted;
      } else {
        m_holders.Count(address, -1);
      }
      m_connections.erase(place);
      if (--m_countByAddress[address] == 0) m_countByAddress.erase(address);
      if (HasStopped()) m_tick.cancel();
    });
    return true;
  }

  // A body that has come slower than the floor makes room first, and is closed once its grace has passed: whether it is
  // to be closed now.
  bool LookAtBody(Connection& connection, Connection::Clock::time_point now) const {
    const auto since = now - *connection.bodySince;
    const bool isSlow = static_cast<double>(connection.bodyBytes) <
                        static_cast<double>(m_limits.bodyBytesPerSecond) * std::chrono::duration<double>(since).count();
    if (isSlow && since >= m_limits.bodyGrace) return true;
    connection.Hold(isSlow ? std::optional(Holders::Kind::SlowBody) : std::nullopt);
    return false;
  }

  // One sweep costs less than a timer for each connection that every message would have to set again. Those that
  // came together are due together, hundreds in one sweep when many are held without progress, and each one closed
  // costs its coroutine's end too: they go a few at a time, and whatever else waits goes between.
  asio::awaitable<void> Tick() {
    constexpr std::size_t kClosedAtOnce = 16;
    std::vector<std::shared_ptr<Connection>> due;
    while (!HasStopped()) {
      const auto now = Connection::Clock::now();
      for (const auto& connection : m_connections) {
        const bool isDue = connection->deadline <= now ||
                           (connection->bodySince && !connection->isEvicted && LookAtBody(*connection, now));
        if (isDue) due.push_back(connection);
      }
      for (std::size_t closed = 0; closed < due.size(); ++closed) {
        if (closed > 0 && closed % kClosedAtOnce == 0) co_await asio::post(m_io, use_awaitable);
        due[closed]->channel.Close();
      }
      due.clear();
      m_handshakes.Forget(now);
      m_relay.Tick(now);
      m_roomsUnderWay = m_relay.RoomCount();
      // The last connection may have ended between the closes, which could not wake a timer not yet set.
      if (HasStopped()) break;
      error_code cancelled;
      m_tick.expires_after(kTick);
      co_await m_tick.async_wait(asio::redirect_error(use_awaitable, cancelled));
    }
  }

  bool HasStopped() const { return !m_acceptor.is_open() && m_connections.empty(); }

  const Limits m_limits;
  const int m_connectionLimit;
  asio::io_context m_io{1};
  wire::TlsContext m_tls;
  tcp::acceptor m_acceptor{m_io};
  asio::steady_timer m_tick{m_io};
  HandshakeTurns m_handshakes{m_io.get_executor(), m_limits.handshakeStepsAtOnce, m_limits.handshakeStepEvery,
                              m_limits.owedHandshakeEvery};
  CallGate m_gate;
  Relay m_relay;
  Holders m_holders;
  std::atomic<int> m_roomsUnderWay = 0;
  std::list<std::shared_ptr<Connection>> m_connections;
  // Those closed to make room whose coroutines have yet to end.
  std::ptrdiff_t m_evicted = 0;
  std::map<std::string, int> m_countByAddress;
  std::thread m_thread;
};

Listener::Listener(const ServerSettings& settings) : m_runner(std::make_unique<Runner>(settings)) {}
// Only running short of memory could throw here, and then the server cannot stop in order anyway.
Listener::~Listener() { Stop(); }  // NOLINT(bugprone-exception-escape)

const std::string& Listener::Url() const { return m_runner->url; }
void Listener::Start(BackendService& backend) { m_runner->Start(backend); }
void Listener::Stop() { m_runner->Stop(); }
void Listener::StopTakingRooms() { m_runner->StopTakingRooms(); }
int Listener::RoomsUnderWay() const { return m_runner->RoomsUnderWay(); }

}  // namespace skewer::server
