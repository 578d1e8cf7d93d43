/*
 * Turns an HTTP request that has been read whole into what the server acts on: a relay upgrade, or
 * a backend call with its session, body and address.
 */
#include "server/network/request_reading.h"

#include <boost/beast/websocket/rfc6455.hpp>

namespace skewer::server {
namespace {

namespace http = boost::beast::http;

std::string_view View(boost::beast::string_view text) { return {text.data(), text.size()}; }

// Text without the prefix gives an empty string, so another path or authorization scheme yields no
// call or session.
std::string After(std::string_view prefix, std::string_view text) {
  return std::string(text.starts_with(prefix) ? text.substr(prefix.size()) : "");
}

}  // namespace

bool AsksForRelay(const HttpRequest& request) {
  return boost::beast::websocket::is_upgrade(request) && View(request.target()) == kRelayPath;
}

BackendRequest ToBackendRequest(HttpRequest& request, std::string address) {
  return {
      .call = request.method() == http::verb::post ? After(kBackendPath, View(request.target())) : "",
      .session = After(kSessionPrefix, View(request[http::field::authorization])),
      .body = std::move(request.body()),
      .address = std::move(address),
  };
}

}  // namespace skewer::server
