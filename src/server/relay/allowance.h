#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>

namespace skewer::server {

// How fast a sender may go: it pays for what it sends with time, and may be one second's allowance ahead.
class Allowance {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Allowance(std::size_t bytesPerSecond) : m_bytesPerSecond(bytesPerSecond) {}

  // Until when the sender is to wait.
  Clock::time_point Charge(std::size_t bytes, Clock::time_point now) {
    const std::chrono::microseconds cost(bytes * 1'000'000 / m_bytesPerSecond);
    m_paidUntil = std::max(m_paidUntil, now - std::chrono::seconds(1)) + cost;
    return m_paidUntil;
  }

  bool IsPaidUp(Clock::time_point now) const { return m_paidUntil <= now - std::chrono::seconds(1); }
  Clock::time_point PaidUntil() const { return m_paidUntil; }

 private:
  std::size_t m_bytesPerSecond;
  Clock::time_point m_paidUntil;
};

// One allowance for all the senders from an address. The empty address, this machine's, has none.
class AddressAllowances {
 public:
  using Clock = Allowance::Clock;

  explicit AddressAllowances(std::size_t bytesPerSecond) : m_bytesPerSecond(bytesPerSecond) {}

  Clock::time_point Charge(const std::string& address, std::size_t bytes, Clock::time_point now) {
    if (address.empty()) return now;
    return m_allowances.try_emplace(address, m_bytesPerSecond).first->second.Charge(bytes, now);
  }

  // Until when the address owes; in the past for one that owes nothing.
  Clock::time_point PaidUntil(const std::string& address) const {
    const auto found = m_allowances.find(address);
    return found == m_allowances.end() ? Clock::time_point() : found->second.PaidUntil();
  }

  // Those that are paid up are as good as new.
  void Forget(Clock::time_point now) {
    std::erase_if(m_allowances, [now](const auto& entry) { return entry.second.IsPaidUp(now); });
  }

 private:
  std::size_t m_bytesPerSecond;
  std::map<std::string, Allowance> m_allowances;
};

}  // namespace skewer::server
