#include "server/network/call_gate.h"

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace skewer::server {

namespace asio = boost::asio;

std::optional<CallGate::Pass> CallGate::EnterAtOnce(const std::string& address) {
  if (address.empty() || m_isOpen) return Pass(nullptr, address);
  Place& place = m_places[address];
  if (place.inside >= m_perAddress) return std::nullopt;
  ++place.inside;
  return Pass(this, address);
}

asio::awaitable<CallGate::Pass> CallGate::Enter(const std::string& address) {
  if (std::optional<Pass> pass = EnterAtOnce(address)) co_return std::move(*pass);
  Place& place = m_places[address];
  // The one that leaves hands its place on, and wakes this by cancelling the wait.
  const auto wake =
      std::make_shared<asio::steady_timer>(co_await asio::this_coro::executor, asio::steady_timer::time_point::max());
  place.waiting.push_back(wake);
  boost::system::error_code cancelled;
  co_await wake->async_wait(asio::redirect_error(asio::use_awaitable, cancelled));
  co_return Pass(m_isOpen ? nullptr : this, address);
}

void CallGate::Open() {
  m_isOpen = true;
  for (auto& [address, place] : m_places) {
    for (const auto& wake : place.waiting) wake->cancel();
  }
  m_places.clear();
}

void CallGate::Leave(const std::string& address) {
  const auto found = m_places.find(address);
  if (found == m_places.end()) return;
  Place& place = found->second;
  if (!place.waiting.empty()) {
    place.waiting.front()->cancel();
    place.waiting.pop_front();
  } else if (--place.inside == 0) {
    m_places.erase(found);
  }
}

}  // namespace skewer::server
