/*
 * A thread accepts loopback connections one after another and answers each from the script that
 * was set last. A plain HTTP request gets the script's bytes and a hang-up, while an upgraded one
 * gets its lines as messages. The test's thread sets the script and reads the sessions under the
 * mutex that the serving thread also takes. Destruction raises a flag, wakes the accept with a
 * connection of its own and joins the thread.
 */
#include "server_support/stand_in_server.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <mutex>
#include <thread>

#include "base/text.h"
#include "protocol/endpoints.h"

namespace skewer::test {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;

}  // namespace

struct StandInServer::State {
  void Run() {
    while (!stopping) {
      // Lives for one pass of the loop, so it closes before the next accept; that is the hang-up a
      // plain request sees.
      tcp::socket socket(io);
      boost::system::error_code error;
      acceptor.accept(socket, error);
      if (error || stopping) continue;
      // An exception that left the thread would end the whole test program, so a broken connection
      // ends just its own turn.
      try {
        Serve(socket);
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the client has hung up
      }
    }
  }

  void Serve(tcp::socket& socket) {
    boost::beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    // A session may be as long as a client lets it be.
    parser.header_limit(1 << 20);
    http::read(socket, buffer, parser);
    http::request<http::string_body> request = parser.release();
    std::string script;
    bool hold = false;
    {
      // Copied, so that Say need not wait for this connection to end; what it sets then counts
      // from the next request on.
      const std::lock_guard lock(mutex);
      script = this->script;
      hold = this->hold;
    }
    if (!websocket::is_upgrade(request)) {
      const std::string_view authorization(request[http::field::authorization].data(),
                                           request[http::field::authorization].size());
      {
        // Written down before the answer goes out, so a client that has its answer finds its
        // session in the list.
        const std::lock_guard lock(mutex);
        sessions.emplace_back(authorization.starts_with(kSessionPrefix) ? authorization.substr(kSessionPrefix.size())
                                                                        : std::string_view());
      }
      asio::write(socket, asio::buffer(script));
      return;
    }
    websocket::stream<tcp::socket&> relay(socket);
    relay.text(true);
    relay.accept(request);
    for (const std::string& line : Split(script, '\n')) {
      if (!line.empty()) relay.write(asio::buffer(line));
    }
    // Reads on to the client's answer, so that nothing it sent is left unread; one that holds reads until the client
    // closes.
    if (hold) {
      boost::beast::flat_buffer message;
      // The client's close comes back as an error and ends the loop. The flag is looked at between
      // reads only, so a held client must close before this server can be destroyed.
      for (boost::system::error_code error; !error && !stopping;) relay.read(message, error);
      return;
    }
    relay.close(websocket::close_code::normal);
  }

  asio::io_context io;
  // Port 0 lets the system choose a free port, which Url reads back. It listens from here on, so
  // clients can connect before the thread first accepts.
  tcp::acceptor acceptor{io, {asio::ip::make_address("127.0.0.1"), 0}};
  std::atomic<bool> stopping = false;
  mutable std::mutex mutex;
  std::string script;
  bool hold = false;
  std::vector<std::string> sessions;
  std::thread thread;
};

StandInServer::StandInServer() : m_state(std::make_unique<State>()) {
  m_state->thread = std::thread([state = m_state.get()] { state->Run(); });
}

StandInServer::~StandInServer() {
  // Must come before the connection below, or the loop could take that connection for a client and
  // then wait in accept again.
  m_state->stopping = true;
  // Wakes the accept.
  asio::io_context io;
  tcp::socket waker(io);
  boost::system::error_code ignored;
  waker.connect(m_state->acceptor.local_endpoint(), ignored);
  m_state->thread.join();
}

std::string StandInServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(m_state->acceptor.local_endpoint().port());
}

void StandInServer::Say(std::string_view bytes, bool hold) {
  const std::lock_guard lock(m_state->mutex);
  m_state->script = bytes;
  m_state->hold = hold;
}

std::vector<std::string> StandInServer::Sessions() const {
  const std::lock_guard lock(m_state->mutex);
  return m_state->sessions;
}

}  // namespace skewer::test
