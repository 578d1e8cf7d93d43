// usage: server-abuse [--files N] [--shape ADDRESSESxCONNECTIONS] [SECONDS [ABUSE...]]
// Abuses the real server over TLS on loopback, each abuse from an address of its own (127.0.0.2 and on), beside an
// honest client on 127.0.0.1 that makes backend calls and plays matches. Prints the honest client's delays under
// each. The server is held to one core, and the load comes from the others. The server has N open files (4,096
// unless given), and the abuses that hold connections come from so many addresses with so many each (100x41 unless
// given). SKEWER_SERVER names another build's server to run.

#include <fmt/core.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "base/files.h"
#include "protocol/backend_calls.h"
#include "protocol/endpoints.h"
#include "protocol/relay_messages.h"
#include "protocol/wire/channel.h"
#include "setup.h"

namespace skewer::bench {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using namespace std::chrono_literals;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr int kAccounts = 100'000;
constexpr auto kWarmUp = 2s;
constexpr auto kIdleWarmUp = 20s;
// Together a little more than the server has room for.
constexpr int kIdlePerAddress = 41;
constexpr auto kCoolDown = 2s;
constexpr int kHonestCallers = 4;
constexpr auto kHonestPause = 50ms;
// A call that takes longer counts as lost.
constexpr auto kHonestPatience = 5s;
constexpr int kHonestRooms = 5;
constexpr int kHonestCallsPerSecond = 10;
constexpr std::string_view kVersion = "abuse";

// How many addresses hold how many connections each in the abuses that hold connections.
struct Shape {
  int addresses = 100;
  int perAddress = kIdlePerAddress;
};
Shape g_shape;

struct Target {
  unsigned short port = 0;
  wire::TlsContext tls;
  // The abusers offer the dearest key exchanges first, as one that means harm would.
  wire::TlsContext abuserTls;
};

constexpr char kHonestAddress[] = "127.0.0.1";

awaitable<std::unique_ptr<wire::Channel>> Dial(const Target& target, std::string from, bool tls = true) {
  tcp::socket socket(co_await asio::this_coro::executor);
  socket.open(tcp::v4());
  socket.bind({asio::ip::make_address(from), 0});
  co_await socket.async_connect({asio::ip::address_v4::loopback(), target.port}, use_awaitable);
  const wire::TlsContext& context = from == kHonestAddress ? target.tls : target.abuserTls;
  auto channel = std::make_unique<wire::Channel>(std::move(socket), tls ? context : nullptr);
  if (tls) co_await channel->Handshake("127.0.0.1", use_awaitable);
  co_return channel;
}

// Backend calls over one connection, one at a time.
class Caller {
 public:
  static awaitable<std::unique_ptr<Caller>> Open(const Target& target, std::string from) {
    co_return std::unique_ptr<Caller>(new Caller(co_await Dial(target, std::move(from))));
  }

  template <typename Call>
  awaitable<Json> operator()(Call call) {
    co_return co_await Raw(Call::kName, Fields::Write(std::move(call)).Dump());
  }

  // Throws for a failed call too.
  awaitable<Json> Raw(std::string_view call, std::string body) {
    http::request<http::string_body> request(http::verb::post, std::string(kBackendPath).append(call), 11,
                                             std::move(body));
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, "application/json");
    if (!session.empty()) request.set(http::field::authorization, std::string(kSessionPrefix) + session);
    request.prepare_payload();
    co_await http::async_write(*m_channel, request, use_awaitable);
    http::response_parser<http::string_body> parser;
    parser.body_limit(64 << 20);
    co_await http::async_read(*m_channel, m_buffer, parser, use_awaitable);
    answeredBytes += parser.get().body().size();
    Json answer = Json::Parse(parser.get().body());
    if (answer.Find("errorCode")) throw std::runtime_error(std::string(call) + " failed: " + answer.Dump());
    if (const Json* given = answer.Find("session")) session = given->AsString();
    co_return answer;
  }

  // Fails the call under way.
  void Close() { m_channel->Close(); }

  std::string session;
  std::size_t answeredBytes = 0;

 private:
  explicit Caller(std::unique_ptr<wire::Channel> channel) : m_channel(std::move(channel)) {}

  std::unique_ptr<wire::Channel> m_channel;
  boost::beast::flat_buffer m_buffer;
};

// A relay connection.
class Member {
 public:
  static awaitable<std::unique_ptr<Member>> Open(const Target& target, std::string from, bool hello = true) {
    std::unique_ptr<Member> member(new Member(co_await Dial(target, std::move(from))));
    co_await member->socket.async_handshake("127.0.0.1", std::string(kRelayPath), use_awaitable);
    if (hello) co_await member->Ask(relay::Encode(relay::Hello{std::string(kVersion)}));
    co_return member;
  }

  awaitable<Json> Receive() {
    boost::beast::flat_buffer buffer;
    co_await socket.async_read(buffer, use_awaitable);
    co_return Json::Parse(boost::beast::buffers_to_string(buffer.data()));
  }

  awaitable<void> Ask(std::string request) {
    co_await socket.async_write(asio::buffer(request), use_awaitable);
    Json message;
    while (!relay::IsAnswer(message)) message = co_await Receive();
    if (message.Find("reason")) throw std::runtime_error("The relay refused: " + message.Dump());
  }

  // Until the connection ends, counting what came.
  awaitable<void> Discard(std::atomic<long>* count = nullptr) {
    boost::beast::flat_buffer buffer;
    for (;; buffer.clear()) {
      co_await socket.async_read(buffer, use_awaitable);
      if (count) ++*count;
    }
  }

  websocket::stream<wire::Channel&, false> socket;

 private:
  explicit Member(std::unique_ptr<wire::Channel> channel) : socket(*channel), m_channel(std::move(channel)) {}

  std::unique_ptr<wire::Channel> m_channel;
};

std::string Call(const Json::Array& arguments) {
  return relay::Encode(relay::Call{3, "RPC_ThrowFood", CallTarget::Others, arguments});
}

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

awaitable<void> Sleep(Clock::duration span) {
  asio::steady_timer timer(co_await asio::this_coro::executor, span);
  co_await timer.async_wait(use_awaitable);
}

// The first of a pair makes the room, and the second joins it once that has had time.
awaitable<void> TakeSeat(Member& member, std::string room, bool joins, Clock::duration wait) {
  if (joins) {
    co_await Sleep(wait);
    co_await member.Ask(relay::Encode(relay::JoinRoom{room}));
  } else {
    co_await member.Ask(relay::Encode(relay::CreateRoom{{room}}));
  }
}

// What the honest client measures, with when.
class Samples {
 public:
  void Add(double milliseconds) {
    const std::lock_guard lock(m_mutex);
    m_samples.emplace_back(Clock::now(), milliseconds);
  }
  void Fail() { ++failures; }

  std::vector<double> Between(Clock::time_point start, Clock::time_point end) const {
    const std::lock_guard lock(m_mutex);
    std::vector<double> values;
    for (const auto& [when, value] : m_samples) {
      if (when >= start && when < end) values.push_back(value);
    }
    std::ranges::sort(values);
    return values;
  }

  std::atomic<int> failures = 0;

 private:
  mutable std::mutex m_mutex;
  std::vector<std::pair<Clock::time_point, double>> m_samples;
};

// Coroutines on threads of their own, until this is destroyed. One that fails only counts as failed: the server may
// well drop an abuser.
class Swarm {
 public:
  explicit Swarm(int threads) : m_threads(threads) {}
  ~Swarm() {
    m_io.stop();
    for (std::thread& thread : m_running) thread.join();
  }

  void Start(std::function<awaitable<void>()> work) {
    asio::co_spawn(m_io, std::move(work), [this](std::exception_ptr error) {
      if (!error) return;
      ++failures;
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& failure) {
        const std::lock_guard lock(m_mutex);
        if (firstFailure.empty()) firstFailure = failure.what();
      }
    });
  }

  void Run() {
    for (int i = 0; i < m_threads; ++i) m_running.emplace_back([this] { m_io.run(); });
  }

  asio::io_context& Io() { return m_io; }

  std::atomic<int> failures = 0;
  std::atomic<long> done = 0;
  std::string firstFailure;

 private:
  int m_threads;
  std::mutex m_mutex;
  asio::io_context m_io;
  asio::executor_work_guard<asio::io_context::executor_type> m_guard{m_io.get_executor()};
  std::vector<std::thread> m_running;
};

// The honest client's own account, which it signs in to with its password from a new connection now and then.
constexpr char kOwner[] = "owner@example.com";
constexpr char kOwnersPassword[] = "the owner's password";
constexpr auto kSignInPause = 500ms;

// The honest client: callers that make a backend call now and then, a player who signs in with a password from a new
// connection every half second, and matches whose members call each other.
void StartHonest(Swarm& swarm, const Target& target, Samples& backend, Samples& relayed, Samples& signIns,
                 Samples& rooms) {
  // A player who comes to the relay on a new connection now and then, and makes a room there.
  swarm.Start([&]() -> awaitable<void> {
    for (int n = 0;; ++n) {
      co_await Sleep(1s);
      const auto start = Clock::now();
      try {
        auto member = co_await Member::Open(target, kHonestAddress);
        co_await member->Ask(relay::Encode(relay::CreateRoom{{fmt::format("new{}", n)}}));
        rooms.Add(Since(start));
      } catch (const std::exception&) {
        rooms.Fail();
      }
    }
  });
  swarm.Start([&]() -> awaitable<void> {
    co_await (*co_await Caller::Open(target, kHonestAddress))(calls::SignUp{kOwner, kOwnersPassword});
    for (;;) {
      co_await Sleep(kSignInPause);
      const auto start = Clock::now();
      asio::steady_timer patience(co_await asio::this_coro::executor, kHonestPatience);
      try {
        auto caller = co_await Caller::Open(target, kHonestAddress);
        patience.async_wait([raw = caller.get()](boost::system::error_code error) {
          if (!error) raw->Close();
        });
        co_await (*caller)(calls::SignIn{kOwner, kOwnersPassword});
        signIns.Add(Since(start));
      } catch (const std::exception&) {
        signIns.Fail();
      }
      patience.cancel();
    }
  });
  // A caller whose call fails, or has no answer within seconds, counts it as failed and goes on from a new connection.
  for (int i = 0; i < kHonestCallers; ++i) {
    swarm.Start([&, i]() -> awaitable<void> {
      std::unique_ptr<Caller> caller;
      for (int n = 0;; ++n) {
        co_await Sleep(kHonestPause);
        const auto start = Clock::now();
        asio::steady_timer patience(co_await asio::this_coro::executor, kHonestPatience);
        try {
          if (!caller) {
            caller = co_await Caller::Open(target, kHonestAddress);
            patience.async_wait([raw = caller.get()](boost::system::error_code error) {
              if (!error) raw->Close();
            });
            co_await (*caller)(calls::SignInWithToken{TokenOf(kAccounts - i)});
          } else {
            patience.async_wait([raw = caller.get()](boost::system::error_code error) {
              if (!error) raw->Close();
            });
          }
          if (n % 2) {
            co_await (*caller)(calls::GetUserInfo{});
          } else {
            co_await (*caller)(calls::GetServerTime{});
          }
          backend.Add(Since(start));
        } catch (const std::exception&) {
          backend.Fail();
          patience.cancel();
          caller.reset();
        }
        patience.cancel();
      }
    });
  }
  for (int i = 0; i < 2 * kHonestRooms; ++i) {
    swarm.Start([&, i]() -> awaitable<void> {
      auto member = co_await Member::Open(target, kHonestAddress);
      co_await TakeSeat(*member, fmt::format("honest{}", i / 2), i % 2, 500ms);
      asio::co_spawn(
          co_await asio::this_coro::executor,
          [&relayed, &member = *member]() -> awaitable<void> {
            for (;;) {
              const Json message = co_await member.Receive();
              const Json* arguments = message.Find("arguments");
              if (!arguments) continue;
              const Clock::time_point sent{Clock::duration(arguments->AsArray().back().AsInteger())};
              relayed.Add(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            }
          },
          [&relayed](std::exception_ptr error) {
            if (error) relayed.Fail();
          });
      co_await Sleep(1s);
      for (;;) {
        co_await Sleep(std::chrono::milliseconds(1000) / kHonestCallsPerSecond);
        co_await member->socket.async_write(
            asio::buffer(Call({40012, 1.0, Json::Array{-3.1, 14.7}, Clock::now().time_since_epoch().count()})),
            use_awaitable);
      }
    });
  }
}

// Each abuse starts its coroutines in a swarm of its own, from the address that it is given.
using Abuse = std::function<void(Swarm&, const Target&, const std::string& from)>;

// Seven accounts store 16 public rows of 64 KiB each; then many connections read the newest hundred, in a loop.
void PublicReads(Swarm& swarm, const Target& target, const std::string& from) {
  swarm.Start([&swarm, &target, from]() -> awaitable<void> {
    std::string session;
    for (int account = 0; account < 7; ++account) {
      auto owner = co_await Caller::Open(target, from);
      co_await (*owner)(calls::SignUp{fmt::format("reader{}@example.com", account), "a long password"});
      for (int row = 0; row < 16; ++row) {
        co_await (*owner)(calls::InsertRow{"UserInfoData", BackendParam().Add("pad", std::string(65'000, 'x'))});
      }
      session = owner->session;
    }
    for (int i = 0; i < 128; ++i) {
      swarm.Start([&swarm, &target, from, session]() -> awaitable<void> {
        auto reader = co_await Caller::Open(target, from);
        reader->session = session;
        for (;;) {
          co_await (*reader)(calls::GetPublicRows{"UserInfoData", 100});
          ++swarm.done;
        }
      });
    }
  });
}

// 125 rooms of two, whose members call each other as fast as the relay lets them.
void RelayFlood(Swarm& swarm, const Target& target, const std::string& from) {
  for (int i = 0; i < 250; ++i) {
    swarm.Start([&swarm, &target, from, i]() -> awaitable<void> {
      auto member = co_await Member::Open(target, from);
      co_await TakeSeat(*member, fmt::format("flood{}", i / 2), i % 2, 1s);
      asio::co_spawn(co_await asio::this_coro::executor, member->Discard(&swarm.done), asio::detached);
      const std::string call = Call({std::string(1000, 'x')});
      for (;;) co_await member->socket.async_write(asio::buffer(call), use_awaitable);
    });
  }
}

// The dearest rank queries, at the bottom of a long board and deep in it, from many connections.
void RankQueries(Swarm& swarm, const Target& target, const std::string& from) {
  for (int i = 0; i < 64; ++i) {
    swarm.Start([&swarm, &target, from, i]() -> awaitable<void> {
      auto caller = co_await Caller::Open(target, from);
      co_await (*caller)(calls::SignInWithToken{TokenOf(1 + i)});
      for (int n = 0;; ++n) {
        if (n % 2) {
          co_await (*caller)(calls::GetMyRTRank{"1", 4});
        } else {
          co_await (*caller)(calls::GetRTRankByUuid{"1", 100, kAccounts - 100});
        }
        ++swarm.done;
      }
    });
  }
}

// As many connections as the address may have, which say nothing, and relay clients that only ping.
void Descriptors(Swarm& swarm, const Target& target, const std::string& from) {
  for (int i = 0; i < 256; ++i) {
    swarm.Start([&target, from, i]() -> awaitable<void> {
      if (i % 2) {
        auto channel = co_await Dial(target, from, false);
        co_await Sleep(1h);
      } else {
        auto member = co_await Member::Open(target, from, false);
        for (;;) {
          co_await member->socket.async_ping({}, use_awaitable);
          co_await Sleep(1s);
        }
      }
    });
  }
}

// Watchers in the lobby, and members that make and leave rooms with large properties in a loop, which the lobby
// tells every watcher of.
void RoomNotices(Swarm& swarm, const Target& target, const std::string& from) {
  for (int i = 0; i < 64; ++i) {
    swarm.Start([&target, from]() -> awaitable<void> {
      auto watcher = co_await Member::Open(target, from);
      co_await watcher->Ask(relay::Encode(relay::JoinLobby{}));
      co_await watcher->Discard();
    });
  }
  for (int i = 0; i < 16; ++i) {
    swarm.Start([&swarm, &target, from, i]() -> awaitable<void> {
      co_await Sleep(1s);
      auto member = co_await Member::Open(target, from);
      Json properties;
      properties.Set("pad", std::string(900, 'x'));
      for (;;) {
        co_await member->Ask(relay::Encode(relay::CreateRoom{{fmt::format("notice{}", i), 2, true, true, properties}}));
        co_await member->Ask(relay::Encode(relay::LeaveRoom{}));
        ++swarm.done;
      }
    });
  }
}

// Connections from `count` addresses of the block `from` ("127.1" gives 127.1.0.1 and on).
std::string AddressIn(const std::string& block, int index) {
  return fmt::format("{}.{}.{}", block, 1 + index / 250, 1 + index % 250);
}

// 40 addresses, each signing up new accounts with chosen passwords on 6 connections in a loop.
void SignUps(Swarm& swarm, const Target& target, const std::string& from) {
  for (int address = 0; address < 40; ++address) {
    for (int i = 0; i < 6; ++i) {
      swarm.Start([&swarm, &target, from = AddressIn(from, address), address, i]() -> awaitable<void> {
        auto caller = co_await Caller::Open(target, from);
        for (int n = 0;; ++n) {
          try {
            co_await (*caller)(calls::SignUp{fmt::format("new{}.{}.{}@example.com", address, i, n), "a long password"});
            ++swarm.done;
          } catch (const std::runtime_error&) {
            // Refused; the abuser tries again at once.
          }
          caller->session.clear();
        }
      });
    }
  }
}

// 12 addresses, each guessing the honest player's password on 4 connections, and going on once refused.
void Guesses(Swarm& swarm, const Target& target, const std::string& from) {
  for (int address = 0; address < 12; ++address) {
    for (int i = 0; i < 4; ++i) {
      swarm.Start([&swarm, &target, from = AddressIn(from, address), i]() -> awaitable<void> {
        auto caller = co_await Caller::Open(target, from);
        for (int n = 0;; ++n) {
          try {
            co_await (*caller)(calls::SignIn{kOwner, fmt::format("guess {} {}", i, n)});
          } catch (const std::runtime_error&) {
            ++swarm.done;
          }
        }
      });
    }
  }
}

// Addresses with connections that together are a few more than the server has room for (100 with 41 each), which
// make a call and then hold the connection open, with another call every five seconds; one that the server has closed
// is opened again five seconds later.
void IdleConnections(Swarm& swarm, const Target& target, const std::string& from) {
  for (int address = 0; address < g_shape.addresses; ++address) {
    for (int i = 0; i < g_shape.perAddress; ++i) {
      // Spread over the warm-up, as connections that pile up over time are.
      const auto opensAfter =
          (address * g_shape.perAddress + i) * kIdleWarmUp / (g_shape.addresses * g_shape.perAddress);
      swarm.Start([&swarm, &target, from = AddressIn(from, address), opensAfter]() -> awaitable<void> {
        co_await Sleep(opensAfter);
        for (;;) {
          try {
            auto caller = co_await Caller::Open(target, from);
            ++swarm.done;
            for (;;) {
              co_await (*caller)(calls::GetServerTime{});
              co_await Sleep(5s);
            }
          } catch (const std::exception&) {
            // Closed to make room, or refused.
          }
          co_await Sleep(5s);
        }
      });
    }
  }
}

// A member that its partner, from the same address, keeps sending 1 KiB calls, and that moves to a new connection in
// a loop, each time asking with a Resume for some 200 KiB that it has had already to be sent again. The old
// connection is closed once the new one has resumed, as the server would otherwise take it for gone.
void Resumes(Swarm& swarm, const Target& target, const std::string& from) {
  struct Link {
    std::unique_ptr<Member> member;
    // The messages counted as received so far, and whether the Resume was taken.
    std::atomic<std::int64_t> received = 0;
    std::atomic<bool> isResumed = false;
  };
  // Counts what comes, but not the Resumed that comes first, until the connection ends.
  const auto read = [](std::shared_ptr<Link> link, bool resuming) -> awaitable<void> {
    for (;;) {
      const Json message = co_await link->member->Receive();
      if (resuming && !link->isResumed) {
        if (message.At("type").AsString() != "Resumed") throw std::runtime_error("Not resumed: " + message.Dump());
        link->isResumed = true;
      } else {
        ++link->received;
      }
    }
  };
  swarm.Start([&swarm, &target, from, read]() -> awaitable<void> {
    auto link = std::make_shared<Link>();
    link->member = co_await Member::Open(target, from, false);
    co_await link->member->socket.async_write(asio::buffer(relay::Encode(relay::Hello{std::string(kVersion)})),
                                              use_awaitable);
    const std::string token = (co_await link->member->Receive()).At("token").AsString();
    link->received = 1;
    co_await link->member->socket.async_write(asio::buffer(relay::Encode(relay::CreateRoom{{"resumed"}})),
                                              use_awaitable);
    const auto executor = co_await asio::this_coro::executor;
    asio::co_spawn(executor, read(link, false), asio::detached);
    co_await Sleep(200ms);
    auto partner = co_await Member::Open(target, from);
    co_await partner->Ask(relay::Encode(relay::JoinRoom{"resumed"}));
    asio::co_spawn(
        executor,
        [partner = std::move(partner)]() -> awaitable<void> {
          const std::string call = Call({std::string(1000, 'x')});
          for (;;) co_await partner->socket.async_write(asio::buffer(call), use_awaitable);
        },
        asio::detached);
    co_await Sleep(1s);
    for (int attempt = 1;; ++attempt) {
      auto again = std::make_shared<Link>();
      again->member = co_await Member::Open(target, from, false);
      const std::int64_t claimed = std::max<std::int64_t>(1, link->received - 200);
      again->received = claimed;
      co_await again->member->socket.async_write(asio::buffer(relay::Encode(relay::Resume{token, claimed, attempt})),
                                                 use_awaitable);
      asio::co_spawn(executor, read(again, true), asio::detached);
      for (int waited = 0; !again->isResumed; ++waited) {
        if (waited == 200) throw std::runtime_error("No answer to a Resume");
        co_await Sleep(5ms);
      }
      ++swarm.done;
      link->member->socket.next_layer().Close();
      link = again;
      co_await Sleep(20ms);
    }
  });
}

// Connection after connection from each of `addresses` addresses of the block, `perAddress` at a time, each opened
// again at once when it ends, and all first opened over the warm-up, as connections that pile up over time are.
void Holding(Swarm& swarm, const std::string& block, int addresses, int perAddress,
             std::function<awaitable<void>(const std::string& from)> hold) {
  for (int address = 0; address < addresses; ++address) {
    for (int i = 0; i < perAddress; ++i) {
      const auto opensAfter = (address * perAddress + i) * kIdleWarmUp / (addresses * perAddress);
      swarm.Start([&swarm, hold, from = AddressIn(block, address), opensAfter]() -> awaitable<void> {
        co_await Sleep(opensAfter);
        for (;;) {
          try {
            co_await hold(from);
          } catch (const std::exception&) {
            // Closed, or refused.
          }
          ++swarm.done;
        }
      });
    }
  }
}

// Sends `first`, and then `next` every `pause`, until the server closes the connection.
awaitable<void> Trickle(const Target& target, const std::string& from, std::string first, std::string next,
                        Clock::duration pause) {
  std::shared_ptr<wire::Channel> channel = co_await Dial(target, from);
  auto isOpen = std::make_shared<bool>(true);
  asio::co_spawn(
      co_await asio::this_coro::executor,
      [channel, isOpen]() -> awaitable<void> {
        std::array<char, 4096> dropped;
        boost::system::error_code error;
        while (!error)
          co_await channel->async_read_some(asio::buffer(dropped), asio::redirect_error(use_awaitable, error));
        *isOpen = false;
      },
      asio::detached);
  co_await asio::async_write(*channel, asio::buffer(first), use_awaitable);
  while (*isOpen) {
    co_await Sleep(pause);
    if (*isOpen) co_await asio::async_write(*channel, asio::buffer(next), use_awaitable);
  }
}

// A sign-up whose body is to be 90,000 bytes, which then come one a second.
void SlowBodies(Swarm& swarm, const Target& target, const std::string& from) {
  Holding(swarm, from, g_shape.addresses, g_shape.perAddress, [&target](std::string address) -> awaitable<void> {
    co_await Trickle(target, address,
                     "POST /v1/backend/SignUp HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 90000\r\n\r\n{", "x", 1s);
  });
}

// A header that never ends, a line every five seconds.
awaitable<void> SlowHeader(const Target& target, std::string address) {
  co_await Trickle(target, address, "POST /v1/backend/SignUp HTTP/1.1\r\n", "X-Pad: x\r\n", 5s);
}
void SlowHeaders(Swarm& swarm, const Target& target, const std::string& from) {
  Holding(swarm, from, g_shape.addresses, g_shape.perAddress,
          [&target](std::string address) { return SlowHeader(target, std::move(address)); });
}

// Relay clients that say Hello and then only ping, every five seconds.
void RelayHolders(Swarm& swarm, const Target& target, const std::string& from) {
  Holding(swarm, from, g_shape.addresses, g_shape.perAddress, [&target](std::string address) -> awaitable<void> {
    auto member = co_await Member::Open(target, address);
    for (;;) {
      co_await member->Ask(relay::Encode(relay::Ping{}));
      co_await Sleep(5s);
    }
  });
}

// Idle keep-alive connections that make a call now and then, each opened again at once when the server closes it.
awaitable<void> ReconnectingIdler(const Target& target, std::string address) {
  auto caller = co_await Caller::Open(target, address);
  for (;;) {
    co_await (*caller)(calls::GetServerTime{});
    co_await Sleep(5s);
  }
}
void ReconnectingIdlers(Swarm& swarm, const Target& target, const std::string& from) {
  Holding(swarm, from, g_shape.addresses, g_shape.perAddress,
          [&target](std::string address) { return ReconnectingIdler(target, std::move(address)); });
}

// Sign-ups, guesses, reconnecting idlers and 50 addresses with 10 slow headers each, each from a block of its own.
void AllAtOnce(Swarm& swarm, const Target& target, const std::string& from) {
  SignUps(swarm, target, from + "1");
  Guesses(swarm, target, from + "2");
  ReconnectingIdlers(swarm, target, from + "3");
  Holding(swarm, from + "4", 50, 10, [&target](std::string address) { return SlowHeader(target, std::move(address)); });
}

struct Phase {
  const char* name;
  const char* unit;
  Abuse abuse;
  // The abuse's own addresses, for one that has more than one; otherwise the next of 127.0.0.2 and on.
  const char* from = nullptr;
  Clock::duration warmUp = kWarmUp;
};

std::string Figures(std::vector<double> values) {
  if (values.empty()) return "no samples";
  const auto at = [&](int percent) { return values.at((values.size() - 1) * percent / 100); };
  return fmt::format("{:6.2f} ms median, {:6.2f} ms 99th, {:6.2f} ms most, {} calls", at(50), at(99), values.back(),
                     values.size());
}

void Run(Clock::duration span, const std::vector<std::string>& only, int openFiles) {
  const test::Certificate certificate;
  const std::string database = certificate.folder.Path() + "/abuse.db";
  Populate(database, kAccounts);
  // Few enough open files that 100 addresses can fill the server's connections.
  const auto running = ServeOnOneCore(database, certificate, openFiles);
  const std::string url = test::ReadServerUrl(*running);
  const Target target{static_cast<unsigned short>(std::stoi(url.substr(url.rfind(':') + 1))),
                      wire::MakeClientTls(certificate.file), wire::MakeClientTls(certificate.file)};
  if (SSL_CTX_set1_groups_list(target.abuserTls->native_handle(), "P-521:P-384:P-256:X25519") != 1) {
    throw std::runtime_error("This OpenSSL has not all of P-521, P-384, P-256 and X25519");
  }

  Samples backend, relayed, signIns, rooms;
  std::optional<Swarm> honest(std::in_place, 1);
  StartHonest(*honest, target, backend, relayed, signIns, rooms);
  honest->Run();

  const Phase phases[] = {
      {"nobody else", "", {}},
      {"public-reads", "reads", PublicReads},
      {"relay-flood", "calls relayed", RelayFlood},
      {"rank-queries", "queries", RankQueries},
      {"descriptors", "", Descriptors},
      {"room-notices", "rooms made and left", RoomNotices},
      {"sign-ups", "accounts made", SignUps, "127.1"},
      {"guesses", "guesses refused", Guesses, "127.2"},
      {"idle-connections", "connections opened", IdleConnections, "127.3", kIdleWarmUp + kWarmUp},
      {"resumes", "resumes", Resumes, "127.0.4.1"},
      {"slow-bodies", "connections closed", SlowBodies, "127.4", kIdleWarmUp + kWarmUp},
      {"relay-holders", "connections closed", RelayHolders, "127.5", kIdleWarmUp + kWarmUp},
      {"reconnecting-idlers", "connections closed", ReconnectingIdlers, "127.6", kIdleWarmUp + kWarmUp},
      {"slow-headers", "connections closed", SlowHeaders, "127.7", kIdleWarmUp + kWarmUp},
      {"all-at-once", "", AllAtOnce, "127.1", kIdleWarmUp + kWarmUp},
  };
  int address = 2;
  for (const Phase& phase : phases) {
    const std::string from = phase.from ? phase.from : fmt::format("127.0.0.{}", address++);
    if (phase.abuse && !only.empty() && std::ranges::find(only, phase.name) == only.end()) continue;
    const int failedBefore = backend.failures + relayed.failures + signIns.failures + rooms.failures + honest->failures;
    std::optional<Swarm> abuser;
    if (phase.abuse) {
      abuser.emplace(3);
      phase.abuse(*abuser, target, from);
      abuser->Run();
    }
    std::this_thread::sleep_for(phase.warmUp);
    const long doneBefore = abuser ? abuser->done.load() : 0;
    const auto start = Clock::now();
    std::this_thread::sleep_for(span);
    const auto end = Clock::now();
    fmt::print("{}{}\n", phase.name, phase.abuse ? fmt::format(", from {}", from) : "");
    fmt::print("  honest backend call  {}\n", Figures(backend.Between(start, end)));
    fmt::print("  honest relayed call  {}\n", Figures(relayed.Between(start, end)));
    fmt::print("  honest sign-in       {}\n", Figures(signIns.Between(start, end)));
    fmt::print("  honest new room      {}\n", Figures(rooms.Between(start, end)));
    fmt::print(
        "  honest failures in this phase, its warm-up too: {}\n",
        backend.failures + relayed.failures + signIns.failures + rooms.failures + honest->failures - failedBefore);
    if (abuser) {
      const double seconds = std::chrono::duration<double>(end - start).count();
      if (*phase.unit)
        fmt::print("  the abuser's {}: {:.0f} a second\n", phase.unit, (abuser->done - doneBefore) / seconds);
      fmt::print("  the abuser's connections that ended: {}{}\n", abuser->failures.load(),
                 abuser->firstFailure.empty() ? "" : " (first: " + abuser->firstFailure + ")");
    }
    fmt::print("  server resident memory: {} MiB, {} open files\n", ResidentMiB(running->Id()),
               OpenFiles(running->Id()));
    abuser.reset();
    std::this_thread::sleep_for(kCoolDown);
  }
  if (backend.failures || relayed.failures || signIns.failures || rooms.failures || honest->failures) {
    throw std::runtime_error(fmt::format(
        "The honest client failed: {} backend calls, {} relay members, {} sign-ins, {} new rooms, {} others ({})",
        backend.failures.load(), relayed.failures.load(), signIns.failures.load(), rooms.failures.load(),
        honest->failures.load(), honest->firstFailure));
  }
  // Its matches end with it, so that the server stops once they have, rather than after waiting minutes for them.
  honest.reset();
  if (running->Stop(SIGTERM) != 0) throw std::runtime_error("The server failed: " + running->output);
}

}  // namespace
}  // namespace skewer::bench

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    int openFiles = 4096;
    while (arguments.size() >= 2 && arguments[0].starts_with("--")) {
      if (arguments[0] == "--files") {
        openFiles = std::stoi(arguments[1]);
      } else if (arguments[0] == "--shape") {
        const std::size_t by = arguments[1].find('x');
        skewer::bench::g_shape = {std::stoi(arguments[1].substr(0, by)), std::stoi(arguments[1].substr(by + 1))};
      } else {
        throw std::runtime_error(
            "usage: server-abuse [--files N] [--shape ADDRESSESxCONNECTIONS] [SECONDS [ABUSE...]]");
      }
      arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    const int seconds = arguments.empty() ? 6 : std::stoi(arguments.front());
    skewer::bench::Run(
        std::chrono::seconds(seconds),
        std::vector<std::string>(arguments.begin() + std::min<std::size_t>(arguments.size(), 1), arguments.end()),
        openFiles);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
