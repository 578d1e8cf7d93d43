#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace skewer::server {

// Whom a job is done for: the address it came from, and within that the account it names.
struct Turn {
  std::string address;
  std::string account;
};

// Jobs that wait for a worker, taking turns by the time that they have used: an address that sends many, or dear
// ones, waits behind itself and not in front of others. Within an address its accounts take turns likewise. Each
// turn lasts a quantum of time, and whoever overran waits out the rounds that the others need to catch up. Not
// locked: the caller holds a lock.
template <typename Job>
class Turns {
 public:
  using Duration = std::chrono::steady_clock::duration;

  explicit Turns(Duration quantum) : m_quantum(quantum) {}

  bool IsEmpty() const { return m_waiting == 0; }
  std::size_t Size() const { return m_waiting; }

  void Push(const Turn& turn, Job job) {
    // With nobody waiting there is nobody to be fair to, and old debts are forgiven.
    if (m_waiting == 0) m_addresses.clear();
    Address& address = Enter(m_addresses, m_rota, turn.address);
    Enter(address.accounts, address.rota, turn.account).jobs.push_back(std::move(job));
    ++address.waiting;
    ++m_waiting;
  }

  // The next job and whom to charge for it. Nothing when empty, nor when the jobs of the account whose turn it is
  // have lately taken longer than `within`.
  std::optional<std::pair<Job, Turn>> Pop(std::optional<Duration> within = std::nullopt) {
    if (m_waiting == 0) return std::nullopt;
    auto& [addressKey, address] = *Next(m_addresses, m_rota);
    auto& [accountKey, account] = *Next(address.accounts, address.rota);
    if (within && account.usual > *within) return std::nullopt;
    std::pair<Job, Turn> taken{std::move(account.jobs.front()), Turn{addressKey, accountKey}};
    account.jobs.pop_front();
    --m_waiting;
    if (account.jobs.empty()) address.rota.pop_front();
    if (--address.waiting == 0) m_rota.pop_front();
    return taken;
  }

  // For the time that a job took, which may have been on another worker while others were taken.
  void Charge(const Turn& turn, Duration spent) {
    const auto address = m_addresses.find(turn.address);
    if (address == m_addresses.end()) return;
    address->second.credit -= spent;
    const auto account = address->second.accounts.find(turn.account);
    if (account != address->second.accounts.end()) {
      account->second.credit -= spent;
      account->second.usual += (spent - account->second.usual) / 4;
      Forget(address->second.accounts, account);
    }
    Forget(m_addresses, address);
  }

 private:
  struct Account {
    std::deque<Job> jobs;
    Duration credit{};
    // What its jobs take, mostly the last few.
    Duration usual{};
  };
  struct Address {
    std::map<std::string, Account> accounts;
    // The accounts that have jobs waiting, whose turn is the first.
    std::deque<std::string> rota;
    std::size_t waiting = 0;
    Duration credit{};
  };

  // One that overran by more than this is forgiven the rest: it has waited long enough.
  static constexpr int kLongestDebt = 64;

  // A newcomer's turn begins when it comes to the front.
  template <typename Entry>
  Entry& Enter(std::map<std::string, Entry>& entries, std::deque<std::string>& rota, const std::string& key) {
    const auto [place, isNew] = entries.try_emplace(key);
    if (isNew) place->second.credit = m_quantum;
    if (IsIdle(place->second)) rota.push_back(key);
    return place->second;
  }

  static bool IsIdle(const Account& account) { return account.jobs.empty(); }
  static bool IsIdle(const Address& address) { return address.waiting == 0; }
  static bool IsBusy(const Account&) { return false; }
  static bool IsBusy(const Address& address) { return !address.accounts.empty(); }

  // The first in the rota whose credit lasts. One whose credit has run out has had its turn: it gets its next quantum
  // and goes to the back.
  template <typename Entry>
  auto Next(std::map<std::string, Entry>& entries, std::deque<std::string>& rota) {
    for (;;) {
      const auto found = entries.find(rota.front());
      Entry& entry = found->second;
      if (entry.credit > Duration::zero()) return found;
      entry.credit = std::max(entry.credit, -kLongestDebt * m_quantum) + m_quantum;
      rota.push_back(rota.front());
      rota.pop_front();
    }
  }

  // Those that wait for nothing are kept only while they owe time, or while an account of theirs does.
  template <typename Entry>
  void Forget(std::map<std::string, Entry>& entries, typename std::map<std::string, Entry>::iterator entry) {
    if (IsIdle(entry->second) && !IsBusy(entry->second) && entry->second.credit >= Duration::zero()) {
      entries.erase(entry);
    }
  }

  const Duration m_quantum;
  std::map<std::string, Address> m_addresses;
  std::deque<std::string> m_rota;
  std::size_t m_waiting = 0;
};

}  // namespace skewer::server
