#include <fmt/core.h>
#include <signal.h>

#include <algorithm>
#include <future>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include "protocol/secrets.h"
#include "server/backend/rank_index.h"
#include "server/backend_fixture.h"
#include "server/storage/migrations.h"
#include "server_support/process.h"

namespace skewer::test {
namespace {

using namespace calls;
using server::Database;
using server::RankKey;
using std::int64_t;

constexpr int kPlayers = 240;
constexpr int kScores = 12;
constexpr char kBoard[] = "1";

TEST(RankTree, CountsAndFindsAsASortedSetDoes) {
  server::RankTree tree;
  std::set<RankKey> expected;
  std::minstd_rand random(7);
  for (int step = 0; step < 20'000; ++step) {
    const RankKey key{static_cast<int64_t>(random() % 50) - 25, static_cast<int64_t>(random() % 8),
                      static_cast<int64_t>(random() % 4)};
    if (random() % 3 == 0) {
      EXPECT_EQ(tree.Erase(key), expected.erase(key) == 1);
    } else {
      EXPECT_EQ(tree.Insert(key), expected.insert(key).second);
    }
    if (step % 97 == 0) {
      ASSERT_EQ(tree.Size(), std::ssize(expected));
      int64_t above = 0;
      for (auto it = expected.rbegin(); it != expected.rend(); ++it, ++above) {
        ASSERT_EQ(tree.CountAbove(*it), above);
        ASSERT_EQ(tree.FromTop(above), *it);
      }
      EXPECT_EQ(tree.FromTop(above), std::nullopt);
      EXPECT_EQ(tree.CountAbove({-26, 0, 0}), above);
    }
  }
}

// A change that is undone leaves no trace in the tree, even when its number is taken by another change later, and one
// that the log no longer holds is found in the table.
TEST_P(StorageTest, ATreeFollowsTheTableThroughUndoneAndForgottenChanges) {
  Database db(database);
  server::Migrate(db);
  for (int account = 1; account <= 3; ++account) {
    db.Execute("INSERT INTO accounts (id) VALUES (?)", account);
  }
  const auto enter = [&](int64_t account, int64_t score) {
    server::ChangeBoard(db, 1, {.account = account, .after = RankKey{score, -account, account}});
  };
  const auto topAccounts = [](const server::RankTree& tree) {
    std::string accounts;
    for (int64_t i = 0; i < tree.Size(); ++i) accounts += std::to_string(tree.FromTop(i)->account);
    return accounts;
  };
  server::RankIndex index;
  std::string seen;
  db.Transaction([&] { enter(1, 10); });
  EXPECT_THROW(db.Transaction([&] {
    enter(2, 20);
    index.Read(db, 1, [&](const server::RankTree& tree) { seen = topAccounts(tree); });
    throw std::runtime_error("undone");
  }),
               std::runtime_error);
  EXPECT_EQ(seen, "21");
  db.Transaction([&] { enter(3, 5); });
  index.Read(db, 1, [&](const server::RankTree& tree) { seen = topAccounts(tree); });
  EXPECT_EQ(seen, "13");

  // Changes that have been forgotten before this process saw them, as those of long ago are.
  db.Transaction([&] { enter(2, 7); });
  db.Transaction([&] { server::ChangeBoard(db, 1, {.account = 1, .before = RankKey{10, -1, 1}}); });
  db.Execute("DELETE FROM board_changes WHERE version < 4");
  index.Read(db, 1, [&](const server::RankTree& tree) { seen = topAccounts(tree); });
  EXPECT_EQ(seen, "23");
}

// A reader that holds one board's tree, for as long as it likes, holds up neither another board's reader nor the
// building of that board's tree.
TEST_P(StorageTest, AReaderOfOneBoardHoldsUpNoOther) {
  Database db(database);
  server::Migrate(db);
  db.Execute("INSERT INTO accounts (id) VALUES (1)");
  for (const int64_t board : {1, 2}) {
    db.Transaction([&] { server::ChangeBoard(db, board, {.account = 1, .after = RankKey{board, -1, 1}}); });
  }
  server::RankIndex index;
  std::promise<void> holding, done;
  std::future<void> held = holding.get_future();
  std::shared_future<void> release = done.get_future().share();
  std::thread holder([&] {
    Database own(database);
    index.Read(own, 1, [&](const server::RankTree&) {
      holding.set_value();
      release.wait();
    });
  });
  held.wait();
  auto other = std::async(std::launch::async, [&] {
    Database own(database);
    int64_t top = 0;
    index.Read(own, 2, [&](const server::RankTree& tree) { top = tree.FromTop(0)->score; });
    return top;
  });
  const bool finished = other.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  done.set_value();
  holder.join();
  ASSERT_TRUE(finished) << "board 2 waited for board 1";
  EXPECT_EQ(other.get(), 2);
}

// The counting queries that ranked the boards before the index, and how an answer shows.
class OldRanks {
 public:
  explicit OldRanks(const std::string& database) : m_db(database) {}

  std::string Page(int64_t offset, int64_t limit) { return Shown(Read(offset, limit), offset); }

  std::string ByScore(int64_t score) {
    const int64_t ahead = *m_db.Get<int64_t>("SELECT COUNT(*) FROM board_entries WHERE board = 1 AND score > ?", score);
    auto standings = Read(ahead, kPageSize.most);
    std::erase_if(standings, [&](const auto& standing) { return std::get<2>(standing) != score; });
    return Shown(standings, ahead);
  }

  std::string Own(int64_t account, int64_t gap) {
    const auto own = m_db.Find<int64_t, int64_t>(
        "SELECT score, seniority FROM board_entries WHERE account = ? AND board = 1", account);
    if (!own) return Shown({}, 0);
    const auto [score, seniority] = *own;
    const int64_t ahead = *m_db.Get<int64_t>(
        "SELECT (SELECT COUNT(*) FROM board_entries WHERE board = 1 AND score > ?) + "
        "(SELECT COUNT(*) FROM board_entries WHERE board = 1 AND score = ? AND seniority > ?)",
        score, score, seniority);
    auto standings = m_db.Query<int64_t, std::string, int64_t>(
        "SELECT e.account, a.nickname, e.score FROM board_entries e JOIN accounts a ON a.id = e.account "
        "WHERE e.board = 1 AND (e.score, e.seniority) > (?, ?) ORDER BY e.score, e.seniority LIMIT ?",
        score, seniority, gap);
    std::reverse(standings.begin(), standings.end());
    const int64_t first = std::max<int64_t>(ahead - std::ssize(standings), 0);
    for (auto& row : m_db.Query<int64_t, std::string, int64_t>(
             "SELECT e.account, a.nickname, e.score FROM board_entries e JOIN accounts a ON a.id = e.account "
             "WHERE e.board = 1 AND (e.score, e.seniority) <= (?, ?) ORDER BY e.score DESC, e.seniority DESC LIMIT ?",
             score, seniority, gap + 1)) {
      standings.push_back(std::move(row));
    }
    return Shown(standings, first);
  }

  static std::string Shown(const Reply& reply) {
    std::string text;
    for (const Json& row : reply.body.At("rows").AsArray()) {
      text += fmt::format("{}:{}:{} ", row.At("rank").At("N").AsString(), row.At("nickname").AsString(),
                          row.At("score").At("N").AsString());
    }
    return text + "of " + reply.Text("totalCount");
  }

 private:
  using Standings = std::vector<std::tuple<int64_t, std::string, int64_t>>;

  Standings Read(int64_t offset, int64_t limit) {
    return m_db.Query<int64_t, std::string, int64_t>(
        "SELECT e.account, a.nickname, e.score FROM "
        "(SELECT account, score, seniority FROM board_entries WHERE board = 1 "
        "ORDER BY score DESC, seniority DESC LIMIT ? OFFSET ?) e "
        "JOIN accounts a ON a.id = e.account ORDER BY e.score DESC, e.seniority DESC",
        limit, offset);
  }

  std::string Shown(const Standings& standings, int64_t index) {
    std::string text;
    for (const auto& [account, nickname, score] : standings) text += fmt::format("{}:{}:{} ", ++index, nickname, score);
    return text + fmt::format("of {}", *m_db.Get<int64_t>("SELECT COUNT(*) FROM board_entries WHERE board = 1"));
  }

  Database m_db;
};

std::string TokenOf(int account) { return fmt::format("{}.token", account); }

// Players made in the database, most of them on the first board with scores that often tie.
class RankedBackend : public Backend {
 protected:
  void SetUp() override {
    Backend::SetUp();
    if (IsSkipped()) return;
    Database db(database);
    std::vector<int64_t> seniorities(kPlayers);
    std::iota(seniorities.begin(), seniorities.end(), -kPlayers / 2);
    std::ranges::shuffle(seniorities, random);
    int entries = 0;
    db.Transaction([&] {
      for (int account = 1; account <= kPlayers; ++account) {
        db.Execute("INSERT INTO accounts (id, nickname, token_hash, token_expires) VALUES (?, ?, ?, ?)", account,
                   fmt::format("p{}", account), Fingerprint(TokenOf(account)), now + server::kDay);
        if (account % 6 == 0) continue;
        db.Execute("INSERT INTO board_entries VALUES (?, 1, ?, ?)", account, random() % kScores,
                   seniorities[account - 1]);
        ++entries;
      }
      db.Execute("UPDATE boards SET entries = ? WHERE id = 1", entries);
    });
    // It reads the board anew.
    Restart();
    Caller caller = Stranger();
    for (int account = 1; account <= kPlayers; ++account) {
      EXPECT_EQ(caller(SignInWithToken{TokenOf(account)}).Error(), "");
      sessions.push_back(caller.session);
    }
  }

  // Every own rank, pages from the top to past the end, and every score.
  void ExpectTheOldAnswers(const std::string& url) {
    OldRanks old(database);
    Caller caller({url});
    for (int account = 1; account <= kPlayers; ++account) {
      if (gone.contains(account)) continue;
      caller.session = sessions[account - 1];
      const int gap = static_cast<int>(random() % 6);
      ASSERT_EQ(OldRanks::Shown(caller(GetMyRTRank{kBoard, gap})), old.Own(account, gap)) << "account " << account;
    }
    // Deeper than a million, too, which the bottom of a large board is.
    for (const int64_t offset : {0, 1, 2, 17, 64, 100, 150, 190, 199, 200, 201, 239, 240, 300, 1'000'385}) {
      const int limit = 1 + static_cast<int>(random() % 30);
      ASSERT_EQ(OldRanks::Shown(caller(GetRTRankByUuid{kBoard, limit, offset})), old.Page(offset, limit))
          << "offset " << offset;
    }
    for (int score = 0; score <= kScores; ++score) {
      ASSERT_EQ(OldRanks::Shown(caller(GetRankByScore{kBoard, score})), old.ByScore(score)) << "score " << score;
    }
  }

  // From several callers at once, some to the second server, with scores that often stay as they were. A server that
  // may go away ends the changes sent to it.
  void ChangeScores(const std::vector<std::string>& urls, int changes, bool mayGo = false) {
    constexpr int kThreads = 4;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([&, thread] {
        std::minstd_rand own(thread + 1);
        Caller caller({urls[thread % urls.size()]});
        for (int i = 0; i < changes / kThreads; ++i) {
          // Each thread has players of its own, as one game sends its calls in order.
          caller.session = sessions[(own() % (kPlayers / kThreads)) * kThreads + thread];
          const int64_t score = static_cast<int64_t>(own() % kScores);
          try {
            EXPECT_EQ(caller(UpdateRTRankTable{"UserMatchData", "maxScore", score, ""}).Error(), "");
          } catch (const wire::LinkError&) {
            EXPECT_TRUE(mayGo);
            return;
          }
        }
      });
    }
  }

  std::minstd_rand random{GetParam() == Storage::SQLite ? 1u : 2u};
  std::vector<std::string> sessions;
  // Signed out or blocked.
  std::set<int> gone;
};

TEST_P(RankedBackend, AnswersAsTheCountingQueriesDidOnEveryServerAfterChangesAndRestarts) {
  ExpectTheOldAnswers(running->Url());
  const server::Server second(settings);
  ExpectTheOldAnswers(second.Url());

  ChangeScores({running->Url(), second.Url()}, 400);
  Caller leaving({running->Url()});
  leaving.session = sessions.at(2);
  EXPECT_EQ(leaving(SignOut{}).Error(), "");
  Operator().SetBlocked("p5", true);
  gone = {3, 5};
  ExpectTheOldAnswers(running->Url());
  ExpectTheOldAnswers(second.Url());

  Restart();
  ExpectTheOldAnswers(running->Url());
}

// An entry written behind the server's back, with no change in the log, is one that its tree cannot know of once it
// has read the board; were the board read at the first call instead, that call would find it at the top.
TEST_P(RankedBackend, ReadsItsBoardsBeforeItListens) {
  Restart();
  Database(database).Execute("INSERT INTO board_entries VALUES (6, 1, ?, 0)", kScores + 1);
  Caller caller = Stranger();
  caller.session = sessions.front();
  EXPECT_THAT(caller(GetRTRankByUuid{kBoard, 1, 0}).Column("gamerInDate"), testing::ElementsAre(testing::Not("6")));
}

// A server that dies between its writes leaves the table and the log of changes in step, for the server that goes on.
TEST_P(RankedBackend, AnotherServerKeepsTheRightRanksWhenOneIsKilledWhileItWrites) {
  ExpectTheOldAnswers(running->Url());
  Database db(database);
  const auto changes = [&] { return db.Get<int64_t>("SELECT version FROM boards WHERE id = 1").value(); };
  for (int round = 0; round < 3; ++round) {
    const int64_t before = changes();
    Process doomed({SKEWER_SERVER, "serve", "--listen", "127.0.0.1:0", "--database", database});
    const std::string url = ReadServerUrl(doomed);
    std::jthread writer([&] { ChangeScores({url}, 100'000, true); });
    // Once it writes, however slowly the machine goes, and at another moment of its writes each round.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (changes() == before && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 70 * round));
    EXPECT_EQ(doomed.Stop(SIGKILL), 128 + SIGKILL);
    writer.join();
    EXPECT_GT(changes(), before) << "It was killed before it wrote";
    // A commit that it had sent may still be under way in PostgreSQL, which holds the board's row until it ends.
    db.Transaction([&] { server::LockBoard(db, 1); });
    ExpectTheOldAnswers(running->Url());
  }
}

INSTANTIATE_TEST_SUITE_P(, RankedBackend, testing::Values(Storage::SQLite, Storage::PostgreSQL),
                         [](const auto& info) { return info.param == Storage::SQLite ? "SQLite" : "PostgreSQL"; });

}  // namespace
}  // namespace skewer::test
