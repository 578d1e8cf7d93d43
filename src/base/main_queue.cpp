/*
 * Hands work between threads in the order it arrives and counts open requests, all under one
 * mutex. `Answer` queues its work and lowers the count under the same lock, so once
 * `WaitForAnswers` succeeds, the work of those answers has already been queued.
 */
#include "base/main_queue.h"

namespace skewer {

void MainQueue::Post(std::function<void()> work) {
  const std::lock_guard lock(m_mutex);
  m_work.push_back(std::move(work));
}

void MainQueue::OpenRequest() {
  const std::lock_guard lock(m_mutex);
  ++m_openRequests;
}

void MainQueue::Answer(std::function<void()> work) {
  const std::lock_guard lock(m_mutex);
  m_work.push_back(std::move(work));
  --m_openRequests;
  m_answered.notify_all();
}

bool MainQueue::RunOne() {
  std::unique_lock lock(m_mutex);
  if (m_work.empty()) return false;
  const auto work = std::move(m_work.front());
  m_work.pop_front();
  // The work runs unlocked, since it may call back into this queue.
  lock.unlock();
  if (work) work();
  return true;
}

std::size_t MainQueue::Size() const {
  const std::lock_guard lock(m_mutex);
  return m_work.size();
}

bool MainQueue::WaitForAnswers(std::chrono::milliseconds limit) {
  std::unique_lock lock(m_mutex);
  return m_answered.wait_for(lock, limit, [this] { return m_openRequests == 0; });
}

}  // namespace skewer
