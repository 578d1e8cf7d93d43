#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace skewer::server {

// Allows each key so many attempts in a window of time that starts with its first. An attempt counts from when it
// begins, so that sending many at once gains nothing. For any thread.
class Throttle {
 public:
  Throttle(int attempts, int windowSeconds) : m_attempts(attempts), m_window(windowSeconds) {}

  // False when the key has none left.
  bool Attempt(const std::string& key, std::int64_t now);
  // Takes back an attempt that turned out well.
  void Forgive(const std::string& key);

 private:
  struct Tally {
    std::int64_t ends = 0;
    int attempts = 0;
  };

  const int m_attempts;
  const int m_window;
  std::mutex m_mutex;
  std::map<std::string, Tally> m_tallies;
  std::int64_t m_nextSweep = 0;
};

// Lets so many through in a minute, and as many at once. For any thread.
class Rate {
 public:
  explicit Rate(int perMinute) : m_perMinute(perMinute), m_left(perMinute) {}

  // False when fewer than `keep` would be left, or none.
  bool Take(std::int64_t now, double keep = 0);

 private:
  const int m_perMinute;
  std::mutex m_mutex;
  double m_left;
  std::int64_t m_last = 0;
};

// Keys that have been seen within so long, such as the addresses from which each account has signed in. For any
// thread.
class Acquaintances {
 public:
  explicit Acquaintances(std::int64_t keptSeconds) : m_kept(keptSeconds) {}

  void Meet(const std::string& key, std::int64_t now);
  bool Knows(const std::string& key, std::int64_t now);

 private:
  const std::int64_t m_kept;
  std::mutex m_mutex;
  // When each is forgotten.
  std::map<std::string, std::int64_t> m_known;
  std::int64_t m_nextSweep = 0;
};

}  // namespace skewer::server
