#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/work_queue.h"

namespace skewer::server {

// Makes and checks Argon2id hashes on threads of its own, because each takes long enough to stall everybody else.
// Completions run on those threads.
class PasswordHasher {
 public:
  explicit PasswordHasher(bool cheap);
  ~PasswordHasher();

  std::size_t Waiting() const { return m_jobs.Size(); }

  // Gives nothing when memory is short.
  void Hash(std::string password, std::function<void(std::optional<std::string>)> done);
  void Verify(std::string password, std::string hash, std::function<void(bool)> done);

 private:
  const bool m_cheap;
  WorkQueue<std::function<void()>> m_jobs;
  std::vector<std::jthread> m_threads;
};

}  // namespace skewer::server
