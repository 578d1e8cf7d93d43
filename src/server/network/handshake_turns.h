#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace skewer::server {

// Lets the dear steps of TLS handshakes go one at a time, in turns by address, with the rest of the network thread's
// work done between two of them. A handshake costs the core most of a millisecond, nearly all of it once the client's
// first message has come; without turns, a wave of clients that connect at once (such as those closed to make room,
// coming back) holds up every other connection for all of theirs together. An address that has had its share of
// steps in the last second waits until no other does, and such steps go only one at a time every so often, so that
// addresses that connect again and again cannot take the core from the others. For the network thread.
class HandshakeTurns {
 public:
  using Clock = std::chrono::steady_clock;

  // Each address but the empty one, this machine's, which has no limit, may have `atOnce` steps at once and one more
  // every `stepEvery`.
  HandshakeTurns(boost::asio::any_io_executor executor, int atOnce, std::chrono::milliseconds stepEvery,
                 std::chrono::milliseconds owedEvery)
      : m_executor(std::move(executor)),
        m_stepEvery(stepEvery),
        m_ahead(atOnce * stepEvery),
        m_owedEvery(owedEvery),
        m_later(m_executor) {}

  // Calls `goOn` in the address's turn, at once if nobody waits and the address has steps left; at once too, taking no
  // turn, once `hasGone` says that its connection has been closed, at the latest when Forget is next called.
  void Wait(const std::string& address, std::function<void()> goOn, std::function<bool()> hasGone);
  // Forgets the addresses that have paid up, and lets go of the connections that have been closed.
  void Forget(Clock::time_point now);
  // Whether the address has had its share of steps in the last second.
  bool Owes(const std::string& address, Clock::time_point now) const {
    return !address.empty() && PaidUntil(address) > now;
  }

 private:
  void Go(const std::string& address, const std::function<void()>& goOn);
  // Until when the address has paid for its steps, or the past for one that has none to pay for.
  Clock::time_point PaidUntil(const std::string& address) const {
    const auto found = m_paidUntil.find(address);
    return found == m_paidUntil.end() ? Clock::time_point() : found->second;
  }
  void Next();

  boost::asio::any_io_executor m_executor;
  // One has gone on, and the next goes once the thread has turned to what waits.
  bool m_isTaken = false;
  struct Waiter {
    std::function<void()> goOn;
    std::function<bool()> hasGone;
  };
  // Of the address's waiters, those whose connections have gone, which then fail at once.
  static void LetGoneGo(std::deque<Waiter>& waiting);

  std::map<std::string, std::deque<Waiter>> m_waiting;
  // The addresses that wait, each once, in the order of their turns.
  std::deque<std::string> m_turns;
  // An address pays `m_stepEvery` for a step, and may be `m_ahead` ahead.
  const std::chrono::milliseconds m_stepEvery;
  const std::chrono::milliseconds m_ahead;
  std::map<std::string, Clock::time_point> m_paidUntil;
  const std::chrono::milliseconds m_owedEvery;
  Clock::time_point m_lastOwed;
  // For the next step of an address that owes, when only such wait.
  boost::asio::steady_timer m_later;
  bool m_isTimed = false;
};

}  // namespace skewer::server
