#include "protocol/wire/dialer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace skewer::wire {

using asio::ip::tcp;
using Kind = LinkError::Kind;

Dialer::Dialer(const ServerAddress& address) {
  std::string_view url = address.url;
  if (url.ends_with('/')) url.remove_suffix(1);
  const bool secure = url.starts_with("https://");
  std::optional<HostPort> server;
  if (secure || url.starts_with("http://")) server = HostPort::Parse(url.substr(url.find('/') + 2), secure ? 443 : 80);
  if (!server) throw LinkError(Kind::Unreachable, "The server's address must look like https://host:port");
  m_server = *server;

  if (secure) {
    try {
      m_tls = MakeClientTls(address.caFile);
    } catch (const std::runtime_error& error) {
      throw LinkError(Kind::Untrusted, error.what());
    }
    return;
  }
  // The name is never looked up for a plain connection, so that nobody can point it elsewhere.
  if (m_server.host == "localhost") m_server.host = "127.0.0.1";
  error_code notAnAddress;
  if (!asio::ip::make_address(m_server.host, notAnAddress).is_loopback()) {
    throw LinkError(Kind::Untrusted, "A server on another machine needs https://");
  }
}

std::unique_ptr<Channel> Dialer::NewChannel(asio::any_io_executor executor) const {
  return std::make_unique<Channel>(tcp::socket(executor), m_tls);
}

// Every caller awaits it at once, and the dialer and the channel outlive that caller's frame.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
asio::awaitable<void> Dialer::Connect(Channel& channel) const {
  try {
    error_code notAnAddress;
    const auto address = asio::ip::make_address(m_server.host, notAnAddress);
    std::vector<tcp::endpoint> endpoints{{address, m_server.port}};
    if (notAnAddress) {
      // A look-up cannot be broken off. The socket is opened first, only to show afterwards whether it was closed.
      channel.Socket().open(tcp::v4());
      tcp::resolver resolver(channel.get_executor());
      const auto found =
          co_await resolver.async_resolve(m_server.host, std::to_string(m_server.port), asio::use_awaitable);
      if (!channel.Socket().is_open()) throw boost::system::system_error(asio::error::operation_aborted);
      endpoints.assign(found.begin(), found.end());
    }
    co_await asio::async_connect(channel.Socket(), endpoints, asio::use_awaitable);
    co_await channel.Handshake(m_server.host, asio::use_awaitable);
  } catch (const boost::system::system_error& error) {
    throw LinkError(channel.RefusedCertificate() ? Kind::Untrusted : Kind::Unreachable, error.code().message());
  }
}

}  // namespace skewer::wire
