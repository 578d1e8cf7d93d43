/*
 * Turns arbitrary bytes into backend calls, relay messages or a whole HTTP connection, and throws
 * when the server breaks one of its promises. Backend input is a list of calls by one account
 * against another's data, relay input is a list of messages from four peers, and HTTP input
 * arrives in pieces through a stream that exists in memory. The backends and their databases last
 * from input to input, while each input gets a new relay.
 */
#include "server/fuzz_targets.h"

#include <array>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/websocket.hpp>
#include <future>

#include "base/files.h"
#include "base/text.h"
#include "protocol/identity_token.h"
#include "protocol/secrets.h"
#include "server/backend/backend_service.h"
#include "server/network/request_reading.h"
#include "server/operator.h"
#include "server/relay/relay.h"

namespace skewer::test {
namespace {

using boost::system::error_code;

// The type matters: FuzzHttp() tells a broken promise, a std::logic_error, from a stream that
// merely ended, a system_error.
void Promise(bool kept, const std::string& what) {
  if (!kept) throw std::logic_error("Broken promise: " + what);
}

// Holds a service with one lasting account, whose data no input may read or change. Each input
// plays as a new account of its own.
class BackendUnderFuzz {
 public:
  explicit BackendUnderFuzz(const server::Limits& limits)
      : m_service{{.database = m_database,
                   .issuerKey = IdentityIssuer().PublicKey(),
                   .cheapPasswords = true,
                   .limits = limits}} {
    std::string session;
    // The secret is the id and the password, and below also a row's content and a post's title, so
    // finding it in an answer shows a leak from any of these.
    Call(session, calls::SignUp{m_secret, m_secret});
    Call(session, calls::UpdateNickname{"other"});
    Call(session, calls::UpdateRTRankTable{"UserMatchData", "maxScore", 10, ""});
    Call(session, calls::InsertRow{"UserInfoData", BackendParam().Add("id", m_secret)});
    m_theirRow = Call(session, calls::InsertRow{"Goods", BackendParam().Add("gold", m_secret)}).At("inDate").AsString();
    m_other = session.substr(0, session.find('.'));
    m_otherSession = session;
    // Taken once the account's rows are complete, to be compared after each input.
    m_theirRows = Call(session, calls::GetPrivateRows{"Goods", 10});

    server::Operator op(m_database);
    // These give the calls on posts, coupons, events and notices something to find. The second
    // post is for the other account alone.
    op.SendPost({.title = "Post", .goods = {calls::kGoodsIds[0], 1}});
    op.SendPost({.title = m_secret, .to = "other"});
    op.IssueCoupon({.code = "CODE", .goods = {1, 1}});
    op.PublishEvent({.title = "Event"});
    for (int i = 0; i < 2; ++i) op.PublishNotice({.title = "Notice"});
  }

  void Play(std::string_view input) {
    std::string session, key = "1";
    // The id is random because the database outlives the input, and a fixed one could still be
    // taken.
    Call(session, calls::SignUp{RandomSecret(), "pw"});
    for (std::string line : Split(input, '\n')) {
      // Inputs cannot know keys that are made at run time, so they name them: $KEY is the last key
      // that an answer showed, $OTHER the other account and $THEIRS its row.
      line = ReplaceAll(ReplaceAll(ReplaceAll(line, "$KEY", key), "$OTHER", m_other), "$THEIRS", m_theirRow);
      // The call's name ends at the first blank and the rest is its body. A line without a blank
      // is a call with an empty body.
      const std::size_t blank = std::min(line.find(' '), line.size());
      const std::string answer = Raw(session, line.substr(0, blank), line.substr(blank)).Dump();
      Promise(answer.find(m_secret) == answer.npos, "another account's secret stays hidden");
      if (const std::size_t at = answer.find("\"inDate\""); at != answer.npos) {
        // Takes the digits after the first "inDate", up to the next quote: from "inDate":"17","x"
        // it keeps 17. Without a digit the key becomes empty, as std::min keeps substr() within
        // the answer.
        key = answer.substr(std::min(answer.find_first_of("0123456789", at), answer.size()));
        key = key.substr(0, key.find('"'));
      }
    }
    Call(session, calls::SignOut{});
    Promise(Call(m_otherSession, calls::GetPrivateRows{"Goods", 10}) == m_theirRows, "another account is left alone");
  }

 private:
  template <typename Message>
  Json Call(std::string& session, Message call) {
    return Raw(session, Message::kName, Fields::Write(std::move(call)).Dump());
  }

  Json Raw(std::string& session, const std::string& call, const std::string& body) {
    // Serve() answers through a callback, so the promise is shared with it and the call waits for
    // the future.
    const auto promise = std::make_shared<std::promise<server::BackendResponse>>();
    auto future = promise->get_future();
    m_service.Serve({call, session, body}, [promise](server::BackendResponse answer) { promise->set_value(answer); });
    const server::BackendResponse response = future.get();
    // Refusals with a 4xx status are fine, whatever the input. A 5xx status is a finding.
    Promise(response.status >= 200 && response.status < 500, "no input is the server's fault");
    Json answer = Json::Parse(response.body);
    // As a client would, it goes on with the session that the answer brings, so a sign-in within
    // the input counts for the lines after it.
    if (answer.Find("session")) session = answer.At("session").AsString();
    return answer;
  }

  // The order of these members matters: the service is built from the folder, the path and the
  // secret above it, and is destroyed before the folder.
  const TemporaryFolder m_folder;
  const std::string m_database = m_folder.Path() + "/fuzz.db";
  const std::string m_secret = RandomSecret();
  server::BackendService m_service;
  std::string m_other, m_otherSession, m_theirRow;
  Json m_theirRows;
};

struct CheckingPeer final : server::Relay::Peer {
  // No peer may make the relay send what another's client would hang up on.
  void Send(server::Relay::Message text) override {
    using namespace relay;
    try {
      last = Json::Parse(*text);
      Decode<Called, Welcome, Resumed, Pong, LobbyJoined, RoomsChanged, RoomEntered, RoomLeft, Verdict, Accepted,
             Refused, RoomFlags, MemberEntered, MemberLeft, MemberQuiet>(last, [](const auto&) {});
    } catch (const JsonError&) {
      Promise(false, "clients can read " + *text);
    }
    // PlayRelay() compares this count before and after a message.
    answers += IsAnswer(last);
  }

  Json last;
  int answers = 0;
};

// Brings the server what a client sent, in pieces of at most so many bytes, as the network may; and takes what the
// server answers.
class ArrivingBytes {
 public:
  using executor_type = boost::asio::any_io_executor;

  // The bytes are not copied, so they must outlive the stream. A piece must be at least 1, since 0
  // would look like the end at once.
  ArrivingBytes(executor_type executor, std::string_view bytes, std::size_t piece)
      : m_executor(std::move(executor)), m_unread(bytes), m_piece(piece) {}

  executor_type get_executor() { return m_executor; }

  template <typename Buffers, typename Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    // With 10 bytes left, pieces of 4 and a larger buffer, the reads bring 4, 4 and 2 bytes, and
    // the next one reports the end. A read into an empty buffer brings 0 bytes without an error.
    const std::size_t size = std::min({m_unread.size(), m_piece, boost::asio::buffer_size(buffers)});
    boost::asio::buffer_copy(buffers, boost::asio::buffer(m_unread.data(), size));
    m_unread.remove_prefix(size);
    const error_code error =
        size == 0 && boost::asio::buffer_size(buffers) > 0 ? boost::asio::error::eof : error_code();
    return Complete(std::forward<Token>(token), error, size);
  }

  template <typename Buffers, typename Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    // What the server writes is dropped and reported as written in full.
    return Complete(std::forward<Token>(token), {}, boost::asio::buffer_size(buffers));
  }

  friend void beast_close_socket(ArrivingBytes& stream) { stream.m_unread = {}; }

  // Beast finds this by its name when it closes a WebSocket. With nothing left to read, later
  // reads report the end.
  template <typename Handler>
  friend void async_teardown(boost::beast::role_type, ArrivingBytes& stream, Handler&& handler) {
    stream.m_unread = {};
    boost::asio::post(stream.m_executor,
                      [handler = std::forward<Handler>(handler)]() mutable { handler(error_code()); });
  }

 private:
  template <typename Token>
  auto Complete(Token&& token, error_code error, std::size_t size) {
    return boost::asio::async_initiate<Token, void(error_code, std::size_t)>(
        [this, error, size](auto handler) {
          // Asio requires that a handler is not called from within the function that started the
          // operation, so even a result that is known already is posted.
          boost::asio::post(m_executor,
                            [handler = std::move(handler), error, size]() mutable { handler(error, size); });
        },
        token);
  }

  executor_type m_executor;
  std::string_view m_unread;
  std::size_t m_piece;
};

// As a connection reads its requests and its relay messages. What it takes by reference outlives the io_context.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
boost::asio::awaitable<void> ServeBytes(ArrivingBytes& stream, server::BackendService& backend, server::Relay& relay,
                                        CheckingPeer& peer) {
  namespace http = boost::beast::http;
  // Kept across requests, as reading one may already have taken in the start of the next.
  boost::beast::flat_buffer buffer = server::RequestBuffer();
  for (;;) {
    server::HttpRequest request;
    const error_code error = co_await server::ReadRequest(stream, buffer, request);
    if (error) co_return;
    Promise(request.body().size() <= kLargestBackendRequest, "no body over the limit is read");
    if (server::AsksForRelay(request)) {
      boost::beast::websocket::stream<ArrivingBytes&, false> socket(stream);
      server::PrepareRelaySocket(socket);
      co_await socket.async_accept(request, boost::asio::use_awaitable);
      for (boost::beast::flat_buffer message;; message.clear()) {
        // An error here throws out of the coroutine, and FuzzHttp() sorts it out.
        const std::size_t size = co_await socket.async_read(message, boost::asio::use_awaitable);
        Promise(size <= kLargestRelayRequest, "no relay message over the limit is read");
        if (!relay.Receive(peer, {static_cast<const char*>(message.data().data()), size})) co_return;
      }
    }
    const bool isPost = request.method() == http::verb::post;
    const std::string target(request.target());
    const server::BackendRequest call = server::ToBackendRequest(request, "");
    // So a GET, or a target with anything else around the name, must leave the name empty.
    Promise(call.call.empty() || (isPost && target == std::string(kBackendPath) + call.call),
            "the call is named by the target of a POST");
    const auto answer = std::make_shared<std::promise<server::BackendResponse>>();
    backend.Serve(call, [answer](server::BackendResponse response) { answer->set_value(std::move(response)); });
    // This blocks the one thread that runs the io_context, so the backend has to answer without
    // it.
    const int status = answer->get_future().get().status;
    Promise(status >= 200 && status < 500, "no request is the server's fault");
    if (!request.keep_alive()) co_return;
  }
}

void PlayRelay(std::string_view input, const server::Limits& limits) {
  server::Relay relay(limits);
  CheckingPeer watcher;
  relay.Receive(watcher, relay::Encode(relay::Hello{"1"}));

  std::array<CheckingPeer, 4> peers;
  for (const std::string& line : Split(input, '\n')) {
    if (line.empty()) continue;
    // The two lowest bits of the first character pick the peer: "0" to "3" are peers 0 to 3, and
    // "a", which is 97, is peer 1. So any byte is valid.
    CheckingPeer& peer = peers[line[0] & 3];
    const int answersBefore = peer.answers;
    // False means that the relay hangs up on the peer, which is then removed. Later lines for it
    // act as a new connection.
    if (relay.Receive(peer, line.substr(1))) {
      const Json type = Json::Parse(line.substr(1)).At("type");
      const bool isUnanswered = type == Json(relay::Call::kName) || type == Json(relay::Ping::kName);
      Promise(peer.answers - answersBefore == (isUnanswered ? 0 : 1), "a request is answered once");
    } else {
      relay.Remove(peer);
    }
  }
  // This includes peers that never sent anything or were removed already, so Remove() has to put
  // up with both.
  for (CheckingPeer& peer : peers) relay.Remove(peer);
  relay.Tick();

  relay.Receive(watcher, relay::Encode(relay::JoinLobby{}));
  Promise(watcher.last.At("rooms").AsArray().empty(), "rooms end with their members");
  // With the small limit of two rooms, two that were left behind would make this fail, even if the
  // lobby no longer listed them.
  relay.Receive(watcher, relay::Encode(relay::CreateRoom{{.name = "last"}}));
  Promise(watcher.last.Find("members") != nullptr, "ended rooms do not count against the limit");
}

// Small, so that short inputs reach them.
const server::Limits kSmallLimits{
    .tablesPerAccount = 2, .rowsPerTable = 2, .rowBytes = 500, .rooms = 2, .roomPropertyBytes = 100};

}  // namespace

void FuzzBackend(std::string_view input) {
  // Built with the first input and kept, as setting it up for each would be slow.
  static BackendUnderFuzz backend(kSmallLimits);
  backend.Play(input);
}

void FuzzBackendAtLimits(std::string_view input) {
  static BackendUnderFuzz backend({});
  backend.Play(input);
}

void FuzzRelay(std::string_view input) { PlayRelay(input, kSmallLimits); }

void FuzzRelayAtLimits(std::string_view input) { PlayRelay(input, {}); }

void FuzzHttp(std::string_view input) {
  if (input.empty()) return;
  // The first byte says how many bytes arrive at a time, 0 for as many as the server asks for.
  const std::size_t piece =
      static_cast<unsigned char>(input[0]) == 0 ? input.size() : static_cast<unsigned char>(input[0]);
  boost::asio::io_context io;
  ArrivingBytes stream(io.get_executor(), input.substr(1), piece);
  // With the server's own limits, on a database that lasts from input to input.
  static const TemporaryFolder folder;
  // Declared after its folder, so it is destroyed first.
  static server::BackendService backend{
      {.database = folder.Path() + "/fuzz.db", .issuerKey = IdentityIssuer().PublicKey(), .cheapPasswords = true}};
  server::Relay relay(server::Limits{});
  CheckingPeer peer;
  std::exception_ptr broken;
  boost::asio::co_spawn(io, ServeBytes(stream, backend, relay, peer), [&](std::exception_ptr failure) {
    // The server ends a connection by throwing what its stream said; only a broken promise counts.
    try {
      if (failure) std::rethrow_exception(failure);
    } catch (const std::logic_error&) {
      // Kept until the loop has ended, so that the peer is removed from the relay before the
      // failure is passed on.
      broken = std::current_exception();
    } catch (const boost::system::system_error&) {  // NOLINT(bugprone-empty-catch): as a hang-up does
    }
  });
  io.run();
  relay.Remove(peer);
  if (broken) std::rethrow_exception(broken);
}

}  // namespace skewer::test
