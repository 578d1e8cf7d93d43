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

}  // namespace skewer::server
