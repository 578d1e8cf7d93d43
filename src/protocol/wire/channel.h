#pragma once

#include <boost/asio/async_result.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/role.hpp>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace boost::asio::ssl {
class context;
}

namespace skewer::wire {

namespace asio = boost::asio;
using boost::system::error_code;

using TlsContext = std::shared_ptr<asio::ssl::context>;
// Both throw std::runtime_error for a file that cannot be used. An empty `caFile` trusts the system's certificates.
TlsContext MakeServerTls(const std::string& certificateFile, const std::string& keyFile);
TlsContext MakeClientTls(const std::string& caFile);

// Makes a handler that can only be moved fit into a std::function.
template <typename Handler>
auto Shareable(Handler handler) {
  return [shared = std::make_shared<Handler>(std::move(handler))](auto... results) {
    std::move (*shared)(std::move(results)...);
  };
}

// A TCP connection, with TLS or without, as one stream type: HTTP and WebSocket are then compiled once and not for
// each kind. It belongs to an io_context that one thread runs. The lower-case names are those that Beast asks for.
class Channel {
 public:
  using executor_type = asio::ip::tcp::socket::executor_type;

  // Plain where `tls` is null.
  Channel(asio::ip::tcp::socket socket, TlsContext tls);
  ~Channel();

  asio::ip::tcp::socket& Socket() { return m_socket; }
  // Fails whatever is under way.
  void Close();

  // Given what goes on, calls it when it will.
  using Pacer = std::function<void(std::function<void()> goOn)>;
  // Each read of the TLS handshake, once its bytes have come, then waits for the pacer: a server can so take the dear
  // steps of many handshakes one at a time, between the rest of its work.
  void PaceHandshake(Pacer pace) { m_pace = std::move(pace); }

  // A client names the host that the certificate must be for; the server passes an empty name.
  template <typename Token>
  auto Handshake(std::string host, Token&& token) {
    return asio::async_initiate<Token, void(error_code)>(
        [this, host](auto handler) { StartHandshake(host, Shareable(std::move(handler))); }, token);
  }
  bool RefusedCertificate() const;

  executor_type get_executor() { return m_socket.get_executor(); }

  template <typename Buffers, typename Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    asio::mutable_buffer first;
    for (auto it = asio::buffer_sequence_begin(buffers); it != asio::buffer_sequence_end(buffers); ++it) {
      if (first.size() == 0) first = *it;
    }
    return asio::async_initiate<Token, void(error_code, std::size_t)>(
        [this, first](auto handler) { StartRead(first, Shareable(std::move(handler))); }, token);
  }

  // The pieces are joined, so that a header and its body leave in one record and one packet.
  template <typename Buffers, typename Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    m_outgoing.resize(std::min(asio::buffer_size(buffers), kLargestWrite));
    asio::buffer_copy(asio::buffer(m_outgoing), buffers);
    return asio::async_initiate<Token, void(error_code, std::size_t)>(
        [this](auto handler) { StartWrite(Shareable(std::move(handler))); }, token);
  }

  friend void beast_close_socket(Channel& channel) { channel.Close(); }

  template <typename Handler>
  friend void async_teardown(boost::beast::role_type, Channel& channel, Handler&& handler) {
    channel.Close();
    asio::post(channel.get_executor(), [handler = std::forward<Handler>(handler)]() mutable { handler(error_code()); });
  }

 private:
  struct Tls;
  using Transferred = std::function<void(error_code, std::size_t)>;

  static constexpr std::size_t kLargestWrite = 16 << 10;

  void StartHandshake(const std::string& host, std::function<void(error_code)> done);
  void StartRead(asio::mutable_buffer buffer, Transferred done);
  void StartWrite(Transferred done);

  asio::ip::tcp::socket m_socket;
  // Empty once the handshake is over.
  Pacer m_pace;
  std::unique_ptr<Tls> m_tls;
  std::string m_outgoing;
};

}  // namespace skewer::wire
