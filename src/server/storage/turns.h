#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace skewer::server {

// Whom a job is done for: the address it came from, and within that the account it names. Each is kept by a hash of
// its name, which is all that taking turns needs: two that share one share their turns, and nothing else.
struct Turn {
  std::uint64_t address = 0;
  std::uint64_t account = 0;

  static Turn Of(std::string_view address, std::string_view account = {}) {
    return {std::hash<std::string_view>{}(address), std::hash<std::string_view>{}(account)};
  }
};

// First in, first out, on one block that it reuses: taking turns costs every job a queue's place, and a block of its
// own for each would cost more than the rest of the bookkeeping.
template <typename T>
class Fifo {
 public:
  bool IsEmpty() const { return m_first == m_items.size(); }
  T& Front() { return m_items[m_first]; }
  void Push(T item) { m_items.push_back(std::move(item)); }
  void Pop() {
    if (++m_first == m_items.size()) {
      m_items.clear();
      m_first = 0;
    } else if (m_first >= kSlack && 2 * m_first >= m_items.size()) {
      // One that is never empty, as a rota can be, gives back the places that it has passed.
      m_items.erase(m_items.begin(), m_items.begin() + static_cast<std::ptrdiff_t>(m_first));
      m_first = 0;
    }
  }

 private:
  static constexpr std::size_t kSlack = 32;
  std::vector<T> m_items;
  std::size_t m_first = 0;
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

  void Push(Turn turn, Job job) {
    // With nobody waiting there is nobody to be fair to, and old debts are forgiven.
    if (m_waiting == 0) {
      while (!m_addresses.empty()) {
        Address& address = m_addresses.begin()->second;
        while (!address.accounts.empty()) Forget(address.accounts, address.accounts.begin(), m_spareAccounts);
        Forget(m_addresses, m_addresses.begin(), m_spareAddresses);
      }
    }
    Address& address = Enter(m_addresses, m_rota, turn.address, m_spareAddresses);
    Enter(address.accounts, address.rota, turn.account, m_spareAccounts).jobs.Push(std::move(job));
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
    std::pair<Job, Turn> taken{std::move(account.jobs.Front()), Turn{addressKey, accountKey}};
    account.jobs.Pop();
    --m_waiting;
    if (account.jobs.IsEmpty()) address.rota.Pop();
    if (--address.waiting == 0) m_rota.Pop();
    return taken;
  }

  // For the time that a job took, which may have been on another worker while others were taken.
  void Charge(Turn turn, Duration spent) {
    const auto address = m_addresses.find(turn.address);
    if (address == m_addresses.end()) return;
    address->second.credit -= spent;
    const auto account = address->second.accounts.find(turn.account);
    if (account != address->second.accounts.end()) {
      account->second.credit -= spent;
      account->second.usual += (spent - account->second.usual) / 4;
      if (IsDone(account->second)) Forget(address->second.accounts, account, m_spareAccounts);
    }
    if (IsDone(address->second)) Forget(m_addresses, address, m_spareAddresses);
  }

 private:
  using Key = std::uint64_t;
  struct Account {
    Fifo<Job> jobs;
    Duration credit{};
    // What its jobs take, mostly the last few.
    Duration usual{};
  };
  struct Address {
    std::map<Key, Account> accounts;
    // The accounts that have jobs waiting, whose turn is the first.
    Fifo<Key> rota;
    std::size_t waiting = 0;
    Duration credit{};
  };

  template <typename Entry>
  using Spares = std::vector<typename std::map<Key, Entry>::node_type>;

  // One that overran by more than this is forgiven the rest: it has waited long enough.
  static constexpr int kLongestDebt = 64;
  // The entries of those forgotten are kept for those who come next, with the room that their queues had.
  static constexpr std::size_t kSpares = 64;

  // A newcomer's turn begins when it comes to the front.
  template <typename Entry>
  Entry& Enter(std::map<Key, Entry>& entries, Fifo<Key>& rota, Key key, Spares<Entry>& spares) {
    auto place = entries.find(key);
    if (place == entries.end()) {
      if (spares.empty()) {
        place = entries.try_emplace(key).first;
      } else {
        auto spare = std::move(spares.back());
        spares.pop_back();
        spare.key() = key;
        if constexpr (requires { spare.mapped().usual; }) spare.mapped().usual = {};
        place = entries.insert(std::move(spare)).position;
      }
      place->second.credit = m_quantum;
    }
    if (IsIdle(place->second)) rota.Push(key);
    return place->second;
  }

  static bool IsIdle(const Account& account) { return account.jobs.IsEmpty(); }
  static bool IsIdle(const Address& address) { return address.waiting == 0; }
  static bool IsBusy(const Account&) { return false; }
  static bool IsBusy(const Address& address) { return !address.accounts.empty(); }
  // Those that wait for nothing are kept only while they owe time, or while an account of theirs does.
  template <typename Entry>
  static bool IsDone(const Entry& entry) {
    return IsIdle(entry) && !IsBusy(entry) && entry.credit >= Duration::zero();
  }

  // The first in the rota whose credit lasts. One whose credit has run out has had its turn: it gets its next quantum
  // and goes to the back.
  template <typename Entry>
  auto Next(std::map<Key, Entry>& entries, Fifo<Key>& rota) {
    for (;;) {
      const auto found = entries.find(rota.Front());
      Entry& entry = found->second;
      if (entry.credit > Duration::zero()) return found;
      entry.credit = std::max(entry.credit, -kLongestDebt * m_quantum) + m_quantum;
      rota.Push(rota.Front());
      rota.Pop();
    }
  }

  template <typename Entry>
  void Forget(std::map<Key, Entry>& entries, typename std::map<Key, Entry>::iterator entry, Spares<Entry>& spares) {
    if (spares.size() == kSpares) {
      entries.erase(entry);
    } else {
      spares.push_back(entries.extract(entry));
    }
  }

  const Duration m_quantum;
  std::map<Key, Address> m_addresses;
  Fifo<Key> m_rota;
  std::size_t m_waiting = 0;
  Spares<Address> m_spareAddresses;
  Spares<Account> m_spareAccounts;
};

}  // namespace skewer::server
