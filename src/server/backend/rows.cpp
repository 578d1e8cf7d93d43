#include "server/backend/rows.h"

#include <algorithm>
#include <limits>

namespace skewer::server {
namespace {

// The one table that other accounts can read, and its column that they cannot: it holds the owner's sign-in id.
constexpr std::string_view kPublicTable = "UserInfoData";
constexpr std::string_view kOwnersColumn = "id";

// Key, owner, the owner's nickname and the cells.
using StoredRows = std::vector<std::tuple<std::int64_t, std::int64_t, std::string, std::string>>;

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
    return context.db.Query<std::int64_t, std::int64_t, std::string, std::string>(
        "SELECT r.id, r.account, a.nickname, r.cells FROM saved_rows r JOIN accounts a ON a.id = r.account "
        "WHERE r.account = ? AND r.table_name = ? AND r.id < ? ORDER BY r.id DESC LIMIT ?",
        owner, table, before, count);
  });
}

Json Present(Context& context, const std::string& table, const StoredRows& stored) {
  const bool isPublic = table == kPublicTable;
  Json::Array rows;
  for (const auto& [key, owner, nickname, cells] : stored) {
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
  return ObjectWith("rows", std::move(rows));
}

std::string Storable(Context& context, const BackendParam& columns) {
  if (!AreCells(columns.Cells())) throw Refusal::Malformed("a column is not a typed cell");
  std::string cells = columns.Cells().Dump();
  if (cells.size() > context.settings.limits.rowBytes) throw Refusal::OverLimit("the row is too large");
  return cells;
}

}  // namespace

std::int64_t InsertOwnRow(Context& context, const std::string& table, const std::string& cells, int mostRows) {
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
  context.db.Execute("INSERT INTO saved_rows (account, table_name, id, cells) VALUES (?, ?, ?, ?)", context.account,
                     table, key, cells);
  return key;
}

void UpdateOwnRow(Context& context, const std::string& table, std::int64_t key, const std::string& cells) {
  if (!context.db.Execute("UPDATE saved_rows SET cells = ? WHERE account = ? AND table_name = ? AND id = ?", cells,
                          context.account, table, key)) {
    throw Refusal::NotFound("this account has no such row");
  }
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
                   return context.db.Query<std::int64_t, std::int64_t, std::string, std::string>(
                       "SELECT r.id, r.account, a.nickname, r.cells FROM saved_rows r "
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
  return ObjectWith("inDate", KeyText(InsertOwnRow(context, call.table, cells, context.settings.limits.rowsPerTable)));
}

Json Handle(Context& context, const calls::UpdateRow& call) {
  UpdateOwnRow(context, call.table, ParseKey(call.inDate), Storable(context, call.columns));
  return Done();
}

Json Handle(Context& context, const calls::SaveRows& call) {
  const Limits& limits = context.settings.limits;
  if (std::ssize(call.rows) > limits.tablesPerAccount) throw Refusal::OverLimit("too many rows in one call");
  // As many as may wait, since the game settles all that it has granted in one save.
  if (std::ssize(call.settledReceipts) > limits.receiptsPerAccount) {
    throw Refusal::OverLimit("too many receipts in one call");
  }
  Json::Array keys;
  for (const calls::RowWrite& row : call.rows) {
    std::string cells = Storable(context, row.columns);
    std::int64_t key = ParseKey(row.inDate);
    if (row.inDate.empty()) {
      key = context.db
                .Get<std::int64_t>("SELECT MAX(id) FROM saved_rows WHERE account = ? AND table_name = ?",
                                   context.account, row.table)
                .value_or(0);
    }
    if (key == 0 && row.inDate.empty()) {
      key = InsertOwnRow(context, row.table, cells, limits.rowsPerTable);
    } else {
      UpdateOwnRow(context, row.table, key, cells);
    }
    keys.push_back(ObjectWith("inDate", KeyText(key)));
  }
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
