#include "server/backend/rows.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "base/text.h"

namespace skewer::server {
namespace {

// How much of the ids of the saves that wrote a row it keeps: the last eight or so.
constexpr int kSavesKept = 256;

// The one table that other accounts can read, and its column that they cannot: it holds the owner's sign-in id.
constexpr std::string_view kPublicTable = "UserInfoData";
constexpr std::string_view kOwnersColumn = "id";

// Key, owner, the owner's nickname, the cells and the version.
using StoredRows = std::vector<std::tuple<std::int64_t, std::int64_t, std::string, std::string, std::int64_t>>;

void RequirePublic(const std::string& table) {
  if (table != kPublicTable) throw Refusal::Forbidden("this table is private");
}

// The newest first, as many as `limit` and as fit in one answer, of which the first always does: a large table is read
// a screen at a time. `page` gives those older than a key.
template <typename Page>
StoredRows Newest(Context& context, int limit, const Page& page) {
  constexpr int kPageRows = 4;
  StoredRows rows;
  std::size_t bytes = 0;
  for (std::int64_t before = std::numeric_limits<std::int64_t>::max(); std::ssize(rows) < limit;) {
    const StoredRows more = page(before, std::min(kPageRows, limit - static_cast<int>(rows.size())));
    for (const auto& row : more) {
      bytes += std::get<3>(row).size();
      if (!rows.empty() && bytes > context.settings.limits.answerBytes) return rows;
      rows.push_back(row);
    }
    if (std::ssize(more) < kPageRows) break;
    before = std::get<0>(more.back());
  }
  return rows;
}

StoredRows RowsOf(Context& context, std::int64_t owner, const std::string& table, int limit) {
  return Newest(context, limit, [&](std::int64_t before, int count) {
    return context.db.Query<std::int64_t, std::int64_t, std::string, std::string, std::int64_t>(
        "SELECT r.id, r.account, a.nickname, r.cells, r.version FROM saved_rows r JOIN accounts a ON a.id = r.account "
        "WHERE r.account = ? AND r.table_name = ? AND r.id < ? ORDER BY r.id DESC LIMIT ?",
        owner, table, before, count);
  });
}

// What a write answers of a row.
Json Written(std::int64_t key, std::int64_t version) {
  Json written = ObjectWith("inDate", KeyText(key));
  written.Set("version", version);
  return written;
}

// The versions go beside the rows, which hold only cells.
Json Present(Context& context, const std::string& table, const StoredRows& stored) {
  const bool isPublic = table == kPublicTable;
  Json::Array rows;
  Json::Array versions;
  for (const auto& [key, owner, nickname, cells, version] : stored) {
    versions.push_back(version);
    // Erased and not replaced, because a row may have been written with the same key twice.
    Json::Object columns = Json::Parse(cells).AsObject();
    std::erase_if(columns, [&](const Json::Member& column) {
      return column.key == "inDate" || (isPublic && column.key == "nickname") ||
             (owner != context.account && column.key == kOwnersColumn);
    });
    BackendParam row;
    row.Cells() = std::move(columns);
    row.Add("inDate", KeyText(key));
    if (isPublic && !nickname.empty()) row.Add("nickname", nickname);
    if (owner != context.account) row.Add(kOwnersColumn, "");
    rows.push_back(std::move(row.Cells()));
  }
  Json answer = ObjectWith("rows", std::move(rows));
  answer.Set("versions", std::move(versions));
  return answer;
}

std::string Storable(Context& context, const BackendParam& columns) {
  if (!AreCells(columns.Cells())) throw Refusal::Malformed("a column is not a typed cell");
  std::string cells = columns.Cells().Dump();
  if (cells.size() > context.settings.limits.rowBytes) throw Refusal::OverLimit("the row is too large");
  return cells;
}

}  // namespace

std::int64_t InsertOwnRow(Context& context, const std::string& table, const std::string& cells, int mostRows,
                          const std::string& writer, const std::string& save) {
  const auto [rows, newest] =
      context.db
          .Find<std::int64_t, std::int64_t>(
              "SELECT COUNT(*), MAX(id) FROM saved_rows WHERE account = ? AND table_name = ?", context.account, table)
          .value();
  const bool isReceipts = table == calls::kReceiptTable;
  if (rows >= mostRows) {
    throw Refusal::OverLimit(isReceipts ? "too many claims wait to be settled" : "too many rows in this table");
  }
  // The receipts count against no table of the account's saves.
  if (!isReceipts && rows == 0 &&
      context.db.Get<std::int64_t>(
          "SELECT COUNT(DISTINCT table_name) FROM saved_rows WHERE account = ? AND table_name <> ?", context.account,
          std::string_view(calls::kReceiptTable)) >= context.settings.limits.tablesPerAccount) {
    throw Refusal::OverLimit("too many tables");
  }

  // Reads give the greatest key first, so the new one must be that even after the clock was set back.
  const std::int64_t key = std::max(NewKey(), newest + 1);
  context.db.Execute(
      "INSERT INTO saved_rows (account, table_name, id, cells, version, writer, saves) VALUES (?, ?, ?, ?, 1, ?, ?)",
      context.account, table, key, cells, writer, save.empty() ? std::string() : save + ":1;");
  return key;
}

std::optional<std::int64_t> UpdateOwnRow(Context& context, const std::string& table, std::int64_t key,
                                         const std::string& cells, std::int64_t base, const std::string& writer,
                                         const std::string& save) {
  // One statement, so that of two writes based on the same version only the first finds it. The row keeps the ids of
  // the saves that wrote it last, newest first, each with the version that it gave the row.
  const auto written = context.db.Query<std::int64_t>(
      "UPDATE saved_rows SET cells = ?, version = version + 1, writer = ?, "
      "saves = CASE WHEN ? = '' THEN saves ELSE ? || ':' || CAST(version + 1 AS TEXT) || ';' || SUBSTR(saves, 1, ?) "
      "END "
      "WHERE account = ? AND table_name = ? AND id = ? AND (version = ? OR (writer <> '' AND writer = ?)) "
      "RETURNING version",
      cells, writer, save, save, kSavesKept, context.account, table, key, base, writer);
  if (!written.empty()) return std::get<0>(written.front());
  if (!context.db.Get<std::int64_t>("SELECT 1 FROM saved_rows WHERE account = ? AND table_name = ? AND id = ?",
                                    context.account, table, key)) {
    throw Refusal::NotFound("this account has no such row");
  }
  return std::nullopt;
}

Json Handle(Context& context, const calls::GetPrivateRows& call) {
  return Present(context, call.table, RowsOf(context, context.account, call.table, call.limit));
}

Json Handle(Context& context, const calls::GetMyPublicRows& call) {
  RequirePublic(call.table);
  return Present(context, call.table, RowsOf(context, context.account, call.table, call.limit));
}

Json Handle(Context& context, const calls::GetPublicRows& call) {
  RequirePublic(call.table);
  return Present(context, call.table, Newest(context, call.limit, [&](std::int64_t before, int count) {
                   return context.db.Query<std::int64_t, std::int64_t, std::string, std::string, std::int64_t>(
                       "SELECT r.id, r.account, a.nickname, r.cells, r.version FROM saved_rows r "
                       "JOIN accounts a ON a.id = r.account "
                       "WHERE r.table_name = ? AND r.id < ? ORDER BY r.id DESC LIMIT ?",
                       call.table, before, count);
                 }));
}

Json Handle(Context& context, const calls::GetPublicRowsOfGamer& call) {
  RequirePublic(call.table);
  return Present(context, call.table,
                 RowsOf(context, ParseKey(call.gamerInDate), call.table, context.settings.limits.rowsPerTable));
}

Json Handle(Context& context, const calls::InsertRow& call) {
  const std::string cells = Storable(context, call.columns);
  const std::int64_t key =
      InsertOwnRow(context, call.table, cells, context.settings.limits.rowsPerTable, call.writer, {});
  return Written(key, 1);
}

Json Handle(Context& context, const calls::UpdateRow& call) {
  const auto version = UpdateOwnRow(context, call.table, ParseKey(call.inDate), Storable(context, call.columns),
                                    call.version, call.writer, {});
  if (!version) throw Refusal::Stale({call.table});
  return ObjectWith("version", *version);
}

namespace {

// The version that the save with that id gave the row, if it is one of the row's last.
std::optional<std::int64_t> VersionBy(const std::string& saves, const std::string& id) {
  // The last entry may have been cut short, and then it has no end.
  for (std::size_t start = 0, end; (end = saves.find(';', start)) != std::string::npos;) {
    const std::string_view entry = std::string_view(saves).substr(start, end - start);
    const std::size_t colon = entry.rfind(':');
    if (colon != std::string_view::npos && entry.substr(0, colon) == id) {
      return ParseNumber<std::int64_t>(entry.substr(colon + 1));
    }
    start = end + 1;
  }
  return std::nullopt;
}

// The row that a row of a save writes: its key, its writer and its last saves, if it is there.
std::optional<std::tuple<std::int64_t, std::string, std::string>> Target(Context& context, const calls::RowWrite& row) {
  if (row.inDate.empty()) {
    return context.db.Find<std::int64_t, std::string, std::string>(
        "SELECT id, writer, saves FROM saved_rows WHERE account = ? AND table_name = ? ORDER BY id DESC LIMIT 1",
        context.account, row.table);
  }
  return context.db.Find<std::int64_t, std::string, std::string>(
      "SELECT id, writer, saves FROM saved_rows WHERE account = ? AND table_name = ? AND id = ?", context.account,
      row.table, ParseKey(row.inDate));
}

// What the save answered when it was applied, which its first row tells: a save is applied whole or not at all.
std::optional<Json> AnswerOfApplied(Context& context, const calls::SaveRows& call) {
  if (call.id.empty() || call.rows.empty()) return std::nullopt;
  Json::Array rows;
  for (const calls::RowWrite& row : call.rows) {
    const auto target = Target(context, row);
    const std::optional<std::int64_t> version = target ? VersionBy(std::get<2>(*target), call.id) : std::nullopt;
    // Not applied, or so long ago that the row no longer tells: it is written as any other would be.
    if (!version) return std::nullopt;
    rows.push_back(Written(std::get<0>(*target), *version));
  }
  return ObjectWith("rows", std::move(rows));
}

bool IsSaveId(std::string_view id) {
  return std::ranges::all_of(id, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; });
}

}  // namespace

Json Handle(Context& context, const calls::SaveRows& call) {
  const Limits& limits = context.settings.limits;
  if (std::ssize(call.rows) > limits.tablesPerAccount) throw Refusal::OverLimit("too many rows in one call");
  // As many as may wait, since the game settles all that it has granted in one save.
  if (std::ssize(call.settledReceipts) > limits.receiptsPerAccount) {
    throw Refusal::OverLimit("too many receipts in one call");
  }
  if (!IsSaveId(call.id)) throw Refusal::Malformed("this cannot be a save's id");
  if (std::optional<Json> answer = AnswerOfApplied(context, call)) return std::move(*answer);

  Json::Array keys;
  std::vector<std::string> stale;
  for (const calls::RowWrite& row : call.rows) {
    std::string cells = Storable(context, row.columns);
    std::int64_t key = ParseKey(row.inDate);
    std::optional<std::int64_t> version;
    if (row.inDate.empty()) {
      const auto newest = Target(context, row);
      if (!newest) {
        key = InsertOwnRow(context, row.table, cells, limits.rowsPerTable, call.writer, call.id);
        version = 1;
      } else {
        key = std::get<0>(*newest);
        // The device made it itself, with a write whose answer it has not heard: any other's is news to it.
        const std::string& writer = std::get<1>(*newest);
        if (!writer.empty() && writer == call.writer) {
          version = UpdateOwnRow(context, row.table, key, cells, -1, call.writer, call.id);
        }
      }
    } else {
      version = UpdateOwnRow(context, row.table, key, cells, row.version, call.writer, call.id);
    }
    if (!version) {
      stale.push_back(row.table);
      continue;
    }
    keys.push_back(Written(key, *version));
  }
  // Undone with the rest of the transaction.
  if (!stale.empty()) throw Refusal::Stale(stale);
  for (const std::string& receipt : call.settledReceipts) {
    context.db.Execute("DELETE FROM saved_rows WHERE account = ? AND table_name = ? AND id = ?", context.account,
                       std::string_view(calls::kReceiptTable), ParseKey(receipt));
  }
  return ObjectWith("rows", std::move(keys));
}

Json Handle(Context& context, const calls::InsertLog& call) {
  context.db.Execute("INSERT INTO game_logs (account, id, log_type, written, cells) VALUES (?, ?, ?, ?, ?)",
                     context.account, NewKey(), call.logType, context.now, Storable(context, call.columns));
  context.db.Execute(
      "DELETE FROM game_logs WHERE account = ? AND id NOT IN "
      "(SELECT id FROM game_logs WHERE account = ? ORDER BY id DESC LIMIT ?)",
      context.account, context.account, context.settings.limits.logsPerAccount);
  return Done();
}

}  // namespace skewer::server
