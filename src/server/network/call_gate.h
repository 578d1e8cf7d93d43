#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace skewer::server {

// Lets so many backend calls from one address be under way at a time; the others wait, in the order they came, and
// their connections are read no further meanwhile. That bounds what one address has in the network thread's queue
// as well as in the database's. The empty address, this machine's, is not limited. For the network thread.
class CallGate {
 public:
  // Lets the next one in when it goes.
  class Pass {
   public:
    Pass(CallGate* gate, std::string address) : m_gate(gate), m_address(std::move(address)) {}
    Pass(Pass&& other) noexcept : m_gate(std::exchange(other.m_gate, nullptr)), m_address(std::move(other.m_address)) {}
    Pass& operator=(Pass&&) = delete;
    ~Pass() {
      if (m_gate) m_gate->Leave(m_address);
    }

   private:
    CallGate* m_gate;
    std::string m_address;
  };

  explicit CallGate(int perAddress) : m_perAddress(perAddress) {}

  // A pass without waiting when there is room, as there mostly is.
  std::optional<Pass> EnterAtOnce(const std::string& address);
  boost::asio::awaitable<Pass> Enter(const std::string& address);
  // Lets everyone through from now on, those who wait too.
  void Open();

 private:
  struct Place {
    int inside = 0;
    std::deque<std::shared_ptr<boost::asio::steady_timer>> waiting;
  };

  void Leave(const std::string& address);

  const int m_perAddress;
  bool m_isOpen = false;
  std::map<std::string, Place> m_places;
};

}  // namespace skewer::server
