// usage: server-ranks [--postgresql] [ENTRIES...]
// Times the rank calls at the bottom of a board of 1,000, 100,000 and 1,000,000 entries, or of those given: the
// caller's own rank, the rank of the lowest score and the deepest page, in turn. The server is held to one core and
// called over plain HTTP on loopback, one call at a time.

#include <fmt/core.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "protocol/secrets.h"
#include "server/server_settings.h"
#include "server/storage/database.h"
#include "server/storage/migrations.h"
#include "server_support/caller.h"
#include "server_support/process.h"
#include "setup.h"

namespace skewer::bench {
namespace {

using Clock = std::chrono::steady_clock;
using test::Caller;

constexpr int kSamples = 500;
constexpr int kPageSize = 10;
// Ten to a score, the earlier first, so that account 1 is last: the dearest rank to count. Only accounts 1 and 2 get
// their tokens.
void FillBoard(const std::string& database, int entries) {
  server::Database db(database);
  Migrate(db);
  db.Transaction([&] {
    db.Execute(
        "WITH RECURSIVE counted (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counted WHERE n < ?) "
        "INSERT INTO accounts (id, nickname, nickname_key) SELECT n, 'player' || n, 'player' || n FROM counted",
        entries);
    db.Execute("INSERT INTO board_entries SELECT id, 1, id / 10, id FROM accounts");
    for (const int account : {1, 2}) {
      db.Execute("UPDATE accounts SET token_hash = ?, token_expires = ? WHERE id = ?", Fingerprint(TokenOf(account)),
                 server::SystemTime() + server::kDay, account);
    }
    db.Execute("UPDATE boards SET entries = ? WHERE id = 1", entries);
  });
}

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// The idle time of each core so far, in ticks.
std::vector<long long> IdleTicks() {
  std::vector<long long> ticks;
  for (const std::string& line : Split(ReadFile("/proc/stat").value(), '\n')) {
    const std::vector<std::string> fields = Split(line, ' ');
    if (!line.starts_with("cpu") || line.starts_with("cpu ") || fields.size() < 5) continue;
    const auto core = ParseNumber<std::size_t>(std::string_view(fields[0]).substr(3)).value_or(0);
    ticks.resize(std::max(ticks.size(), core + 1));
    ticks[core] = ParseNumber<long long>(fields[4]).value_or(0);
  }
  return ticks;
}

// The one that was idle longest in a moment, since other work shares the machine.
int IdlestCore(const cpu_set_t& allowed) {
  const std::vector<long long> before = IdleTicks();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::vector<long long> after = IdleTicks();
  int idlest = ::sched_getcpu();
  for (int core = 0; core < std::ssize(after) && core < std::ssize(before); ++core) {
    if (CPU_ISSET(core, &allowed) && after[core] - before[core] > after[idlest] - before[idlest]) idlest = core;
  }
  return idlest;
}

// SQLite, or the PostgreSQL that tools/with-postgres has started, in a schema of its own.
void Measure(int entries, bool postgreSql) {
  const TemporaryFolder folder;
  const char* const postgreSqlUrl = std::getenv("SKEWER_TEST_POSTGRES");
  if (postgreSql && !postgreSqlUrl) throw std::runtime_error("--postgresql runs under tools/with-postgres");
  const std::string database =
      postgreSql ? fmt::format("{}&options=-csearch_path%3Dranks", postgreSqlUrl) : folder.Path() + "/ranks.db";
  if (postgreSql) {
    server::Database administrator(postgreSqlUrl);
    administrator.Execute("DROP SCHEMA IF EXISTS ranks CASCADE");
    administrator.Execute("CREATE SCHEMA ranks");
  }
  auto start = Clock::now();
  FillBoard(database, entries);
  const double populated = Milliseconds(Clock::now() - start) / 1000;

  cpu_set_t cores;
  ::sched_getaffinity(0, sizeof cores, &cores);
  const auto server =
      StartOnCore(IdlestCore(cores), {SKEWER_SERVER, "serve", "--listen", "127.0.0.1:0", "--database", database});
  start = Clock::now();
  const std::string url = test::ReadServerUrl(*server);
  Caller caller({url}), writer({url});
  if (!caller(calls::SignInWithToken{TokenOf(1)}).Error().empty() ||
      !writer(calls::SignInWithToken{TokenOf(2)}).Error().empty()) {
    throw std::runtime_error("Cannot sign in");
  }
  // Waits for the board to be read.
  caller(calls::GetMyRTRank{"1", 4});
  const double ready = Milliseconds(Clock::now() - start) / 1000;

  const auto timed = [&](const auto& call, const char* expectedRank) {
    const auto before = Clock::now();
    const test::Reply reply = caller(call);
    const double spent = Milliseconds(Clock::now() - before);
    const auto ranks = reply.Column("rank");
    if (ranks.empty() || ranks.back() != expectedRank) throw std::runtime_error("A wrong answer: " + reply.body.Dump());
    return spent;
  };
  const std::string last = std::to_string(entries);
  std::vector<double> status, own, byScore, deepest, changes;
  for (int i = 0; i < kSamples; ++i) {
    // The same way through the server with hardly any work at its end, to tell the board's cost from the rest.
    const auto before = Clock::now();
    if (!caller(calls::GetServerStatus{}).Error().empty()) throw std::runtime_error("The status call failed");
    status.push_back(Milliseconds(Clock::now() - before));
    own.push_back(timed(calls::GetMyRTRank{"1", 4}, last.c_str()));
    // Accounts 1 to 9 hold the lowest score, 0.
    byScore.push_back(timed(calls::GetRankByScore{"1", 0}, last.c_str()));
    deepest.push_back(timed(calls::GetRTRankByUuid{"1", kPageSize, entries - kPageSize}, last.c_str()));
    // Account 2 moves between two places above account 1, which stays last; each change waits for the disk.
    const auto sent = Clock::now();
    if (!writer(calls::UpdateRTRankTable{"UserMatchData", "maxScore", 5 + i % 2, ""}).Error().empty()) {
      throw std::runtime_error("A score change failed");
    }
    changes.push_back(Milliseconds(Clock::now() - sent));
  }

  const std::string memory = ReadFile(fmt::format("/proc/{}/status", server->Id())).value();
  fmt::print("{:>9} entries: filled in {:.1f} s, the server ready in {:.2f} s with {} MiB\n", entries, populated, ready,
             std::stol(memory.substr(memory.find("VmRSS:") + 6)) / 1024);
  for (const auto& [name, delays] : {std::pair("status call", &status),
                                     {"own rank", &own},
                                     {"rank by score", &byScore},
                                     {"deepest page", &deepest},
                                     {"score change", &changes}}) {
    fmt::print("  {:<14} {:.3f} ms median, {:.3f} ms at the 99th percentile{}\n", name, Percentile(*delays, 50),
               Percentile(*delays, 99), delays == &status || delays == &changes ? "" : " (aim: 1 and 2)");
  }
  if (server->Stop(SIGTERM) != 0) throw std::runtime_error("The server failed: " + server->output);
}

}  // namespace
}  // namespace skewer::bench

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    std::vector<std::string> words(argv + 1, argv + argc);
    const bool postgreSql = std::erase(words, "--postgresql") > 0;
    std::vector<int> sizes{1'000, 100'000, 1'000'000};
    if (!words.empty()) sizes.clear();
    for (const std::string& word : words) sizes.push_back(std::stoi(word));
    for (const int entries : sizes) skewer::bench::Measure(entries, postgreSql);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
