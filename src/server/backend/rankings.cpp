#include "server/backend/rankings.h"

#include <algorithm>

namespace skewer::server {
namespace {

using std::int64_t;
using std::string;

struct Board {
  int64_t key;
  int64_t entries;
};

Board FindBoard(Context& context, const string& uuid) {
  const auto entries = context.db.Get<int64_t>("SELECT entries FROM boards WHERE id = ?", ParseKey(uuid));
  if (!entries) throw Refusal::NotFound("no such board");
  return {ParseKey(uuid), *entries};
}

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
    Json row = BackendParam().Add("score", score).Add("rank", index + 1).Add("index", index).Cells();
    row.Set("gamerInDate", KeyText(account)).Set("gamer_id", KeyText(account));
    if (!nickname.empty()) row.Set("nickname", nickname);
    rows.push_back(std::move(row));
    ++index;
  }
  return Json::Object{{"rows", std::move(rows)}, {"totalCount", board.entries}};
}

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

Json Page(Context& context, const string& uuid, int offset, int limit) {
  const Board board = FindBoard(context, uuid);
  return Present(board, ReadBoard(context.db, board.key, offset, limit), offset);
}

// The neighbours are found by walking the index outwards from the caller, so only the count grows with the board.
Json AroundCaller(Context& context, const string& uuid, int gap) {
  const Board board = FindBoard(context, uuid);
  const auto own = context.db.Find<int64_t, int64_t>(
      "SELECT score, seniority FROM board_entries WHERE account = ? AND board = ?", context.account, board.key);
  if (!own) return Present(board, {}, 0);
  const auto [score, seniority] = *own;

  const int64_t ahead = *context.db.Get<int64_t>(
      "SELECT (SELECT COUNT(*) FROM board_entries WHERE board = ? AND score > ?) + "
      "(SELECT COUNT(*) FROM board_entries WHERE board = ? AND score = ? AND seniority > ?)",
      board.key, score, board.key, score, seniority);
  std::vector<Standing> standings =
      QueryStandings(context.db,
                     "SELECT e.account, a.nickname, e.score FROM board_entries e JOIN accounts a ON a.id = e.account "
                     "WHERE e.board = ? AND (e.score, e.seniority) > (?, ?) ORDER BY e.score, e.seniority LIMIT ?",
                     board.key, score, seniority, gap);
  std::reverse(standings.begin(), standings.end());
  const int64_t first = std::max<int64_t>(ahead - std::ssize(standings), 0);
  const std::vector<Standing> rest = QueryStandings(
      context.db,
      "SELECT e.account, a.nickname, e.score FROM board_entries e JOIN accounts a ON a.id = e.account "
      "WHERE e.board = ? AND (e.score, e.seniority) <= (?, ?) ORDER BY e.score DESC, e.seniority DESC LIMIT ?",
      board.key, score, seniority, gap + 1);
  standings.insert(standings.end(), rest.begin(), rest.end());
  return Present(board, standings, first);
}

}  // namespace

std::vector<Standing> ReadBoard(Database& db, int64_t board, int64_t offset, int64_t limit) {
  return QueryStandings(db,
                        "SELECT e.account, a.nickname, e.score FROM "
                        "(SELECT account, score, seniority FROM board_entries WHERE board = ? "
                        "ORDER BY score DESC, seniority DESC LIMIT ? OFFSET ?) e "
                        "JOIN accounts a ON a.id = e.account ORDER BY e.score DESC, e.seniority DESC",
                        board, limit, offset);
}

void RemoveFromBoards(Database& db, int64_t account) {
  db.Execute("UPDATE boards SET entries = entries - 1 WHERE id IN (SELECT board FROM board_entries WHERE account = ?)",
             account);
  db.Execute("DELETE FROM board_entries WHERE account = ?", account);
}

Json Handle(Context& context, const calls::UpdateRTRankTable& call) {
  const auto board = context.db.Get<int64_t>("SELECT id FROM boards WHERE table_name = ? AND column_name = ?",
                                             call.table, call.column);
  if (!board) throw Refusal::NotFound("no board ranks that column");
  const int64_t seniority = -NewKey();
  if (context.db.Execute(
          "INSERT INTO board_entries (account, board, score, seniority) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
          context.account, *board, call.value, seniority)) {
    context.db.Execute("UPDATE boards SET entries = entries + 1 WHERE id = ?", *board);
  } else {
    // The game sends its values after every round, and one that has not changed keeps its place.
    context.db.Execute(
        "UPDATE board_entries SET score = ?, seniority = ? WHERE account = ? AND board = ? AND score <> ?", call.value,
        seniority, context.account, *board, call.value);
  }
  return Done();
}

Json Handle(Context& context, const calls::GetRankByScore& call) {
  const Board board = FindBoard(context, call.uuid);
  const int64_t ahead = *context.db.Get<int64_t>("SELECT COUNT(*) FROM board_entries WHERE board = ? AND score > ?",
                                                 board.key, call.score);
  std::vector<Standing> standings = ReadBoard(context.db, board.key, ahead, calls::kPageSize.most);
  std::erase_if(standings, [&](const Standing& standing) { return standing.score != call.score; });
  return Present(board, standings, ahead);
}

Json Handle(Context& context, const calls::GetRTRankList&) { return ListBoards(context, false); }
Json Handle(Context& context, const calls::GetRankList&) { return ListBoards(context, true); }
Json Handle(Context& context, const calls::RankAroundCaller& call) {
  return AroundCaller(context, call.uuid, call.gap);
}

Json Handle(Context& context, const calls::RankPage& call) { return Page(context, call.uuid, call.offset, call.limit); }

}  // namespace skewer::server
