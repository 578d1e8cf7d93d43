#include "server/storage/transaction_pool.h"

#include "server/storage/migrations.h"

namespace skewer::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPostgreSqlConnections = 8;
constexpr std::size_t kSqliteBatch = 256;
constexpr auto kLongestBatch = std::chrono::milliseconds(4);
constexpr auto kQuantum = std::chrono::milliseconds(1);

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

TransactionPool::TransactionPool(std::string location) : m_location(std::move(location)), m_jobs(kQuantum) {
  auto first = std::make_unique<Database>(m_location);
  Migrate(*first);
  const bool isPostgreSql = Database::IsPostgreSql(m_location);
  for (int i = 0; i < (isPostgreSql ? kPostgreSqlConnections : 1); ++i) {
    m_threads.emplace_back([this, isPostgreSql, db = std::move(first)]() mutable {
      Work(std::move(db), isPostgreSql ? 1 : kSqliteBatch);
    });
  }
}

TransactionPool::~TransactionPool() {
  {
    const std::lock_guard lock(m_mutex);
    m_closed = true;
  }
  m_changed.notify_all();
  m_threads.clear();
}

void TransactionPool::Submit(Job job) {
  {
    const std::lock_guard lock(m_mutex);
    m_jobs.Push(job.turn, std::move(job));
  }
  m_changed.notify_one();
}

std::optional<TransactionPool::Taken> TransactionPool::Take(std::size_t& waiting) {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this] { return m_closed || !m_jobs.IsEmpty(); });
  std::optional<Taken> taken = m_jobs.Pop();
  waiting = m_jobs.Size();
  return taken;
}

// A batch is answered only once it has committed, so it stops after a while, and takes no job that is likely to run
// past that: a dear one would keep those before it waiting as well.
std::optional<TransactionPool::Taken> TransactionPool::Settle(const Turn& turn, Clock::duration spent,
                                                              std::optional<Clock::duration> batchSpent) {
  const std::lock_guard lock(m_mutex);
  m_jobs.Charge(turn, spent);
  if (!batchSpent || *batchSpent >= kLongestBatch) return std::nullopt;
  return m_jobs.Pop(kLongestBatch - *batchSpent);
}

void TransactionPool::Work(std::unique_ptr<Database> db, std::size_t batchSize) {
  std::size_t waiting = 0;
  for (std::optional<Taken> first; (first = Take(waiting));) {
    // Those that came later wait for the next batch, so that the answers of this one are not held up by them.
    const std::size_t most = std::min(batchSize, 1 + waiting);
    std::vector<Taken> batch;
    batch.reserve(most);
    batch.push_back(std::move(*first));
    std::vector<std::exception_ptr> errors;
    bool begun = false;
    const auto attempt = [&] {
      try {
        errors.clear();
        if (!db) db = std::make_unique<Database>(m_location);
        db->Transaction([&] {
          begun = true;
          const auto start = Clock::now();
          for (std::size_t i = 0; i < batch.size(); ++i) {
            const auto jobStart = Clock::now();
            errors.push_back(RunInSavepoint(*db, batch[i].first));
            const auto end = Clock::now();
            // More join the batch in the order of their turns.
            std::optional<Taken> next = Settle(batch[i].second, end - jobStart,
                                               batch.size() < most ? std::optional(end - start) : std::nullopt);
            if (next) batch.push_back(std::move(*next));
          }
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
    for (std::size_t i = 0; i < batch.size(); ++i) batch[i].first.done(std::move(errors[i]));
  }
}

}  // namespace skewer::server
