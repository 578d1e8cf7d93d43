#include "protocol/wire/channel.h"

#include <openssl/x509v3.h>

#include <boost/asio/ssl.hpp>

namespace skewer::wire {
namespace {

namespace ssl = asio::ssl;

// The cheapest key exchanges, whatever the system's settings put first. A server takes the first key that the client
// sends of a kind it allows: with P-384 allowed, a client that sent one cost the server's core 5 ms a connection rather
// than 0.8. Every client of TLS 1.3 has P-256.
constexpr char kKeyExchanges[] = "X25519:P-256";

TlsContext MakeTls(ssl::context::method method) {
  auto context = std::make_shared<ssl::context>(method);
  SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
  if (SSL_CTX_set1_groups_list(context->native_handle(), kKeyExchanges) != 1) {
    throw std::runtime_error("This OpenSSL has neither X25519 nor P-256");
  }
  return context;
}

void Check(const error_code& error, const std::string& file) {
  if (error) throw std::runtime_error("Cannot use " + file + ": " + error.message());
}

void ExpectHost(SSL* connection, const std::string& host) {
  X509_VERIFY_PARAM* check = SSL_get0_param(connection);
  if (X509_VERIFY_PARAM_set1_ip_asc(check, host.c_str()) == 1) return;
  X509_VERIFY_PARAM_set_hostflags(check, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  if (X509_VERIFY_PARAM_set1_host(check, host.c_str(), host.size()) != 1) throw std::runtime_error("Bad host name");
  SSL_set_tlsext_host_name(connection, host.c_str());
}

}  // namespace

TlsContext MakeServerTls(const std::string& certificateFile, const std::string& keyFile) {
  TlsContext context = MakeTls(ssl::context::tls_server);
  error_code error;
  Check(context->use_certificate_chain_file(certificateFile, error), certificateFile);
  Check(context->use_private_key_file(keyFile, ssl::context::pem, error), keyFile);
  if (SSL_CTX_check_private_key(context->native_handle()) != 1) {
    throw std::runtime_error(keyFile + " is not the key of " + certificateFile);
  }
  // Our clients never resume a session.
  SSL_CTX_set_num_tickets(context->native_handle(), 0);
  // A connection that waits, as most do, then holds no buffers of its own.
  SSL_CTX_set_mode(context->native_handle(), SSL_MODE_RELEASE_BUFFERS);
  return context;
}

TlsContext MakeClientTls(const std::string& caFile) {
  TlsContext context = MakeTls(ssl::context::tls_client);
  context->set_verify_mode(ssl::verify_peer);
  error_code error;
  if (caFile.empty()) {
    Check(context->set_default_verify_paths(error), "the system's certificates");
  } else {
    Check(context->load_verify_file(caFile, error), caFile);
  }
  return context;
}

// The socket as the TLS stream sees it, which reads through the pacer while there is one.
class PacedSocket {
 public:
  using executor_type = asio::ip::tcp::socket::executor_type;
  using lowest_layer_type = asio::ip::tcp::socket::lowest_layer_type;

  PacedSocket(asio::ip::tcp::socket& socket, const Channel::Pacer& pace) : m_socket(socket), m_pace(pace) {}

  executor_type get_executor() { return m_socket.get_executor(); }
  lowest_layer_type& lowest_layer() { return m_socket.lowest_layer(); }
  const lowest_layer_type& lowest_layer() const { return m_socket.lowest_layer(); }

  template <typename Buffers, typename Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    return asio::async_initiate<Token, void(error_code, std::size_t)>(
        [this, buffers](auto handler) {
          if (!m_pace) return m_socket.async_read_some(buffers, std::move(handler));
          // The read itself is done at once when the bytes are there, and what they cost is done with its answer.
          m_socket.async_wait(asio::socket_base::wait_read,
                              [this, buffers, handler = Shareable(std::move(handler))](error_code error) {
                                if (error) return handler(error, std::size_t(0));
                                m_pace([this, buffers, handler] { m_socket.async_read_some(buffers, handler); });
                              });
        },
        token);
  }

  template <typename Buffers, typename Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return m_socket.async_write_some(buffers, std::forward<Token>(token));
  }

 private:
  asio::ip::tcp::socket& m_socket;
  const Channel::Pacer& m_pace;
};

struct Channel::Tls {
  Tls(asio::ip::tcp::socket& socket, const Pacer& pace, ssl::context& context)
      : stream(PacedSocket(socket, pace), context) {}

  ssl::stream<PacedSocket> stream;
};

Channel::Channel(asio::ip::tcp::socket socket, TlsContext tls)
    : m_socket(std::move(socket)), m_tls(tls ? std::make_unique<Tls>(m_socket, m_pace, *tls) : nullptr) {}

Channel::~Channel() = default;

void Channel::Close() {
  error_code ignored;
  m_socket.close(ignored);  // NOLINT(bugprone-unused-return-value): it returns `ignored`
}

bool Channel::RefusedCertificate() const {
  return m_tls && SSL_get_verify_result(m_tls->stream.native_handle()) != X509_V_OK;
}

void Channel::StartHandshake(const std::string& host, std::function<void(error_code)> done) {
  error_code ignored;
  m_socket.set_option(asio::ip::tcp::no_delay(true), ignored);  // NOLINT(bugprone-unused-return-value): likewise
  if (!m_tls) return asio::post(get_executor(), [done = std::move(done)] { done({}); });
  if (!host.empty()) ExpectHost(m_tls->stream.native_handle(), host);
  m_tls->stream.async_handshake(host.empty() ? ssl::stream_base::server : ssl::stream_base::client,
                                [this, done = std::move(done)](error_code error) {
                                  m_pace = nullptr;
                                  done(error);
                                });
}

void Channel::StartRead(asio::mutable_buffer buffer, Transferred done) {
  if (m_tls) return m_tls->stream.async_read_some(buffer, std::move(done));
  m_socket.async_read_some(buffer, std::move(done));
}

void Channel::StartWrite(Transferred done) {
  const asio::const_buffer buffer = asio::buffer(m_outgoing);
  if (m_tls) return m_tls->stream.async_write_some(buffer, std::move(done));
  m_socket.async_write_some(buffer, std::move(done));
}

}  // namespace skewer::wire
