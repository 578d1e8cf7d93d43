#include "server/storage/migrations.h"

#include "base/log.h"
#include "server/storage/database.h"

namespace skewer::server {
namespace {

// A migration's number is its place in this list, from 1. Add to the end, and never change one that has shipped.
// Times are Unix seconds, and keys come from NewKey.
const std::vector<std::vector<Sql>> kMigrations = {
    {
        "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)",

        R"(CREATE TABLE accounts (
             id BIGINT PRIMARY KEY,
             login TEXT UNIQUE,
             password_hash TEXT,
             identity TEXT UNIQUE,
             nickname TEXT UNIQUE,
             email TEXT,
             country TEXT,
             blocked INTEGER NOT NULL DEFAULT 0,
             session_hash TEXT,
             token_hash TEXT,
             token_expires BIGINT))",

        R"(CREATE TABLE saved_rows (
             account BIGINT NOT NULL REFERENCES accounts ON DELETE CASCADE,
             table_name TEXT NOT NULL,
             id BIGINT NOT NULL,
             cells TEXT NOT NULL,
             PRIMARY KEY (account, table_name, id)))",
        "CREATE INDEX saved_rows_by_table ON saved_rows (table_name, id)",

        R"(CREATE TABLE game_logs (
             account BIGINT NOT NULL REFERENCES accounts ON DELETE CASCADE,
             id BIGINT NOT NULL,
             log_type TEXT NOT NULL,
             written BIGINT NOT NULL,
             cells TEXT NOT NULL,
             PRIMARY KEY (account, id)))",

        // A post without a receiver is for everyone.
        R"(CREATE TABLE posts (
             id BIGINT PRIMARY KEY,
             kind INTEGER NOT NULL,
             receiver BIGINT REFERENCES accounts ON DELETE CASCADE,
             sender TEXT NOT NULL,
             title TEXT NOT NULL,
             content TEXT NOT NULL,
             item INTEGER NOT NULL,
             item_count INTEGER NOT NULL,
             expires BIGINT NOT NULL))",
        "CREATE INDEX posts_by_receiver ON posts (receiver)",
        R"(CREATE TABLE post_claims (
             account BIGINT NOT NULL REFERENCES accounts ON DELETE CASCADE,
             post BIGINT NOT NULL REFERENCES posts ON DELETE CASCADE,
             PRIMARY KEY (account, post)))",
        "CREATE INDEX post_claims_by_post ON post_claims (post)",

        // `entries` saves counting them for every read.
        R"(CREATE TABLE boards (
             id BIGINT PRIMARY KEY,
             table_name TEXT NOT NULL,
             column_name TEXT NOT NULL,
             title TEXT NOT NULL,
             entries BIGINT NOT NULL DEFAULT 0))",
        R"(INSERT INTO boards (id, table_name, column_name, title) VALUES
             (1, 'UserMatchData', 'maxScore', 'Best score'),
             (2, 'UserMatchData', 'victory', 'Victories'),
             (3, 'UserMatchData', 'maxCombo', 'Best combo'))",
        // `seniority` is greater for a score that was reached earlier.
        R"(CREATE TABLE board_entries (
             account BIGINT NOT NULL REFERENCES accounts,
             board BIGINT NOT NULL REFERENCES boards,
             score BIGINT NOT NULL,
             seniority BIGINT NOT NULL,
             PRIMARY KEY (account, board)))",
        "CREATE INDEX board_entries_in_order ON board_entries (board, score, seniority, account)",

        // `most_uses` is 0 for a coupon that any number of accounts may use.
        R"(CREATE TABLE coupons (
             id BIGINT PRIMARY KEY,
             code_hash TEXT NOT NULL UNIQUE,
             title TEXT NOT NULL,
             item INTEGER NOT NULL,
             item_count INTEGER NOT NULL,
             uses BIGINT NOT NULL DEFAULT 0,
             most_uses BIGINT NOT NULL,
             expires BIGINT NOT NULL))",
        R"(CREATE TABLE coupon_claims (
             account BIGINT NOT NULL REFERENCES accounts ON DELETE CASCADE,
             coupon BIGINT NOT NULL REFERENCES coupons,
             PRIMARY KEY (account, coupon)))",

        // An event has an end, and a notice has none.
        R"(CREATE TABLE announcements (
             id BIGINT PRIMARY KEY,
             title TEXT NOT NULL,
             content TEXT NOT NULL,
             author TEXT NOT NULL,
             link_url TEXT NOT NULL,
             link_button TEXT NOT NULL,
             posted BIGINT NOT NULL,
             ends BIGINT))",
    },
    {
        // Every change to a board's entries, numbered in the order of the commits by `boards.version`, which a writer
        // holds locked. Each server keeps the order of the entries in memory and brings it up to date from these.
        // `kind` is 1 for leaving the old place, 2 for entering the new one, 3 for both; `stamp` tells a change from
        // one that was undone and then written again under the same number.
        "ALTER TABLE boards ADD COLUMN version BIGINT NOT NULL DEFAULT 0",
        R"(CREATE TABLE board_changes (
             board BIGINT NOT NULL REFERENCES boards,
             version BIGINT NOT NULL,
             stamp BIGINT NOT NULL,
             account BIGINT NOT NULL,
             kind INTEGER NOT NULL,
             old_score BIGINT NOT NULL,
             old_seniority BIGINT NOT NULL,
             new_score BIGINT NOT NULL,
             new_seniority BIGINT NOT NULL,
             PRIMARY KEY (board, version)))",
        // The nickname in the form in which two are compared; see "protocol/nicknames.h".
        "ALTER TABLE accounts ADD COLUMN nickname_key TEXT",
        "CREATE UNIQUE INDEX accounts_by_nickname_key ON accounts (nickname_key)",
    },
    {
        // The post list takes the newest posts of one kind for a receiver, or for everyone.
        "CREATE INDEX posts_waiting ON posts (receiver, kind, id)",
        "DROP INDEX posts_by_receiver",
    },
    {
        // Each write of a row raises its version, and names the device that made it. A row of before is at 0.
        // `saves` holds the ids of the last saves that wrote it, newest first, each with the version that it gave the
        // row ("id:7;id:6;"), so that a save sent again is answered as it was and not applied twice.
        "ALTER TABLE saved_rows ADD COLUMN version BIGINT NOT NULL DEFAULT 0",
        "ALTER TABLE saved_rows ADD COLUMN writer TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE saved_rows ADD COLUMN saves TEXT NOT NULL DEFAULT ''",
    },
};

}  // namespace

void Migrate(Database& db) {
  db.Transaction([&] {
    db.LockSchema();
    db.Execute("CREATE TABLE IF NOT EXISTS migrations (number INTEGER PRIMARY KEY)");
    std::int64_t applied = db.Get<std::int64_t>("SELECT MAX(number) FROM migrations").value_or(0);
    if (applied > std::ssize(kMigrations)) throw DatabaseError("The database belongs to a newer server");
    if (applied == 0) log::Info("The database is empty, and is set up anew");
    for (; applied < std::ssize(kMigrations); ++applied) {
      for (const Sql& statement : kMigrations[applied]) db.Execute(statement);
      db.Execute("INSERT INTO migrations (number) VALUES (?)", applied + 1);
    }
  });
}

}  // namespace skewer::server
