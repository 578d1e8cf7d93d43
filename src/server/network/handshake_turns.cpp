#include "server/network/handshake_turns.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <vector>

namespace skewer::server {

void HandshakeTurns::Wait(const std::string& address, std::function<void()> goOn, std::function<bool()> hasGone) {
  if (!m_isTaken && !Owes(address, Clock::now())) return Go(address, goOn);
  auto& waiting = m_waiting[address];
  if (waiting.empty()) m_turns.push_back(address);
  waiting.push_back({std::move(goOn), std::move(hasGone)});
  // Only those that owe wait, and this need not wait for them.
  if (m_isTimed && !Owes(address, Clock::now())) m_later.cancel();
}

void HandshakeTurns::Go(const std::string& address, const std::function<void()>& goOn) {
  const Clock::time_point now = Clock::now();
  if (Owes(address, now)) m_lastOwed = now;
  if (!address.empty()) {
    Clock::time_point& paidUntil = m_paidUntil[address];
    paidUntil = std::max(paidUntil, now - m_ahead) + m_stepEvery;
  }
  m_isTaken = true;
  goOn();
  // After what that has posted, which for a read whose bytes have come is the handshake's step.
  boost::asio::post(m_executor, [this] { Next(); });
}

void HandshakeTurns::Forget(Clock::time_point now) {
  std::erase_if(m_paidUntil, [&](const auto& entry) { return entry.second <= now - m_ahead; });
  for (auto& [_, waiting] : m_waiting) LetGoneGo(waiting);
  // An address that has none left keeps its turn, which Next passes over.
}

void HandshakeTurns::LetGoneGo(std::deque<Waiter>& waiting) {
  std::vector<std::function<void()>> gone;
  std::erase_if(waiting, [&](Waiter& waiter) {
    if (!waiter.hasGone()) return false;
    gone.push_back(std::move(waiter.goOn));
    return true;
  });
  for (const auto& goOn : gone) goOn();
}

void HandshakeTurns::Next() {
  m_isTaken = false;
  std::erase_if(m_turns, [this](const std::string& address) {
    const auto found = m_waiting.find(address);
    if (found == m_waiting.end()) return true;
    auto& waiting = found->second;
    while (!waiting.empty() && waiting.front().hasGone()) {
      const std::function<void()> goOn = std::move(waiting.front().goOn);
      waiting.pop_front();
      goOn();
    }
    if (!waiting.empty()) return false;
    m_waiting.erase(found);
    return true;
  });
  if (m_turns.empty()) return;
  const Clock::time_point now = Clock::now();
  // The first in turn that has steps left, or else the one that owes least once an owed step may go: an honest
  // address a little over its share goes before those that connect again and again.
  auto turn = std::ranges::find_if(m_turns, [&](const std::string& address) { return !Owes(address, now); });
  if (turn == m_turns.end()) {
    if (now < m_lastOwed + m_owedEvery) {
      m_isTaken = true;
      m_isTimed = true;
      m_later.expires_at(m_lastOwed + m_owedEvery);
      m_later.async_wait([this](boost::system::error_code) {
        m_isTimed = false;
        Next();
      });
      return;
    }
    turn = std::ranges::min_element(m_turns, {}, [this](const std::string& address) { return PaidUntil(address); });
  }
  std::string address = std::move(*turn);
  m_turns.erase(turn);
  const auto found = m_waiting.find(address);
  const std::function<void()> goOn = std::move(found->second.front().goOn);
  found->second.pop_front();
  if (found->second.empty()) {
    m_waiting.erase(found);
  } else {
    m_turns.push_back(address);
  }
  Go(address, goOn);
}

}  // namespace skewer::server
