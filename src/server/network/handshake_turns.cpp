#include "server/network/handshake_turns.h"

#include <boost/asio/post.hpp>

namespace skewer::server {

void HandshakeTurns::Wait(const std::string& address, std::function<void()> goOn) {
  if (!m_isTaken) {
    m_isTaken = true;
    goOn();
    // After what that has posted, which for a read whose bytes have come is the handshake's step.
    boost::asio::post(m_executor, [this] { Next(); });
    return;
  }
  auto& waiting = m_waiting[address];
  if (waiting.empty()) m_turns.push_back(address);
  waiting.push_back(std::move(goOn));
}

void HandshakeTurns::Next() {
  if (m_turns.empty()) {
    m_isTaken = false;
    return;
  }
  std::string address = std::move(m_turns.front());
  m_turns.pop_front();
  const auto found = m_waiting.find(address);
  const std::function<void()> goOn = std::move(found->second.front());
  found->second.pop_front();
  if (found->second.empty()) {
    m_waiting.erase(found);
  } else {
    m_turns.push_back(std::move(address));
  }
  goOn();
  boost::asio::post(m_executor, [this] { Next(); });
}

}  // namespace skewer::server
