#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/work_queue.h"

namespace skewer::server {

// A password that is 256 random bits in lowercase hexadecimal, as a guest's game makes: no guess can find it, so a
// fast keyed hash keeps it as safe as Argon2id would, without the memory.
bool IsRandomSecret(std::string_view password);

// Makes and checks password hashes on threads of its own, because Argon2id takes long enough to stall everybody else.
// Passwords that people choose get Argon2id; random secrets get a keyed BLAKE2b, which a stored hash tells by its
// start. Completions run on those threads.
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
