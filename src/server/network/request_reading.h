#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <string>

#include "protocol/endpoints.h"
#include "server/backend/backend_service.h"

// How the server reads what a client sends, from any stream that brings its bytes: a connection's channel, or the
// bytes of a test.
namespace skewer::server {

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;

// What the requests of one connection are read into. The parser limits headers and bodies, but not the lines between
// the chunks of a body.
inline boost::beast::flat_buffer RequestBuffer() { return boost::beast::flat_buffer(32 << 10); }

using RequestParser = boost::beast::http::request_parser<boost::beast::http::string_body>;

// A request is read in two steps, its header and then its body, because the parser lets a body over the limit through
// when it arrives with its header, and so that a call can wait for its turn before its body is read. Each gives the
// error that ended the reading: http::error::header_limit or http::error::body_limit for one over a limit.
template <typename Stream>
boost::asio::awaitable<boost::system::error_code> ReadRequestHeader(Stream& stream, boost::beast::flat_buffer& buffer,
                                                                    RequestParser& parser) {
  parser.body_limit(kLargestBackendRequest);
  boost::system::error_code error;
  co_await boost::beast::http::async_read_header(stream, buffer, parser,
                                                 boost::asio::redirect_error(boost::asio::use_awaitable, error));
  co_return error;
}

// Adds to `counted`, if there is one, the bytes as they come, so that a body that comes too slowly can be told.
template <typename Stream>
boost::asio::awaitable<boost::system::error_code> ReadRequestBody(Stream& stream, boost::beast::flat_buffer& buffer,
                                                                  RequestParser& parser,
                                                                  std::size_t* counted = nullptr) {
  boost::system::error_code error;
  while (!error && !parser.is_done()) {
    const std::size_t read = co_await boost::beast::http::async_read_some(
        stream, buffer, parser, boost::asio::redirect_error(boost::asio::use_awaitable, error));
    if (counted) *counted += read;
  }
  co_return error;
}

// The next request whole, or the error that ended the reading.
template <typename Stream>
boost::asio::awaitable<boost::system::error_code> ReadRequest(Stream& stream, boost::beast::flat_buffer& buffer,
                                                              HttpRequest& request) {
  RequestParser parser;
  boost::system::error_code error = co_await ReadRequestHeader(stream, buffer, parser);
  if (!error) error = co_await ReadRequestBody(stream, buffer, parser);
  if (!error) request = parser.release();
  co_return error;
}

// A WebSocket upgrade to the relay's path.
bool AsksForRelay(const HttpRequest& request);

// The call that the request makes, from its target, and the session from its Authorization. It takes the body.
BackendRequest ToBackendRequest(HttpRequest& request, std::string address);

// The relay's side of its WebSocket, before the upgrade is accepted.
template <typename Socket>
void PrepareRelaySocket(Socket& socket) {
  socket.read_message_max(kLargestRelayRequest);
  socket.auto_fragment(false);
}

}  // namespace skewer::server
