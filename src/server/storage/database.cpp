#include "server/storage/database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "base/fault_points.h"
#include "base/text.h"

namespace skewer::server {
namespace {

// A prepared statement with the places that SOCI reads its values from and writes a row to.
struct Prepared {
  struct Slot {
    long long number = 0;
    std::string text;
    soci::indicator indicator = soci::i_ok;
  };

  explicit Prepared(soci::session& session) : statement(session) {}

  std::vector<Slot> values;
  std::vector<Slot> columns;
  soci::statement statement;
};

std::string WithNamedPlaceholders(std::string_view sql) {
  std::string named;
  int count = 0;
  for (const char c : sql) named += c == '?' ? fmt::format(":v{}", ++count) : std::string(1, c);
  return named;
}

// The URL as "keyword='value'" pairs, which is what SOCI passes on whole: a URL it would take apart at its own
// spaces and equals signs, and without a query it gave libpq a wrong database name. libpq's own complaint would
// quote the URL, password and all.
std::string PostgreSqlConnectString(const std::string& url) {
  PQconninfoOption* options = PQconninfoParse(url.c_str(), nullptr);
  if (!options) throw DatabaseError("The database's URL is malformed");
  std::string pairs;
  for (const PQconninfoOption* option = options; option->keyword; ++option) {
    if (!option->val) continue;
    pairs += fmt::format("{}{}='", pairs.empty() ? "" : " ", option->keyword);
    for (const char c : std::string_view(option->val)) {
      if (c == '\\' || c == '\'') pairs += '\\';
      pairs += c;
    }
    pairs += '\'';
  }
  PQconninfoFree(options);
  return pairs;
}

// SOCI takes a text with "=" in it for a list of options.
std::string SqliteConnectString(const std::string& location) {
  const std::filesystem::path path = std::filesystem::absolute(location);
  std::error_code reportedByOpening;
  std::filesystem::create_directories(path.parent_path(), reportedByOpening);
  // The file holds password hashes, and SQLite gives its side files the same permissions. It is made without being
  // opened, since closing any descriptor of it would drop the locks of this process's other connections.
  ::mknod(path.c_str(), S_IFREG | 0600, 0);
  if (path.string().find('=') == std::string::npos) return path;
  if (path.string().find('"') != std::string::npos) throw DatabaseError("The database's path holds both = and \"");
  return fmt::format("db=\"{}\"", path.string());
}

void ConfigureSqlite(soci::session& session) {
  for (const char* setting : {"busy_timeout = 10000", "synchronous = FULL", "foreign_keys = ON", "temp_store = MEMORY",
                              "cache_size = -65536"}) {
    session << "PRAGMA " << setting;
  }
  // Of two that switch a new file at the same moment, one fails at once instead of waiting.
  for (int triesLeft = 3;; --triesLeft) {
    try {
      session << "PRAGMA journal_mode = WAL";
      return;
    } catch (const soci::sqlite3_soci_error& error) {
      if (error.result() != SQLITE_BUSY || triesLeft == 0) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
}

}  // namespace

struct Database::Connection {
  soci::session session;
  std::map<std::string, Prepared, std::less<>> statements;
};

Database::Database(const std::string& location)
    : m_isPostgreSql(IsPostgreSql(location)), m_connection(std::make_unique<Connection>()) {
  soci::session& session = m_connection->session;
  try {
    if (m_isPostgreSql) {
      session.open(soci::postgresql, PostgreSqlConnectString(location));
      session << "SET client_min_messages = warning";
      session << "SET synchronous_commit = on";
    } else {
      session.open(soci::sqlite3, SqliteConnectString(location));
      ConfigureSqlite(session);
    }
  } catch (const soci::soci_error& error) {
    throw DatabaseError("Cannot open the database: " + std::string(Trim(error.get_error_message())));
  }
}

Database::~Database() = default;

bool Database::IsPostgreSql(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

void Database::Transaction(const std::function<void()>& work) {
  // SQLite waits for its one write lock only when asked for it at the start.
  Execute(m_isPostgreSql ? Sql("BEGIN") : Sql("BEGIN IMMEDIATE"));
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    try {
      Execute("ROLLBACK");
    } catch (const DatabaseError&) {  // NOLINT(bugprone-empty-catch)
      // The first error has ended the transaction or the connection already, and says more than this one.
    }
    throw;
  }
}

void Database::LockSchema() {
  if (m_isPostgreSql) Get<std::string>("SELECT pg_advisory_xact_lock(1)");
}

// SQLite runs one transaction at a time anyway.
std::string Database::Locking(Sql sql) const {
  return std::string(sql.text) + (m_isPostgreSql ? " FOR NO KEY UPDATE" : "");
}

void Database::Take(std::string& field, std::int64_t& column) { column = ParseNumber<std::int64_t>(field).value_or(0); }

Database::Outcome Database::Run(std::string_view sql, std::initializer_list<Value> values, std::size_t columns) {
  if (!sql.starts_with("SELECT")) {
    if (const int error = fault_points::Reach("statement")) {
      throw DatabaseError(fmt::format("{} in {}", std::strerror(error), sql));
    }
  }
  auto& [session, statements] = *m_connection;
  auto found = statements.find(sql);
  const bool isNew = found == statements.end();
  if (isNew) found = statements.try_emplace(std::string(sql), session).first;
  Prepared& prepared = found->second;
  soci::statement& statement = prepared.statement;

  try {
    prepared.values.resize(values.size());
    auto slot = prepared.values.begin();
    for (const Value& value : values) {
      if (const auto* number = std::get_if<std::int64_t>(&value)) {
        slot->number = *number;
        if (isNew) statement.exchange(soci::use(slot->number));
      } else {
        slot->text = std::get<std::string_view>(value);
        if (isNew) statement.exchange(soci::use(slot->text));
      }
      ++slot;
    }
    if (isNew) {
      prepared.columns.resize(columns);
      for (Prepared::Slot& column : prepared.columns) statement.exchange(soci::into(column.text, column.indicator));
      statement.alloc();
      statement.prepare(WithNamedPlaceholders(sql));
      statement.define_and_bind();
    }

    Outcome outcome;
    for (bool hasRow = statement.execute(true) && columns > 0; hasRow; hasRow = statement.fetch()) {
      for (Prepared::Slot& column : prepared.columns) {
        outcome.fields.push_back(column.indicator == soci::i_null ? std::string() : std::move(column.text));
      }
    }
    if (columns == 0) outcome.changed = statement.get_affected_rows();
    return outcome;
  } catch (const soci::soci_error& error) {
    // SOCI would leak the values of a statement that is run again after a failure.
    statements.erase(found);
    if (error.get_error_category() == soci::soci_error::constraint_violation) {
      throw DatabaseConflict(fmt::format("Conflict in {}", sql));
    }
    throw DatabaseError(fmt::format("{} in {}", Split(error.get_error_message(), '\n').front(), sql));
  }
}

std::int64_t NewKey() {
  static std::mutex mutex;
  static std::minstd_rand random(std::random_device{}());
  static std::int64_t last = 0;

  using namespace std::chrono;
  const std::int64_t time = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  const std::lock_guard lock(mutex);
  last = std::max<std::int64_t>(last + 1, time << 10 | (random() & 1023));
  return last;
}

}  // namespace skewer::server
