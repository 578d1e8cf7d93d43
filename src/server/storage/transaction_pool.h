#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/storage/database.h"
#include "server/storage/turns.h"

namespace skewer::server {

// Runs transactions on threads of its own. SQLite has one writer, so one thread commits the jobs that are waiting
// with a single sync of the disk; PostgreSQL does that by itself and gets several connections. Addresses and the
// accounts within them take turns by the time that their jobs take (see Turns).
class TransactionPool {
 public:
  struct Job {
    // An exception undoes this job's changes and no other's.
    std::function<void(Database&)> work;
    // With null only once the changes are on disk.
    std::function<void(std::exception_ptr)> done;
    Turn turn;
  };

  // Opens and migrates the database, or throws DatabaseError.
  explicit TransactionPool(std::string location);
  // Finishes the jobs that it has.
  ~TransactionPool();

  void Submit(Job job);

 private:
  using Taken = std::pair<Job, Turn>;

  void Work(std::unique_ptr<Database> db, std::size_t batchSize);
  // Waits for a job. Gives none once the pool is closing and has none left. `waiting` is how many are left then.
  std::optional<Taken> Take(std::size_t& waiting);
  // Charges for a job that took `spent`, and gives the next for its batch if one should join a batch that has run
  // for `batchSpent`.
  std::optional<Taken> Settle(const Turn& turn, std::chrono::steady_clock::duration spent,
                              std::optional<std::chrono::steady_clock::duration> batchSpent);

  const std::string m_location;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  Turns<Job> m_jobs;
  bool m_closed = false;
  std::vector<std::jthread> m_threads;
};

}  // namespace skewer::server
