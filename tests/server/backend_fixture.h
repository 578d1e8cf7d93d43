#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <optional>

#include "base/files.h"
#include "server/operator.h"
#include "server/server.h"
#include "server_support/caller.h"

namespace skewer::test {

enum class Storage { SQLite, PostgreSQL };

// An empty database of either kind. PostgreSQL's tests are skipped unless they run under tools/with-postgres.
class StorageTest : public testing::TestWithParam<Storage> {
 protected:
  void SetUp() override;
  // As an administrator would.
  void CutPostgreSqlConnections();

  TemporaryFolder folder;
  std::string database;
};

// A running server on that database, whose calendar the test can move.
class Backend : public StorageTest {
 protected:
  void SetUp() override;

  // With `settings` as they are now. Callers made before must not be used any more.
  void Restart();
  Caller Stranger() const { return Caller({running->Url()}); }
  // With the name as its id and nickname.
  Caller Player(const std::string& name) const;
  server::Operator Operator() const { return server::Operator(database, settings.clock); }

  static constexpr char kPassword[] = "correct horse";
  std::atomic<std::int64_t> now = 1'800'000'000;
  server::ServerSettings settings;
  std::optional<server::Server> running;
};

}  // namespace skewer::test
