#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/storage/turns.h"

namespace skewer::server {

// A password that is 256 random bits in lowercase hexadecimal, as a guest's game makes: no guess can find it, so a
// fast keyed hash keeps it as safe as Argon2id would, without the memory.
bool IsRandomSecret(std::string_view password);

// Makes and checks password hashes on threads of its own, because Argon2id takes long enough to stall everybody else.
// Passwords that people choose get Argon2id; random secrets get a keyed BLAKE2b, which a stored hash tells by its
// start. The callers' addresses take turns by the time that their hashes take, as they do at the database, so that
// many from one address, or from many, wait behind each other and hold nobody else up for more than a turn each.
// Completions run on those threads.
class PasswordHasher {
 public:
  explicit PasswordHasher(bool cheap);
  // Finishes the hashes that wait.
  ~PasswordHasher();

  // Gives nothing when memory is short.
  void Hash(Turn turn, std::string password, std::function<void(std::optional<std::string>)> done);
  void Verify(Turn turn, std::string password, std::string hash, std::function<void(bool)> done);

 private:
  using Job = std::function<void()>;

  void Push(Turn turn, Job job);
  void Work();

  const bool m_cheap;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  Turns<Job> m_jobs;
  bool m_closed = false;
  std::vector<std::jthread> m_threads;
};

}  // namespace skewer::server
