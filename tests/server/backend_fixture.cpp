/*
 * Gives each test an empty database of its own, and for Backend a server running on it. The test's
 * parameter picks SQLite, with a file in a temporary folder, or PostgreSQL, with a new schema of a
 * random name in a shared database.
 */
#include "server/backend_fixture.h"

#include <fmt/core.h>
#include <libpq-fe.h>

#include <cstdlib>

#include "protocol/secrets.h"

namespace skewer::test {
namespace {

const char* PostgreSqlUrl() { return std::getenv("SKEWER_TEST_POSTGRES"); }

void Administer(const std::string& sql) {
  const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(PostgreSqlUrl()), PQfinish);
  PQclear(PQexec(connection.get(), sql.c_str()));
  // The message is empty just when both the connection and the statement succeeded.
  ASSERT_STREQ(PQerrorMessage(connection.get()), "");
}

const auto kBothKinds = testing::Values(Storage::SQLite, Storage::PostgreSQL);

std::string NameOf(const testing::TestParamInfo<Storage>& info) {
  return info.param == Storage::SQLite ? "SQLite" : "PostgreSQL";
}

}  // namespace

void StorageTest::SetUp() {
  if (GetParam() == Storage::SQLite) {
    // The storage library gives blanks and "=" a meaning of their own.
    database = folder.Path() + "/a b=c/server.db";
    return;
  }
  if (!PostgreSqlUrl()) GTEST_SKIP() << "Run under tools/with-postgres";
  const std::string schema = "test_" + RandomSecret(8);
  Administer("CREATE SCHEMA " + schema);
  const std::string url = PostgreSqlUrl();
  // The schema becomes the search path, with "=" written as %3D inside the value, and also the
  // application's name, which must stay last: CutPostgreSqlConnections() reads it after the last
  // "=".
  database = fmt::format("{0}{1}options=-csearch_path%3D{2}&application_name={2}", url,
                         url.find('?') == std::string::npos ? '?' : '&', schema);
}

void StorageTest::CutPostgreSqlConnections() {
  Administer(fmt::format("SELECT pg_terminate_backend(pid, 30000) FROM pg_stat_activity WHERE application_name = '{}'",
                         database.substr(database.rfind('=') + 1)));
}

void Backend::SetUp() {
  StorageTest::SetUp();
  // GTEST_SKIP() returns from the base's SetUp() alone, so this one has to stop by itself.
  if (IsSkipped()) return;
  settings = {.database = database, .cheapPasswords = true, .clock = [this] { return now.load(); }};
  Restart();
}

void Backend::Restart() { running.emplace(settings); }

Caller Backend::Player(const std::string& name) const {
  Caller player = Stranger();
  EXPECT_EQ(player(calls::SignUp{name, kPassword}).Error(), "");
  EXPECT_EQ(player(calls::UpdateNickname{name}).Error(), "");
  return player;
}

INSTANTIATE_TEST_SUITE_P(, StorageTest, kBothKinds, NameOf);
INSTANTIATE_TEST_SUITE_P(, Backend, kBothKinds, NameOf);

}  // namespace skewer::test
