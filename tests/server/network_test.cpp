#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <list>
#include <regex>
#include <set>
#include <thread>

#include "protocol/relay_messages.h"
#include "protocol/secrets.h"
#include "protocol/wire/http_client.h"
#include "server/embedded_server.h"
#include "server/storage/database.h"
#include "server_support/caller.h"
#include "server_support/process.h"
#include "server_support/raw_socket.h"

namespace skewer::test {
namespace {

using namespace std::chrono_literals;
using relay::Encode;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Kind = wire::LinkError::Kind;

class Network : public testing::Test {
 protected:
  const std::string& Start(server::ServerSettings settings = {}) {
    settings.cheapPasswords = true;
    return running.emplace(folder.Path(), settings).Url();
  }

  std::unique_ptr<RawSocket> Member(const std::string& request, const char* from = "127.0.0.1",
                                    std::string_view answer = "RoomEntered") {
    auto member = std::make_unique<RawSocket>(running->Url(), from);
    member->UpgradeToRelay();
    member->SendMessage(Encode(relay::Hello{"1"}));
    member->SendMessage(request);
    EXPECT_THAT(member->ReadUntil(answer), HasSubstr(answer));
    return member;
  }

  TemporaryFolder folder;
  std::optional<server::EmbeddedServer> running;
};

std::string Post(const std::string& call, const std::string& body) {
  return fmt::format("POST /v1/backend/{} HTTP/1.1\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", call,
                     body.size(), body);
}

std::string Exchange(const std::string& url, const std::string& request, const char* from = "127.0.0.1") {
  RawSocket socket(url, from);
  socket.Send(request);
  return socket.ReadToEnd();
}

std::optional<Kind> FailureOf(const ServerAddress& address) {
  try {
    Caller{address}(calls::GetServerStatus{});
    return std::nullopt;
  } catch (const wire::LinkError& error) {
    return error.kind;
  }
}

TEST_F(Network, AClientTalksOnlyToAServerWithTheRightCertificate) {
  const Certificate good, stranger, otherHost("DNS:example.com");
  const std::string url = Start({.tlsCertificate = good.file, .tlsKey = good.keyFile});
  const std::string port = url.substr(url.rfind(':'));
  EXPECT_EQ(FailureOf({url, good.file}), std::nullopt);
  EXPECT_EQ(FailureOf({"https://localhost" + port + "/", good.file}), std::nullopt);
  EXPECT_EQ(FailureOf({url, stranger.file}), Kind::Untrusted);
  EXPECT_EQ(FailureOf({url, ""}), Kind::Untrusted);
  EXPECT_EQ(FailureOf({url, "/no/such/file"}), Kind::Untrusted);
  EXPECT_EQ(FailureOf({"http://127.0.0.1" + port}), Kind::Unreachable);

  const std::string misnamed = Start({.tlsCertificate = otherHost.file, .tlsKey = otherHost.keyFile});
  EXPECT_EQ(FailureOf({misnamed, otherHost.file}), Kind::Untrusted);
  EXPECT_EQ(FailureOf({"https://localhost" + misnamed.substr(misnamed.rfind(':')), otherHost.file}), Kind::Untrusted);
  EXPECT_THROW(Start({.tlsCertificate = good.file, .tlsKey = stranger.keyFile}), std::runtime_error);
}

// Handshakes take their turns only once their bytes have come: connections that say nothing, or that speak plain
// HTTP, hold up none of the many that do their handshakes at once. The silent ones would hold their turns for longer
// than a caller waits.
TEST_F(Network, HandshakesAtOnceAllEndThoughSomeSayNothing) {
  const Certificate certificate;
  const std::string url =
      Start({.tlsCertificate = certificate.file, .tlsKey = certificate.keyFile, .limits = {.handshake = 10min}});
  std::list<RawSocket> silent, rubbish;
  for (int i = 0; i < 4; ++i) silent.emplace_back(url, "127.0.0.2");
  std::vector<std::future<std::optional<Kind>>> callers;
  for (int i = 0; i < 32; ++i) {
    callers.push_back(std::async(std::launch::async, [&] { return FailureOf({url, certificate.file}); }));
    if (i % 8 == 0) rubbish.emplace_back(url, "127.0.0.3").Send("GET / HTTP/1.1\r\n\r\n");
  }
  for (auto& caller : callers) EXPECT_EQ(caller.get(), std::nullopt);
  // The server hangs up on those; a minute of silence would throw.
  for (RawSocket& socket : rubbish) socket.ReadToEnd();
}

TEST_F(Network, PlainConnectionsStayOnLoopback) {
  for (const char* place : {"0.0.0.0:0", "[::]:0"}) EXPECT_THROW(Start({.listen = place}), std::runtime_error) << place;
  for (const char* url : {"http://203.0.113.1", "http://example.com", "http://127.0.0.1.example.com"}) {
    EXPECT_THAT([&] { wire::HttpClient({url}); }, testing::ThrowsMessage<wire::LinkError>(HasSubstr("needs https")));
  }
  for (const char* url :
       {"", "example.com", "https://", "https://a:b", "https://a:99999", "https://a/b", "https://a@b"}) {
    EXPECT_THROW(wire::HttpClient({url}), wire::LinkError) << url;
  }
}

TEST_F(Network, BadRequestsGetAnErrorOrLoseTheirConnection) {
  const std::string url = Start({.limits = {.handshake = 10min}});
  Caller bystander({url});
  bystander(calls::SignUp{"kim", "pw"});

  const std::pair<std::string, const char*> refused[] = {
      {Post("NoSuchCall", "{}"), "404"},
      {"GET /v1/backend/GetServerStatus HTTP/1.0\r\n\r\n", "404"},
      {Post("SignUp", ""), "400"},
      {Post("SignUp", "[]"), "400"},
      {Post("SignUp", R"({"id":1,"password":"x"})"), "400"},
      {Post("SignUp", "{\"id\":\"\xff\",\"password\":\"x\"}"), "400"},
      {Post("GetLatestVersion", R"({"platform":7})"), "400"},
      {Post("GetServerStatus", std::string(17, '[') + std::string(17, ']')), "400"},
      {Post("GetServerStatus", std::string(90'000, '[')), "400"},
      {Post("GetServerStatus", "{}" + std::string(kLargestBackendRequest, ' ')), "413"},
      {"POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n{}", "413"},
      {"POST /v1/backend/GetServerStatus HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
           fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", kLargestBackendRequest + 1,
                       std::string(kLargestBackendRequest + 1, ' ')),
       "413"},
      {"POST /v1/backend/GetServerStatus HTTP/1.1\r\nX: " + std::string(10 << 10, 'x') + "\r\n\r\n{}", "431"},
      {"POST / HTTP/1.1\r\nX: " + std::string(20'000, 'x'), "431"},
  };
  for (const auto& [request, status] : refused) {
    const std::string answer = Exchange(url, request);
    EXPECT_THAT(answer, StartsWith(std::string("HTTP/1.1 ") + status)) << request.substr(0, 100);
    EXPECT_THAT(answer, HasSubstr("errorCode")) << request.substr(0, 100);
  }
  for (const std::string& request : {
           std::string("\x16\x03\x01 not HTTP\r\n\r\n"),
           "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1;" + std::string(300'000, 'x'),
       }) {
    EXPECT_EQ(Exchange(url, request), "") << request.substr(0, 100);
  }
  EXPECT_EQ(bystander(calls::GetUserInfo{}).Error(), "");
}

TEST_F(Network, DropsThoseWhoGoSilent) {
  const std::string url = Start({.limits = {.handshake = 500ms, .backendIdle = 500ms, .relaySilence = 500ms}});
  RawSocket mute(url), slow(url), member(url);
  slow.Send("POST /v1/backend/SignUp HTTP/1.1\r\nContent-Length: 10\r\n\r\n{");
  member.UpgradeToRelay();
  for (RawSocket* socket : {&mute, &slow, &member}) EXPECT_EQ(socket->ReadToEnd(), "");
}

TEST_F(Network, LimitsConnectionsAndPasswordAttemptsByAddress) {
  const std::string url =
      Start({.limits = {.connections = 8, .connectionsPerAddress = 2, .attemptsPerAddress = 3, .signUpsPerMinute = 2}});
  const auto guess = [&](int id, const char* from) {
    return Exchange(url, Post("SignIn", fmt::format(R"({{"id":"{}","password":"x"}})", id)), from).substr(0, 12);
  };
  const auto signUp = [&](const char* from) {
    return Exchange(url, Post("SignUp", fmt::format(R"({{"id":"{}","password":"pw"}})", RandomSecret(8))), from)
        .substr(0, 12);
  };
  for (int id = 0; id < 3; ++id) EXPECT_EQ(guess(id, "127.0.0.2"), "HTTP/1.1 401");
  EXPECT_EQ(guess(3, "127.0.0.2"), "HTTP/1.1 429");
  EXPECT_EQ(guess(3, "127.0.0.3"), "HTTP/1.1 401");
  // The sign-ups of an address that has used up its attempts leave the server's rate of new accounts to others.
  EXPECT_EQ(signUp("127.0.0.2"), "HTTP/1.1 429");
  for (const char* from : {"127.0.0.5", "127.0.0.6"}) EXPECT_EQ(signUp(from), "HTTP/1.1 201");
  // Those that the busy server refuses cost their address none of its attempts.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(signUp("127.0.0.6"), "HTTP/1.1 429");
  EXPECT_EQ(guess(6, "127.0.0.6"), "HTTP/1.1 401");

  std::list<RawSocket> held;
  for (int i = 0; i < 2; ++i) held.emplace_back(url, "127.0.0.3");
  EXPECT_EQ(guess(4, "127.0.0.3"), "");
  EXPECT_EQ(guess(4, "127.0.0.4"), "HTTP/1.1 401");
  // At the server's limit a newcomer is served still, in the place of one that only holds its connection open.
  for (int i = 0; i < 6; ++i) held.emplace_back(url);
  EXPECT_EQ(guess(5, "127.0.0.4"), "HTTP/1.1 401");
}

TEST_F(Network, WrongPasswordsSlowTheGuesserAndNotTheOwnerWhereTheOwnerHasSignedInBefore) {
  const std::string url = Start({.limits = {.attemptsPerIdAndAddress = 3, .attemptsPerId = 5}});
  const auto signIn = [&](const char* password, const char* from) {
    return Exchange(url, Post("SignIn", fmt::format(R"({{"id":"kim","password":"{}"}})", password)), from)
        .substr(0, 12);
  };
  EXPECT_EQ(Exchange(url, Post("SignUp", R"({"id":"kim","password":"right"})"), "127.0.0.9").substr(0, 12),
            "HTTP/1.1 201");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(signIn("guess", "127.0.0.2"), "HTTP/1.1 401");
  EXPECT_EQ(signIn("right", "127.0.0.2"), "HTTP/1.1 429");
  EXPECT_EQ(signIn("right", "127.0.0.3"), "HTTP/1.1 200");
  // Two more guessers bring the id to its ceiling for addresses that it has never signed in from.
  for (const char* from : {"127.0.0.4", "127.0.0.5"}) EXPECT_EQ(signIn("guess", from), "HTTP/1.1 401");
  EXPECT_EQ(signIn("guess", "127.0.0.6"), "HTTP/1.1 429");
  EXPECT_EQ(signIn("right", "127.0.0.7"), "HTTP/1.1 429");
  // Where the owner has signed in, or signed up, the owner still can; a wrong guess there still counts there.
  EXPECT_EQ(signIn("right", "127.0.0.3"), "HTTP/1.1 200");
  EXPECT_EQ(signIn("right", "127.0.0.9"), "HTTP/1.1 200");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(signIn("guess", "127.0.0.3"), "HTTP/1.1 401");
  EXPECT_EQ(signIn("right", "127.0.0.3"), "HTTP/1.1 429");
}

// Addresses that have signed somebody up lately may use only half of the server's rate of new accounts, and this
// machine is not limited.
TEST_F(Network, ARushOfSignUpsLeavesHalfTheRateToNewcomers) {
  running.emplace(folder.Path(), server::ServerSettings{.cheapPasswords = true, .limits = {.signUpsPerMinute = 8}});
  const auto rush = [&] {
    std::list<RawSocket> sockets;
    for (int i = 0; i < 4; ++i) {
      sockets.emplace_back(running->Url(), fmt::format("127.0.0.{}", 2 + i).c_str());
      sockets.back().Send(Post("SignUp", fmt::format(R"({{"id":"{}","password":"pw"}})", RandomSecret(8))));
    }
    std::multiset<std::string> statuses;
    for (RawSocket& socket : sockets) statuses.insert(socket.ReadToEnd().substr(9, 3));
    return statuses;
  };
  EXPECT_THAT(rush(), testing::Each("201"));
  EXPECT_THAT(rush(), testing::Each("429"));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Caller({running->Url()})(calls::SignUp{RandomSecret(8), "pw"}).Error(), "");
  for (const char* from : {"127.0.0.20", "127.0.0.21", "127.0.0.22", "127.0.0.23", "127.0.0.24"}) {
    const std::string id = RandomSecret(8);
    EXPECT_EQ(Exchange(running->Url(), Post("SignUp", R"({"id":")" + id + R"(","password":"pw"})"), from).substr(9, 3),
              from == std::string("127.0.0.24") ? "429" : "201");
  }
}

TEST_F(Network, AWaitForTheDiskHoldsUpNoMatchAndIsAnsweredBeforeStopping) {
  const std::string url = Start();
  server::Database db(running->DatabaseFile());
  RawSocket saver(url);
  std::future<void> stopped;
  db.Transaction([&] {
    saver.Send(Post("SignUp", R"({"id":"kim","password":"pw"})"));
    const auto member = Member(Encode(relay::CreateRoom{{.name = "room"}}));
    stopped = std::async([this] { running.reset(); });
    member->ReadToEnd();
  });
  EXPECT_THAT(saver.ReadToEnd(), StartsWith("HTTP/1.1 201"));
}

// The database is held up, so that the first call from the address keeps its one place at the gate.
TEST_F(Network, ACallThatWaitsAtTheGateIsDroppedWhenItsClientGivesUp) {
  const std::string url = Start({.limits = {.callsPerAddress = 1}});
  server::Database db(running->DatabaseFile());
  RawSocket first(url, "127.0.0.2"), gone(url, "127.0.0.2"), patient(url, "127.0.0.2");
  db.Transaction([&] {
    first.Send(Post("SignUp", R"({"id":"first","password":"pw"})"));
    std::this_thread::sleep_for(200ms);
    gone.Send(Post("SignUp", R"({"id":"gone","password":"pw"})"));
    patient.Send(Post("SignUp", R"({"id":"patient","password":"pw"})"));
    gone.StopSending();
    std::this_thread::sleep_for(200ms);
  });
  EXPECT_THAT(first.ReadToEnd(), StartsWith("HTTP/1.1 201"));
  EXPECT_THAT(patient.ReadToEnd(), StartsWith("HTTP/1.1 201"));
  EXPECT_EQ(gone.ReadToEnd(), "");
  EXPECT_EQ(db.Get<std::int64_t>("SELECT COUNT(*) FROM accounts WHERE login = 'gone'"), 0);
}

// The server is full. A newcomer takes the place of a connection that holds one without getting anywhere: one from
// the address that serves the most first, then a relay client in no room that only pings, then a body that comes too
// slowly, then one that waits for a request; never that of a call under way or of a member of a room, nor another
// address's only one for an address that has one already.
TEST_F(Network, ANewcomerTakesThePlaceOfOneThatHoldsItWithoutGettingAnywhere) {
  const std::string url = Start({.limits = {.connections = 6, .bodyGrace = 60s}});
  server::Database db(running->DatabaseFile());
  // Answered at once, without the database, and kept alive.
  const auto ask = [](RawSocket& socket) {
    socket.Send("GET /v1/backend/GetServerStatus HTTP/1.1\r\n\r\n");
    return socket.ReadUntil("}").substr(0, 12);
  };
  std::list<RawSocket> idle;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ask(idle.emplace_back(url, "127.0.0.2")), "HTTP/1.1 404");
  RawSocket slowBody(url, "127.0.0.3");
  slowBody.Send("POST /v1/backend/SignUp HTTP/1.1\r\nContent-Length: 90000\r\n\r\n{");
  RawSocket pinger(url, "127.0.0.4");
  pinger.UpgradeToRelay();
  pinger.SendMessage(Encode(relay::Hello{"1"}));
  pinger.SendMessage(Encode(relay::Ping{}));
  EXPECT_THAT(pinger.ReadUntil("Pong"), HasSubstr("Pong"));
  const auto member = Member(Encode(relay::CreateRoom{{.name = "room"}}), "127.0.0.5");
  RawSocket busy(url, "127.0.0.6");
  // Long enough for the body to have been seen to be slow.
  std::this_thread::sleep_for(500ms);

  std::list<RawSocket> newcomers;
  const auto arrive = [&](const char* from) { return ask(newcomers.emplace_back(url, from)); };
  db.Transaction([&] {
    busy.Send(Post("SignUp", R"({"id":"busy","password":"pw"})"));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(arrive("127.0.0.7"), "HTTP/1.1 404");
    EXPECT_EQ(idle.front().ReadToEnd(), "") << "from the address that serves the most";
    EXPECT_EQ(arrive("127.0.0.8"), "HTTP/1.1 404");
    EXPECT_THAT(pinger.ReadToEnd(), Not(HasSubstr("Pong"))) << "a relay client that only pings";
    EXPECT_EQ(arrive("127.0.0.9"), "HTTP/1.1 404");
    EXPECT_EQ(slowBody.ReadToEnd(), "") << "a body that comes too slowly";
    // Each of those that hold a place is its address's only connection, and so is the call's.
    newcomers.emplace_back(url, "127.0.0.6");
    EXPECT_EQ(ask(newcomers.back()), "");
  });
  EXPECT_THAT(busy.ReadToEnd(), StartsWith("HTTP/1.1 201"));
  member->SendMessage(Encode(relay::Ping{}));
  EXPECT_THAT(member->ReadUntil("Pong"), HasSubstr("Pong"));
  EXPECT_EQ(ask(idle.back()), "HTTP/1.1 404");
}

// A header must end within seconds of its first byte, however long its connection waited for it, and a body must
// come at the floor's rate once its grace has passed.
TEST_F(Network, ClosesAHeaderOrABodyThatComesTooSlowly) {
  const std::string url =
      Start({.limits = {.handshake = 60s, .backendIdle = 60s, .header = 500ms, .bodyGrace = 500ms}});
  RawSocket header(url), body(url), patient(url);
  header.Send("POST /v1/backend/SignUp HTTP/1.1\r\n");
  body.Send("POST /v1/backend/SignUp HTTP/1.1\r\nContent-Length: 90000\r\n\r\n{");
  std::this_thread::sleep_for(700ms);
  patient.Send(Post("GetServerStatus", "{}"));
  for (int i = 0; i < 40; ++i) {
    const bool headerSent = header.Send("X-Line: 1\r\n");
    if (!body.Send("x") && !headerSent) break;
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(header.ReadToEnd(), "");
  EXPECT_EQ(body.ReadToEnd(), "");
  EXPECT_THAT(patient.ReadToEnd(), StartsWith("HTTP/1.1 200"));
}

TEST_F(Network, AMemberThatBreaksTheProtocolLosesOnlyItsOwnConnection) {
  Start();
  const auto host = Member(Encode(relay::CreateRoom{{.name = "room"}}));
  const std::string breaches[] = {
      "not JSON",
      R"({"type":"Called","sender":1,"view":1,"name":"x","arguments":[]})",
      R"({"type":"Call","view":-1,"name":"x","target":0,"arguments":[]})",
      R"({"type":"Call","view":1,"name":"x","target":0,"arguments":)" + std::string(20, '[') + std::string(20, ']') +
          "}",
      Encode(relay::Call{1, "x", CallTarget::All, Json::Array{std::string(kLargestRelayRequest, 'x')}}),
      Encode(relay::Hello{"2"}),
  };
  for (const std::string& breach : breaches) {
    const auto guest = Member(Encode(relay::JoinRoom{"room"}));
    guest->SendMessage(breach);
    guest->ReadToEnd();
    EXPECT_THAT(host->ReadUntil("MemberLeft"), testing::AllOf(HasSubstr("MemberLeft"), Not(HasSubstr("Called"))));
  }

  const auto guest = Member(Encode(relay::JoinRoom{"room"}));
  guest->SendMessage(Encode(relay::RoomFlags{}));
  EXPECT_THAT(guest->ReadUntil("answer"), HasSubstr("not the master"));
  guest->SendMessage(R"({"type":"Call","sender":1,"view":1,"name":"x","target":1,"arguments":[]})");
  EXPECT_THAT(host->ReadUntil("Called"), HasSubstr(R"({"sender":8,)"));
}

TEST_F(Network, AMemberThatStopsReadingIsDropped) {
  Start({.limits = {.relayBytesPerSecond = 1 << 30, .sendQueueBytes = 64 << 10, .relaySilence = 10min}});
  const auto sender = Member(Encode(relay::CreateRoom{{.name = "room"}}));
  const auto deaf = Member(Encode(relay::JoinRoom{"room"}));
  std::jthread flood([&](std::stop_token stop) {
    const std::string call = Encode(relay::Call{1, "x", CallTarget::Others, Json::Array{std::string(8000, 'x')}});
    while (!stop.stop_requested() && sender->SendMessage(call)) {
    }
  });
  EXPECT_THAT(sender->ReadUntil("MemberLeft"), HasSubstr("MemberLeft"));
}

TEST_F(Network, AFloodIsSlowedDownAndNothingOfItIsLost) {
  Start({.limits = {.relayBytesPerSecond = 40'000}});
  const auto sender = Member(Encode(relay::CreateRoom{{.name = "room"}}));
  const auto receiver = Member(Encode(relay::JoinRoom{"room"}));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 1; i <= 16; ++i) {
    sender->SendMessage(Encode(relay::Call{i, "x", CallTarget::Others, Json::Array{std::string(5000, 'x')}}));
  }
  EXPECT_GT(receiver->ReadUntil(R"("view":16)").size(), 75'000);
  EXPECT_GT(std::chrono::steady_clock::now() - start, 500ms);
}

TEST_F(Network, TheConnectionsFromOneAddressShareOneRelayAllowance) {
  Start({.limits = {.relayBytesPerSecond = 1 << 30, .relayBytesPerAddress = 4'000}});
  const auto host = Member(Encode(relay::CreateRoom{{.name = "room", .maxPlayers = 4}}));
  const auto greedy = Member(Encode(relay::JoinRoom{"room"}), "127.0.0.2");
  const auto sibling = Member(Encode(relay::JoinRoom{"room"}), "127.0.0.2");
  const auto stranger = Member(Encode(relay::JoinRoom{"room"}), "127.0.0.3");
  const auto call = [](int view, std::size_t size) {
    return Encode(relay::Call{view, "x", CallTarget::Others, Json::Array{std::string(size, 'x')}});
  };
  // Sent to three, that is some seconds of the address's allowance, which the sibling then has to wait out.
  greedy->SendMessage(call(1, 7'000));
  EXPECT_THAT(host->ReadUntil(R"("view":1)"), HasSubstr(R"("view":1)"));
  sibling->SendMessage(call(2, 10));
  sibling->SendMessage(call(3, 10));
  stranger->SendMessage(call(4, 10));
  const std::string heard = host->ReadUntil(R"("view":4)");
  EXPECT_THAT(heard, HasSubstr(R"("view":2)"));
  EXPECT_THAT(heard, Not(HasSubstr(R"("view":3)")));
}

// A message is charged as its bytes come, not once it has ended: one that never ends costs its sender's address as
// much.
TEST_F(Network, TheBytesOfAMessageThatNeverEndsAreChargedAsTheyCome) {
  Start({.limits = {.relayBytesPerSecond = 1 << 30, .relayBytesPerAddress = 4'000}});
  const auto host = Member(Encode(relay::CreateRoom{{.name = "room", .maxPlayers = 3}}));
  const auto sibling = Member(Encode(relay::JoinRoom{"room"}), "127.0.0.2");
  const auto stranger = Member(Encode(relay::JoinRoom{"room"}), "127.0.0.3");
  // The first frames of texts whose last frames never come: some seconds of the address's allowance, which their bytes
  // take up as the relay reads them.
  std::vector<std::unique_ptr<RawSocket>> greedy;
  const std::string part(7'000, ' ');
  for (int i = 0; i < 3; ++i) {
    greedy.push_back(Member(Encode(relay::JoinLobby{}), "127.0.0.2", "LobbyJoined"));
    ASSERT_TRUE(greedy.back()->SendTextFrame(part, false));
  }
  std::this_thread::sleep_for(1s);
  const auto call = [](int view) {
    return Encode(relay::Call{view, "x", CallTarget::Others, Json::Array{std::string(10, 'x')}});
  };
  sibling->SendMessage(call(1));
  sibling->SendMessage(call(2));
  // Long enough for the second call to come through, had the address nothing to pay.
  std::this_thread::sleep_for(500ms);
  stranger->SendMessage(call(3));
  const std::string heard = host->ReadUntil(R"("view":3)");
  EXPECT_THAT(heard, HasSubstr(R"("view":1)"));
  EXPECT_THAT(heard, Not(HasSubstr(R"("view":2)")));
}

// All that the relay has kept for a client, and sends again when it resumes, is charged to the client's address.
TEST_F(Network, AResumeThatHasMuchSentAgainPaysForIt) {
  Start({.limits = {.relayBytesPerSecond = 1 << 30, .relayBytesPerAddress = 4'000}});
  const auto host = Member(Encode(relay::CreateRoom{{.name = "room", .maxPlayers = 3}}));
  RawSocket guest(running->Url(), "127.0.0.2");
  guest.UpgradeToRelay();
  guest.SendMessage(Encode(relay::Hello{"1"}));
  guest.SendMessage(Encode(relay::JoinRoom{"room"}));
  const std::string greeted = guest.ReadUntil("RoomEntered");
  std::smatch token;
  ASSERT_TRUE(std::regex_search(greeted, token, std::regex(R"re("token":"([^"]+)")re"))) << greeted;
  const auto stranger = Member(Encode(relay::JoinRoom{"room"}), "127.0.0.3");
  const auto call = [](int view, std::size_t size) {
    return Encode(relay::Call{view, "x", CallTarget::Others, Json::Array{std::string(size, 'x')}});
  };
  host->SendMessage(call(1, 5'000));
  host->SendMessage(call(2, 5'000));
  ASSERT_THAT(guest.ReadUntil(R"("view":2)"), HasSubstr(R"("view":2)"));
  // The guest has acknowledged nothing, so it may ask for all of it again, which is seconds of its address's allowance.
  RawSocket again(running->Url(), "127.0.0.2");
  again.UpgradeToRelay();
  again.SendMessage(Encode(relay::Resume{token[1].str(), 0, 1}));
  ASSERT_THAT(again.ReadUntil(R"("view":2)"), HasSubstr("Resumed"));
  again.SendMessage(call(3, 10));
  stranger->SendMessage(call(4, 10));
  EXPECT_THAT(host->ReadUntil(R"("view":4)"), Not(HasSubstr(R"("view":3)")));
}

TEST_F(Network, WhoeverChangesTheRoomListPaysForTellingTheLobby) {
  Start({.limits = {.relayBytesPerSecond = 10'000}});
  std::vector<std::unique_ptr<RawSocket>> watchers;
  for (int i = 0; i < 30; ++i) watchers.push_back(Member(Encode(relay::JoinLobby{}), "127.0.0.1", "LobbyJoined"));
  Json properties;
  properties.Set("pad", std::string(900, 'x'));
  // Told to thirty watchers, the room costs its maker some seconds, and its leaving waits for them.
  const auto maker = Member(Encode(relay::CreateRoom{{.name = "costly", .properties = properties}}), "127.0.0.2");
  maker->SendMessage(Encode(relay::LeaveRoom{}));
  const auto other = Member(Encode(relay::CreateRoom{{.name = "cheap"}}), "127.0.0.3");
  const std::string heard = watchers.front()->ReadUntil("cheap");
  EXPECT_THAT(heard, HasSubstr("costly"));
  EXPECT_EQ(heard.find("costly"), heard.rfind("costly")) << "The room was left before its maker had paid";
}

TEST_F(Network, ARelayClientThatSaysNoHelloIsDroppedThoughItPings) {
  const std::string url = Start({.limits = {.relaySilence = 3s, .hello = 300ms}});
  RawSocket stranger(url), player(url);
  stranger.UpgradeToRelay();
  player.UpgradeToRelay();
  player.SendMessage(Encode(relay::Hello{"1"}));
  EXPECT_THAT(player.ReadUntil("Welcome"), HasSubstr("Welcome"));
  const std::string ping = std::string("\x89\x80", 2) + std::string(4, '\0');
  RawSocket chatty(url);
  chatty.UpgradeToRelay();
  for (int i = 0; i < 10; ++i) {
    stranger.Send(ping);
    player.Send(ping);
    // The relay's own pings, which a client may send before it has said who it is, keep nobody either.
    chatty.SendMessage(Encode(relay::Ping{}));
    std::this_thread::sleep_for(100ms);
  }
  stranger.SendMessage(Encode(relay::Hello{"1"}));
  chatty.SendMessage(Encode(relay::Hello{"1"}));
  player.SendMessage(Encode(relay::JoinLobby{}));
  EXPECT_THAT(player.ReadUntil("LobbyJoined"), HasSubstr("LobbyJoined"));
  EXPECT_THAT(stranger.ReadToEnd(), Not(HasSubstr("Welcome")));
  EXPECT_THAT(chatty.ReadToEnd(), Not(HasSubstr("Welcome")));
}

// A server that answers each connection's calls as told, one at a time: with "close" it answers and closes, with
// "drop" it closes without answering, and with anything else it answers and keeps the connection.
class ToldServer {
 public:
  explicit ToldServer(std::vector<std::vector<std::string>> connections)
      : m_listening(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (::bind(m_listening, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(m_listening, 8) != 0 ||
        ::getsockname(m_listening, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("Cannot listen");
    }
    url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    m_thread = std::thread([this, connections = std::move(connections)] {
      for (const auto& answers : connections) {
        const int connection = ::accept(m_listening, nullptr, nullptr);
        for (const std::string& answer : answers) {
          std::string request;
          char block[4096];
          while (request.find("\r\n\r\n") == std::string::npos || !request.ends_with("}")) {
            const ssize_t count = ::recv(connection, block, sizeof block, 0);
            if (count <= 0) break;
            request.append(block, count);
          }
          ++requests;
          if (answer == "drop") break;
          const std::string body = R"({"serverTime":1})";
          const std::string response = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n{}\r\n{}", body.size(),
                                                   answer == "close" ? "Connection: close\r\n" : "", body);
          ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        }
        ::close(connection);
      }
    });
  }
  ~ToldServer() {
    m_thread.join();
    ::close(m_listening);
  }

  std::string url;
  std::atomic<int> requests = 0;

 private:
  int m_listening;
  std::thread m_thread;
};

// The server closed the kept connection just as the second call came, unanswered: that call goes once more on a new
// connection and is answered. A call that a new connection loses is not sent again, as the server may have run it.
TEST(HttpClient, SendsACallOnceMoreWhenItsKeptConnectionClosesUnanswered) {
  ToldServer server({{"keep", "drop"}, {"close"}, {"drop"}});
  wire::HttpClient client({server.url});
  const auto post = [&] { return client.Post("GetServerTime", "", "{}", std::chrono::steady_clock::now() + 10s); };
  EXPECT_EQ(post().status, 200);
  EXPECT_EQ(post().body, R"({"serverTime":1})");
  EXPECT_EQ(server.requests, 3);
  EXPECT_THROW(post(), wire::LinkError);
  EXPECT_EQ(server.requests, 4);
}

}  // namespace
}  // namespace skewer::test
