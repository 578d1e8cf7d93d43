#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/work_queue.h"
#include "server/storage/database.h"

namespace skewer::server {

// Runs transactions on threads of its own. SQLite has one writer, so one thread commits all that are waiting with
// a single sync of the disk; PostgreSQL does that by itself and gets several connections.
class TransactionPool {
 public:
  struct Job {
    // An exception undoes this job's changes and no other's.
    std::function<void(Database&)> work;
    // With null only once the changes are on disk.
    std::function<void(std::exception_ptr)> done;
  };

  // Opens and migrates the database, or throws DatabaseError.
  explicit TransactionPool(std::string location);
  // Finishes the jobs that it has.
  ~TransactionPool();

  void Submit(Job job) { m_jobs.Push(std::move(job)); }

 private:
  void Work(std::unique_ptr<Database> db, std::size_t batchSize);

  const std::string m_location;
  WorkQueue<Job> m_jobs;
  std::vector<std::jthread> m_threads;
};

}  // namespace skewer::server
