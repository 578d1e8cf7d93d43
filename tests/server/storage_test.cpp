#include <fmt/core.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <future>
#include <optional>
#include <regex>
#include <thread>

#include "protocol/secrets.h"
#include "server/backend_fixture.h"
#include "server/storage/migrations.h"
#include "server/storage/transaction_pool.h"
#include "server_support/process.h"

namespace skewer::test {
namespace {

using namespace calls;
using server::Database;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST_P(StorageTest, MigratesOnceWhoeverComesFirstAndRefusesANewerSchema) {
  std::vector<std::jthread> starters;
  for (int i = 0; i < 4; ++i) starters.emplace_back([this] { EXPECT_NO_THROW(server::Operator{database}); });
  starters.clear();

  Database db(database);
  EXPECT_EQ(db.Get<std::int64_t>("SELECT COUNT(*) FROM boards"), 3);
  db.Execute("INSERT INTO migrations VALUES (1000)");
  EXPECT_THAT([&] { Migrate(db); }, ThrowsMessage<server::DatabaseError>(HasSubstr("newer")));

  struct stat file{};
  if (GetParam() == Storage::SQLite && ::stat(database.c_str(), &file) == 0) EXPECT_EQ(file.st_mode & 0777, 0600);
}

TEST_P(StorageTest, AJobIsCommittedBeforeItIsDoneAndAFailedOneUndoesOnlyItself) {
  std::atomic<int> failures = 0;
  {
    // The first job holds up the others, so that SQLite runs those in one transaction.
    std::promise<void> allSubmitted;
    server::TransactionPool pool(database);
    pool.Submit({[&](Database&) { allSubmitted.get_future().wait(); }, [](std::exception_ptr) {}});
    for (const std::string name : {"a", "throws", "b", "conflicts", "c"}) {
      const auto work = [name](Database& db) {
        for (int i = 0; i < (name == "conflicts" ? 2 : 1); ++i) db.Execute("INSERT INTO settings VALUES (?, '')", name);
        if (name == "throws") throw std::runtime_error("no");
      };
      const auto done = [&, name](std::exception_ptr error) {
        failures += error != nullptr;
        EXPECT_EQ(Database(database).Get<std::int64_t>("SELECT COUNT(*) FROM settings WHERE name = ?", name),
                  error ? 0 : 1);
      };
      pool.Submit({work, done});
    }
    allSubmitted.set_value();
  }
  EXPECT_EQ(failures, 2);
  EXPECT_THAT(Database(database).Query<std::string>("SELECT name FROM settings ORDER BY name"),
              ElementsAre(std::tuple("a"), std::tuple("b"), std::tuple("c")));
}

TEST_P(StorageTest, LosesNoAnsweredSaveWhenKilled) {
  constexpr int kWriters = 6;
  constexpr int kKills = 20;
  struct Writer {
    std::string session;
    std::string row;
    int answered = 0;
  };
  const auto counted = [](int count) { return BackendParam().Add("count", count).Add("pad", std::string(6000, 'x')); };

  std::vector<Writer> writers(kWriters);
  {
    const server::Server first({.database = database, .cheapPasswords = true});
    for (int i = 0; i < kWriters; ++i) {
      Caller caller({first.Url()});
      caller(SignUp{std::to_string(i), "pw"});
      // Each as one device, which bases a write on its last even when the answer to that was lost in a kill.
      writers[i] = {caller.session, caller(InsertRow{"Goods", counted(0), "device"}).Text("inDate")};
    }
  }

  for (int round = 0; round <= kKills; ++round) {
    Process process({SKEWER_SERVER, "serve", "--listen", "127.0.0.1:0", "--database", database});
    const std::string url = ReadServerUrl(process);
    std::atomic<int> saves = 0;
    std::vector<std::jthread> threads;
    for (Writer& writer : writers) {
      Caller caller({url});
      caller.session = writer.session;
      ASSERT_GE(std::stoi(caller(GetPrivateRows{"Goods"}).Column("count").at(0)), writer.answered) << round;
      threads.emplace_back([&, caller = std::move(caller)]() mutable {
        try {
          for (;; ++saves) {
            const Reply reply = caller(UpdateRow{"Goods", writer.row, counted(writer.answered + 1), 0, "device"});
            EXPECT_EQ(reply.Error(), "");
            writer.answered += reply.Error().empty();
          }
        } catch (const wire::LinkError&) {
          saves += 1'000'000;
        }
      });
    }
    while (saves < 20 + 7 * round) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_LT(saves, 1'000'000) << "The server died by itself";
    if (round < kKills) {
      process.Stop(SIGKILL);
    } else {
      EXPECT_EQ(process.Stop(SIGTERM), 0) << process.output;
    }
  }
}

class PostgreSqlBackend : public Backend {};
INSTANTIATE_TEST_SUITE_P(, PostgreSqlBackend, testing::Values(Storage::PostgreSQL));

TEST_P(PostgreSqlBackend, GoesOnAfterItsConnectionsWereDropped) {
  Caller kim = Player("kim");
  for (int i = 0; i < 20; ++i) kim(GetUserInfo{});
  CutPostgreSqlConnections();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(kim(GetUserInfo{}).Error(), "");
}

// Sets an environment variable for as long as it lives, as an administrator's shell would.
class Setting {
 public:
  Setting(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~Setting() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

TEST(Database, OpensPostgreSqlByEveryFormOfItsUrl) {
  const char* given = std::getenv("SKEWER_TEST_POSTGRES");
  if (!given) GTEST_SKIP() << "Run under tools/with-postgres";
  // The wrapper's own is the plainest: postgresql://user@host:port/database.
  std::smatch parts;
  const std::string plain = given;
  ASSERT_TRUE(std::regex_match(plain, parts, std::regex(R"(postgresql://(\w+)@([\d.]+):(\d+)/(\w+))"))) << plain;
  const std::string user = parts[1], host = parts[2], port = parts[3], name = parts[4];
  const char* password = std::getenv("PGPASSWORD");
  ASSERT_NE(password, nullptr);

  const auto opens = [](const std::string& url) {
    Database db(url);
    return db.Get<std::int64_t>("SELECT 1").value_or(0) == 1;
  };
  for (const std::string& url : {
           plain,
           fmt::format("postgres://{}@{}:{}/{}", user, host, port, name),
           fmt::format("postgresql://{}:{}@{}:{}/{}", user, password, host, port, name),
           fmt::format("postgresql://{}@localhost:{}/{}", user, port, name),
           fmt::format("postgresql://{}@{}:{}/{}?sslmode=disable&connect_timeout=5", user, host, port, name),
           fmt::format("postgresql:///{}?host={}&port={}&user={}", name, host, port, user),
           fmt::format("postgresql://{}@{}:{}/%{:02x}{}", user, host, port, int{name[0]}, name.substr(1)),
       }) {
    EXPECT_TRUE(opens(url)) << url;
  }
  {
    // Without a user, a port, or both, libpq takes them from its environment.
    const Setting asUser("PGUSER", user), atPort("PGPORT", port);
    for (const std::string& url :
         {fmt::format("postgresql://{}:{}/{}", host, port, name),
          fmt::format("postgresql://{}@{}/{}", user, host, name), fmt::format("postgresql://{}/{}", host, name)}) {
      EXPECT_TRUE(opens(url)) << url;
    }
  }
  // The server itself, by the plain URL.
  server::Server running({.database = plain, .cheapPasswords = true});
  EXPECT_EQ(Caller({running.Url()})(SignUp{RandomSecret(8), "pw"}).Error(), "");

  // A password of the URL's own is what is sent, quotes, blanks and all; this one is wrong.
  EXPECT_THAT([&] { opens(fmt::format("postgresql://{}:it%27s%20a%5C%20guess@{}:{}/{}", user, host, port, name)); },
              ThrowsMessage<server::DatabaseError>(HasSubstr("password authentication failed")));
}

TEST(Database, KeepsThePasswordOfAUrlOutOfItsComplaint) {
  for (const char* url : {"postgresql://kim:hunter2@127.0.0.1:1/x", "postgresql://kim:hunter2@[::1/x",
                          "postgresql://kim:hunter2%zz@127.0.0.1:1/x"}) {
    EXPECT_THAT([&] { Database{url}; }, ThrowsMessage<server::DatabaseError>(Not(HasSubstr("hunter2"))));
  }
}

}  // namespace
}  // namespace skewer::test
