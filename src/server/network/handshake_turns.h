#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace skewer::server {

// Lets the dear steps of TLS handshakes go one at a time, in turns by address, with the rest of the network thread's
// work done between two of them. A handshake costs the core most of a millisecond, nearly all of it once the client's
// first message has come; without turns, a wave of clients that connect at once (such as those closed to make room,
// coming back) holds up every other connection for all of theirs together, and an address that connects again and
// again holds up others' handshakes for all of its own. For the network thread.
class HandshakeTurns {
 public:
  explicit HandshakeTurns(boost::asio::any_io_executor executor) : m_executor(std::move(executor)) {}

  // Calls `goOn` in the address's turn, at once if nobody waits.
  void Wait(const std::string& address, std::function<void()> goOn);

 private:
  void Next();

  boost::asio::any_io_executor m_executor;
  // One has gone on, and the next goes once the thread has turned to what waits.
  bool m_isTaken = false;
  std::map<std::string, std::deque<std::function<void()>>> m_waiting;
  // The addresses that wait, each once, in the order of their turns.
  std::deque<std::string> m_turns;
};

}  // namespace skewer::server
