#include "protocol/wire/http_client.h"

#include <poll.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "protocol/endpoints.h"
#include "protocol/wire/dialer.h"

namespace skewer::wire {
namespace {

namespace http = boost::beast::http;
using Clock = std::chrono::steady_clock;
using Request = http::request<http::string_body>;

// Shorter than the server and most routers keep an idle connection.
constexpr auto kLongestIdle = std::chrono::seconds(45);

// The server speaks only when asked, so anything to read between calls means that it has hung up.
bool HasHungUp(Channel& channel) {
  pollfd watched{.fd = channel.Socket().native_handle(), .events = POLLIN};
  return ::poll(&watched, 1, 0) != 0;
}

// The dialer belongs to the client's state, whose io_context, which alone runs this, goes first. The channel is shared
// with the call, which closes it once it has waited too long. A server may close a connection that it kept alive just
// as a call comes, before it has read it, so a call whose kept connection ends before any byte of its answer is sent
// once more on a new one.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
asio::awaitable<HttpAnswer> Exchange(const Dialer& dialer, std::shared_ptr<std::shared_ptr<Channel>> link,
                                     Request request) {
  for (bool isKept = (*link)->Socket().is_open();; isKept = false) {
    Channel& channel = **link;
    if (!isKept) co_await dialer.Connect(channel);
    boost::beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(kLargestServerMessage);
    boost::system::error_code error;
    co_await http::async_write(channel, request, asio::redirect_error(asio::use_awaitable, error));
    if (!error) co_await http::async_read(channel, buffer, parser, asio::redirect_error(asio::use_awaitable, error));
    if (!error) {
      if (!parser.get().keep_alive()) channel.Close();
      co_return HttpAnswer{static_cast<int>(parser.get().result_int()), std::move(parser.get().body())};
    }
    if (!isKept || buffer.size() > 0 || parser.got_some())
      throw LinkError(LinkError::Kind::Unreachable, error.message());
    channel.Close();
    *link = dialer.NewChannel(channel.get_executor());
  }
}

}  // namespace

struct HttpClient::State {
  Dialer dialer;
  asio::io_context io{1};
  std::shared_ptr<Channel> channel;
  Clock::time_point lastUse;
};

HttpClient::HttpClient(const ServerAddress& address) : m_state(new State{Dialer(address)}) {}
HttpClient::~HttpClient() = default;

HttpAnswer HttpClient::Post(const std::string& call, const std::string& session, std::string body,
                            Clock::time_point deadline) {
  const LinkError timeout(LinkError::Kind::Timeout, "The server did not answer in time");
  if (Clock::now() >= deadline) throw timeout;
  auto& [dialer, io, kept, lastUse] = *m_state;
  std::shared_ptr<Channel> channel = std::move(kept);
  if (!channel || !channel->Socket().is_open() || Clock::now() - lastUse > kLongestIdle || HasHungUp(*channel)) {
    channel = dialer.NewChannel(io.get_executor());
  }

  Request request(http::verb::post, std::string(kBackendPath) + call, 11, std::move(body));
  request.set(http::field::host, dialer.HostHeader());
  request.set(http::field::content_type, "application/json");
  if (!session.empty()) request.set(http::field::authorization, std::string(kSessionPrefix) + session);
  request.prepare_payload();

  // Shared, because an exchange that has timed out winds down during a later call.
  const auto link = std::make_shared<std::shared_ptr<Channel>>(std::move(channel));
  const auto outcome = std::make_shared<std::optional<std::pair<std::exception_ptr, HttpAnswer>>>();
  asio::co_spawn(
      io, Exchange(dialer, link, std::move(request)),
      [outcome](std::exception_ptr error, HttpAnswer answer) { outcome->emplace(error, std::move(answer)); });
  io.restart();
  while (!*outcome) {
    if (io.run_one_until(deadline) == 0) {
      (*link)->Close();
      throw timeout;
    }
  }
  if ((*outcome)->first) std::rethrow_exception((*outcome)->first);
  kept = *link;
  lastUse = Clock::now();
  return std::move((*outcome)->second);
}

}  // namespace skewer::wire
