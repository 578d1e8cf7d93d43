/*
 * Keeps in-memory limits and recent keys, each object under its own mutex. Callers pass the time
 * in; expired entries are swept out during Attempt and Meet, so no timer is needed.
 */
#include "server/backend/throttle.h"

#include <algorithm>

namespace skewer::server {

bool Throttle::Attempt(const std::string& key, std::int64_t now) {
  const std::lock_guard lock(m_mutex);
  if (now >= m_nextSweep) {
    std::erase_if(m_tallies, [now](const auto& entry) { return entry.second.ends <= now; });
    m_nextSweep = now + m_window;
  }
  Tally& tally = m_tallies[key];
  // With 5 attempts in 60 seconds, a first one at 100 sets the end to 160; a sixth at 130 is
  // refused, and one at 160 starts afresh.
  if (tally.ends <= now) tally = {.ends = now + m_window};
  if (tally.attempts >= m_attempts) return false;
  ++tally.attempts;
  return true;
}

void Throttle::Forgive(const std::string& key) {
  const std::lock_guard lock(m_mutex);
  const auto found = m_tallies.find(key);
  if (found != m_tallies.end() && --found->second.attempts <= 0) m_tallies.erase(found);
}

bool Rate::Take(std::int64_t now, double keep) {
  const std::lock_guard lock(m_mutex);
  if (now > m_last) {
    // At 30 a minute, 4 seconds give back 2, up to the full 30.
    m_left = std::min<double>(m_perMinute, m_left + static_cast<double>(now - m_last) * m_perMinute / 60);
    m_last = now;
  }
  if (m_left < 1 || m_left - 1 < keep) return false;
  m_left -= 1;
  return true;
}

void Acquaintances::Meet(const std::string& key, std::int64_t now) {
  const std::lock_guard lock(m_mutex);
  if (now >= m_nextSweep) {
    std::erase_if(m_known, [now](const auto& entry) { return entry.second <= now; });
    m_nextSweep = now + m_kept / 16;
  }
  m_known[key] = now + m_kept;
}

bool Acquaintances::Knows(const std::string& key, std::int64_t now) {
  const std::lock_guard lock(m_mutex);
  const auto found = m_known.find(key);
  // Compares the time itself, because an expired key stays until a sweep.
  return found != m_known.end() && found->second > now;
}

}  // namespace skewer::server
