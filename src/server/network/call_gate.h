#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace skewer::server {

// Lets so many backend calls from one address be under way at a time; the others wait, in the order they came, with
// their requests' bodies unread. That bounds what one address has in the network thread's queue and in memory as well
// as in the database's. A waiter is dropped once its client has gone. The empty address, this machine's, is not
// limited. For the network thread.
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

  // A waiter looks every `lookEvery` whether its client is still there, and again when it is let in.
  explicit CallGate(int perAddress, std::chrono::milliseconds lookEvery = std::chrono::seconds(1))
      : m_perAddress(perAddress), m_lookEvery(lookEvery) {}

  // A pass without waiting when there is room, as there mostly is.
  std::optional<Pass> EnterAtOnce(const std::string& address);
  // Nothing once `hasGone` says that the client has gone.
  boost::asio::awaitable<std::optional<Pass>> Enter(const std::string& address, std::function<bool()> hasGone);
  // Lets everyone through from now on, those who wait too.
  void Open();

 private:
  struct Waiter {
    explicit Waiter(const boost::asio::any_io_executor& executor) : wake(executor) {}
    boost::asio::steady_timer wake;
    bool isLetIn = false;
  };
  struct Place {
    int inside = 0;
    std::deque<std::shared_ptr<Waiter>> waiting;
  };

  void Leave(const std::string& address);

  const int m_perAddress;
  const std::chrono::milliseconds m_lookEvery;
  bool m_isOpen = false;
  std::map<std::string, Place> m_places;
};

}  // namespace skewer::server
