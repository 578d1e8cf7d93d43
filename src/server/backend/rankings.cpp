/*
 * Answers the calls about ranking boards from two sources: the table gives the rows with their
 * nicknames, and the tree in memory gives the number of entries ahead or the key at which a page
 * starts. The reads that give ranks find the board, ask the tree, run a bounded query, and hand
 * the standings to Present with the index of the first; the later ranks come from counting on. The
 * writes lock the board's row, read the account's entry under that lock, and only then give its
 * keys to ChangeBoard.
 */
#include "server/backend/rankings.h"

#include <algorithm>
#include <limits>

#include "server/backend/rank_index.h"

namespace skewer::server {
namespace {

using std::int64_t;
using std::string;

struct Board {
  int64_t key;
  int64_t entries;
};

// The count comes from the board's own row, so no read here counts the entries. An unknown uuid is
// refused before the index is asked for its tree.
Board FindBoard(Context& context, const string& uuid) {
  const auto entries = context.db.Get<int64_t>("SELECT entries FROM boards WHERE id = ?", ParseKey(uuid));
  if (!entries) throw Refusal::NotFound("no such board");
  return {ParseKey(uuid), *entries};
}

// Fills the lower fields of a key to put it above the entries that share its upper ones, so that a
// count above it leaves those ties out. The key need not be on the board.
constexpr int64_t kGreatest = std::numeric_limits<int64_t>::max();

// The callback runs under the board's lock, so it only copies the number out.
int64_t CountAbove(Context& context, int64_t board, const RankKey& key) {
  int64_t above = 0;
  context.ranks.Read(context.db, board, [&](const RankTree& tree) { above = tree.CountAbove(key); });
  return above;
}

// The columns become a Standing by position: the statement must select account, nickname and score
// in that order.
template <typename... Values>
std::vector<Standing> QueryStandings(Database& db, Sql sql, const Values&... values) {
  std::vector<Standing> standings;
  for (auto& row : db.Query<int64_t, string, int64_t>(sql, values...)) {
    standings.push_back(std::make_from_tuple<Standing>(std::move(row)));
  }
  return standings;
}

// `index` is the number of entries ahead of the first.
Json Present(const Board& board, const std::vector<Standing>& standings, int64_t index) {
  Json::Array rows;
  for (const auto& [account, nickname, score] : standings) {
    // The index starts at 0 and the rank at 1: with 4 entries ahead, the first row has index 4 and
    // rank 5. Equal scores still get different ranks.
    Json row = BackendParam().Add("score", score).Add("rank", index + 1).Add("index", index).Cells();
    row.Set("gamerInDate", KeyText(account)).Set("gamer_id", KeyText(account));
    if (!nickname.empty()) row.Set("nickname", nickname);
    rows.push_back(std::move(row));
    ++index;
  }
  return Json::Object{{"rows", std::move(rows)}, {"totalCount", board.entries}};
}

// The key goes out as the uuid, which FindBoard parses back in later calls.
Json ListBoards(Context& context, bool classic) {
  Json::Array rows;
  for (const auto& [key, table, column, title] : context.db.Query<int64_t, string, string, string>(
           "SELECT id, table_name, column_name, title FROM boards ORDER BY id")) {
    BackendParam row;
    row.Add("inDate", KeyText(key)).Add("uuid", KeyText(key)).Add("title", title);
    row.Add("date", "always").Add("order", "desc");
    if (classic) {
      row.Add("range", "all");
    } else {
      row.Add("table", table).Add("column", column);
    }
    rows.push_back(std::move(row.Cells()));
  }
  return ObjectWith("rows", std::move(rows));
}

// From the entry that the index finds at `offset`, which spares the table a walk past all those before it.
Json Page(Context& context, const string& uuid, int64_t offset, int limit) {
  const Board board = FindBoard(context, uuid);
  std::optional<RankKey> first;
  context.ranks.Read(context.db, board.key, [&](const RankTree& tree) { first = tree.FromTop(offset); });
  // An offset at or past the end finds no key. The answer then has no rows but still the total.
  if (!first) return Present(board, {}, offset);
  return Present(board,
                 QueryStandings(context.db,
                                "SELECT e.account, a.nickname, e.score FROM board_entries e JOIN accounts a ON "
                                "a.id = e.account WHERE e.board = ? AND (e.score, e.seniority, e.account) <= (?, ?, ?) "
                                "ORDER BY e.score DESC, e.seniority DESC, e.account DESC LIMIT ?",
                                board.key, first->score, first->seniority, first->account, limit),
                 offset);
}

// The neighbours are found by walking the index outwards from the caller.
Json AroundCaller(Context& context, const string& uuid, int gap) {
  const Board board = FindBoard(context, uuid);
  const auto own = context.db.Find<int64_t, int64_t>(
      "SELECT score, seniority FROM board_entries WHERE account = ? AND board = ?", context.account, board.key);
  if (!own) return Present(board, {}, 0);
  const auto [score, seniority] = *own;

  // Entries of the same score and seniority would share a place, as no account comes before another.
  const int64_t ahead = CountAbove(context, board.key, {score, seniority, kGreatest});
  // Ascending order makes the limit keep the nearest entries above the caller and not the top of
  // the board.
  std::vector<Standing> standings =
      QueryStandings(context.db,
                     "SELECT e.account, a.nickname, e.score FROM board_entries e JOIN accounts a ON a.id = e.account "
                     "WHERE e.board = ? AND (e.score, e.seniority) > (?, ?) ORDER BY e.score, e.seniority LIMIT ?",
                     board.key, score, seniority, gap);
  std::reverse(standings.begin(), standings.end());
  // With 10 ahead and a gap of 3, three rows are found and the first has index 7; with 1 ahead,
  // one row is found and it has index 0.
  const int64_t first = std::max<int64_t>(ahead - std::ssize(standings), 0);
  // One more than the gap, because the caller's own entry is among these.
  const std::vector<Standing> rest = QueryStandings(
      context.db,
      "SELECT e.account, a.nickname, e.score FROM board_entries e JOIN accounts a ON a.id = e.account "
      "WHERE e.board = ? AND (e.score, e.seniority) <= (?, ?) ORDER BY e.score DESC, e.seniority DESC LIMIT ?",
      board.key, score, seniority, gap + 1);
  standings.insert(standings.end(), rest.begin(), rest.end());
  return Present(board, standings, first);
}

}  // namespace

// The limit applies before the join, so nicknames are looked up only for the rows kept. The join
// promises no order, hence the second sort.
std::vector<Standing> ReadBoard(Database& db, int64_t board, int64_t offset, int64_t limit) {
  return QueryStandings(db,
                        "SELECT e.account, a.nickname, e.score FROM "
                        "(SELECT account, score, seniority FROM board_entries WHERE board = ? "
                        "ORDER BY score DESC, seniority DESC, account DESC LIMIT ? OFFSET ?) e "
                        "JOIN accounts a ON a.id = e.account ORDER BY e.score DESC, e.seniority DESC, e.account DESC",
                        board, limit, offset);
}

// Boards are locked in ascending order, so that two removals cannot each wait for the other. The
// entry is read again after the lock, since it may have changed or gone since the list was made.
void RemoveFromBoards(Database& db, int64_t account) {
  for (const auto& [board] :
       db.Query<int64_t>("SELECT board FROM board_entries WHERE account = ? ORDER BY board", account)) {
    LockBoard(db, board);
    if (const auto own = db.Find<int64_t, int64_t>(
            "SELECT score, seniority FROM board_entries WHERE account = ? AND board = ?", account, board)) {
      ChangeBoard(db, board, {.account = account, .before = RankKey{std::get<0>(*own), std::get<1>(*own), account}});
    }
  }
}

Json Handle(Context& context, const calls::UpdateRTRankTable& call) {
  const auto board = context.db.Get<int64_t>("SELECT id FROM boards WHERE table_name = ? AND column_name = ?",
                                             call.table, call.column);
  if (!board) throw Refusal::NotFound("no board ranks that column");
  const auto own = [&] {
    return context.db.Find<int64_t, int64_t>(
        "SELECT score, seniority FROM board_entries WHERE account = ? AND board = ?", context.account, *board);
  };
  // The game sends its values after every round, and one that has not changed keeps its place. Only a change waits
  // for the board's lock, and then looks again.
  if (const auto before = own(); before && std::get<0>(*before) == call.value) return Done();
  LockBoard(context.db, *board);
  const auto before = own();
  if (before && std::get<0>(*before) == call.value) return Done();
  // A changed score, even a lower one, gets a new seniority. Keys grow with time, so negating them
  // puts the earlier first: of 100 and 200, -100 is the greater.
  ChangeBoard(context.db, *board,
              {.account = context.account,
               .before = before ? std::optional(RankKey{std::get<0>(*before), std::get<1>(*before), context.account})
                                : std::nullopt,
               .after = RankKey{call.value, -NewKey(), context.account}});
  return Done();
}

// Counts only the higher scores. With 90, 80, 80 and 70, asking for 80 gives 1 ahead and the ranks
// 2 and 3; asking for 75 gives no rows.
Json Handle(Context& context, const calls::GetRankByScore& call) {
  const Board board = FindBoard(context, call.uuid);
  const int64_t ahead = CountAbove(context, board.key, {call.score, kGreatest, kGreatest});
  return Present(board,
                 QueryStandings(context.db,
                                "SELECT e.account, a.nickname, e.score FROM board_entries e JOIN accounts a ON "
                                "a.id = e.account WHERE e.board = ? AND e.score = ? "
                                "ORDER BY e.seniority DESC, e.account DESC LIMIT ?",
                                board.key, call.score, calls::kPageSize.most),
                 ahead);
}

Json Handle(Context& context, const calls::GetRTRankList&) { return ListBoards(context, false); }
Json Handle(Context& context, const calls::GetRankList&) { return ListBoards(context, true); }
// The gap counts entries on each side, so the answer has at most twice the gap and one.
Json Handle(Context& context, const calls::RankAroundCaller& call) {
  return AroundCaller(context, call.uuid, call.gap);
}

Json Handle(Context& context, const calls::RankPage& call) { return Page(context, call.uuid, call.offset, call.limit); }

}  // namespace skewer::server
