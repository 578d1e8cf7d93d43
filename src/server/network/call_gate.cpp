#include "server/network/call_gate.h"

#include <algorithm>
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

asio::awaitable<std::optional<CallGate::Pass>> CallGate::Enter(const std::string& address,
                                                               std::function<bool()> hasGone) {
  if (std::optional<Pass> pass = EnterAtOnce(address)) co_return pass;
  // The one that leaves hands its place on, and wakes this by cancelling the wait.
  const auto waiter = std::make_shared<Waiter>(co_await asio::this_coro::executor);
  m_places[address].waiting.push_back(waiter);
  for (;;) {
    boost::system::error_code cancelled;
    waiter->wake.expires_after(m_lookEvery);
    co_await waiter->wake.async_wait(asio::redirect_error(asio::use_awaitable, cancelled));
    if (m_isOpen) co_return Pass(nullptr, address);
    if (waiter->isLetIn) {
      // A client that has gone since it last looked hands the place on to the next at once.
      if (!hasGone()) co_return Pass(this, address);
      Leave(address);
      co_return std::nullopt;
    }
    if (hasGone()) break;
  }
  // Still waiting, so its place is there.
  auto& waiting = m_places[address].waiting;
  waiting.erase(std::ranges::find(waiting, waiter));
  co_return std::nullopt;
}

void CallGate::Open() {
  m_isOpen = true;
  for (auto& [address, place] : m_places) {
    for (const auto& waiter : place.waiting) waiter->wake.cancel();
  }
  m_places.clear();
}

void CallGate::Leave(const std::string& address) {
  const auto found = m_places.find(address);
  if (found == m_places.end()) return;
  Place& place = found->second;
  if (!place.waiting.empty()) {
    place.waiting.front()->isLetIn = true;
    place.waiting.front()->wake.cancel();
    place.waiting.pop_front();
  } else if (--place.inside == 0) {
    m_places.erase(found);
  }
}

}  // namespace skewer::server
