#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>

namespace skewer {

// Hands jobs from any thread to worker threads, oldest first.
template <typename Job>
class WorkQueue {
 public:
  void Push(Job job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_changed.notify_one();
  }

  // Waits for at least one job. Gives none once the queue is closed and empty.
  std::vector<Job> Take(std::size_t most) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_closed || !m_jobs.empty(); });
    const auto end = m_jobs.begin() + std::min(most, m_jobs.size());
    std::vector<Job> taken(std::make_move_iterator(m_jobs.begin()), std::make_move_iterator(end));
    m_jobs.erase(m_jobs.begin(), end);
    return taken;
  }

  std::optional<Job> TakeOne() {
    std::vector<Job> taken = Take(1);
    return taken.empty() ? std::nullopt : std::optional(std::move(taken.front()));
  }

  std::size_t Size() const {
    const std::lock_guard lock(m_mutex);
    return m_jobs.size();
  }

  void Close() {
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
  }

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<Job> m_jobs;
  bool m_closed = false;
};

}  // namespace skewer
