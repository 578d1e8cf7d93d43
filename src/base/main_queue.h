#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace skewer {

// The one way from other threads to the game's thread, which drains it at the start of every frame.
class MainQueue {
 public:
  // From any thread.
  void Post(std::function<void()> work);

  // A request to the server is open from `OpenRequest` until its answer is handed to `Answer`, exactly once. The
  // headless host holds time still while one is open, which is what makes a scripted game repeat exactly.
  void OpenRequest();
  void Answer(std::function<void()> work);

  // From the game's thread. Runs the oldest piece of work; false when there is none.
  bool RunOne();
  std::size_t Size() const;
  // False if a request is still open after that long.
  bool WaitForAnswers(std::chrono::milliseconds limit);

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_answered;
  std::deque<std::function<void()>> m_work;
  int m_openRequests = 0;
};

}  // namespace skewer
