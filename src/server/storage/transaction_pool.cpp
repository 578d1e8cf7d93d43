#include "server/storage/transaction_pool.h"

#include "server/storage/migrations.h"

namespace skewer::server {
namespace {

constexpr int kPostgreSqlConnections = 8;
constexpr std::size_t kSqliteBatch = 256;

std::exception_ptr RunInSavepoint(Database& db, const TransactionPool::Job& job) {
  std::exception_ptr error;
  db.Execute("SAVEPOINT job");
  try {
    job.work(db);
  } catch (const std::exception&) {
    error = std::current_exception();
    db.Execute("ROLLBACK TO job");
  }
  db.Execute("RELEASE job");
  return error;
}

}  // namespace

TransactionPool::TransactionPool(std::string location) : m_location(std::move(location)) {
  auto first = std::make_unique<Database>(m_location);
  Migrate(*first);
  const bool isPostgreSql = Database::IsPostgreSql(m_location);
  for (int i = 0; i < (isPostgreSql ? kPostgreSqlConnections : 1); ++i) {
    m_threads.emplace_back([this, isPostgreSql, db = std::move(first)]() mutable {
      Work(std::move(db), isPostgreSql ? 1 : kSqliteBatch);
    });
  }
}

TransactionPool::~TransactionPool() { m_jobs.Close(); }

void TransactionPool::Work(std::unique_ptr<Database> db, std::size_t batchSize) {
  for (std::vector<Job> batch; !(batch = m_jobs.Take(batchSize)).empty();) {
    std::vector<std::exception_ptr> errors;
    bool begun = false;
    const auto attempt = [&] {
      try {
        errors.clear();
        if (!db) db = std::make_unique<Database>(m_location);
        db->Transaction([&] {
          begun = true;
          for (const Job& job : batch) errors.push_back(RunInSavepoint(*db, job));
        });
      } catch (const std::exception&) {
        errors.assign(batch.size(), std::current_exception());
        // One that could not commit, as on a full disk, can still read, and a new one might not even open.
        if (!begun) db.reset();
      }
    };
    attempt();
    // A connection that has died while idle shows it at the very start, when it is still safe to try another.
    if (!begun) attempt();
    for (std::size_t i = 0; i < batch.size(); ++i) batch[i].done(std::move(errors[i]));
  }
}

}  // namespace skewer::server
