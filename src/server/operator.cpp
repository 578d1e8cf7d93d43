/*
 * Carries out the operator's commands by writing straight to the server's database. Input that
 * breaks a rule ends in Require, which throws with a message for the operator. A command that
 * takes several statements, such as finding an account and then writing about it, runs them in one
 * transaction. Lifetimes given in days pass through InDays, which turns them into moments on the
 * clock given to the constructor.
 */
#include "server/operator.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "protocol/secrets.h"
#include "server/backend/accounts.h"
#include "server/backend/bulletin.h"
#include "server/backend/claims.h"
#include "server/backend/rankings.h"
#include "server/storage/migrations.h"

namespace skewer::server {
namespace {

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

// Item and count are both 0, for nothing, or both above 0: item 0 with count 3 is refused, and so
// is item 5 with count 0.
void Check(const Goods& goods) {
  Require(goods.item == 0 ? goods.count == 0 : goods.item > 0 && goods.count > 0,
          "Goods need both an item and a count above 0");
}

// A post carries at most one goods item. A card or any other item would be claimed, and nothing paid for it.
void CheckPostable(const Goods& goods) {
  Check(goods);
  Require(
      goods.item == 0 || std::ranges::count(calls::kGoodsIds, goods.item) > 0,
      fmt::format("Item {} is no goods item: a post can give 700000 gold, 700001 bills or 700002 gems", goods.item));
}

void Set(Database& db, std::string_view name, const std::string& value) {
  db.Execute("INSERT INTO settings (name, value) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value",
             name, value);
}

std::int64_t AccountNamed(Database& db, const std::string& nickname) {
  const auto account = FindAccountByNickname(db, nickname);
  Require(account.has_value(), fmt::format("Nobody has the nickname \"{}\"", nickname));
  return *account;
}

// A receiver of 0 is stored as NULL, which marks a post for everyone. The expiry comes as a
// moment, so `post.days` and `post.to` are not read here.
void InsertPost(Database& db, PostKind kind, std::int64_t receiver, const Post& post, std::int64_t expires) {
  db.Execute(
      "INSERT INTO posts (id, kind, receiver, sender, title, content, item, item_count, expires) "
      "VALUES (?, ?, NULLIF(CAST(? AS BIGINT), 0), ?, ?, ?, ?, ?, ?)",
      NewKey(), kind, receiver, post.from, post.title, post.content, post.goods.item, post.goods.count, expires);
}

}  // namespace

Operator::Operator(const std::string& database, CalendarClock clock)
    : m_db(std::make_unique<Database>(database)), m_clock(std::move(clock)) {
  Migrate(*m_db);
}

// Defined here because the header only declares Database, and unique_ptr needs the whole type to
// delete it.
Operator::~Operator() = default;

void Operator::SetStatus(ServerStatus status) { Set(*m_db, kStatusSetting, std::to_string(static_cast<int>(status))); }

void Operator::SetLatestVersion(StorePlatform platform, const std::string& version, bool forced) {
  // A version that the game cannot read would lock every player out.
  for (const std::string& field : Split(version, '.')) {
    // A field that is no number becomes -1 and fails like a negative one, so 1.x.0 is refused.
    Require(ParseNumber<int>(field).value_or(-1) >= 0, "A version looks like 1.2.0");
  }
  // Version 1.2.0 is stored as "2 1.2.0" if forced, otherwise as "1 1.2.0".
  Set(*m_db, VersionSetting(platform), fmt::format("{} {}", forced ? 2 : 1, version));
}

void Operator::SendPost(const Post& post) {
  CheckPostable(post.goods);
  m_db->Transaction([&] {
    // Posts only ever pile up here, so this is the place to clear them.
    m_db->Execute("DELETE FROM posts WHERE expires <= ?", m_clock());
    InsertPost(*m_db, post.from.empty() ? PostKind::Admin : PostKind::User,
               post.to.empty() ? 0 : AccountNamed(*m_db, post.to), post, InDays(post.days));
  });
}

std::string Operator::IssueCoupon(const Coupon& coupon) {
  Check(coupon.goods);
  Require(coupon.uses >= 0, "The number of uses cannot be negative");
  // Only the code's fingerprint is stored, so a random code can be had from the return value
  // alone.
  const std::string code = coupon.code.empty() ? RandomSecret(6) : coupon.code;
  const auto inserted = m_db->Execute(
      "INSERT INTO coupons (id, code_hash, title, item, item_count, most_uses, expires) VALUES (?, ?, ?, ?, ?, ?, ?) "
      "ON CONFLICT DO NOTHING",
      NewKey(), Fingerprint(code), coupon.title, coupon.goods.item, coupon.goods.count, coupon.uses,
      InDays(coupon.days));
  // A code already taken inserts no row instead of failing in SQL, and the count of 0 shows it.
  Require(inserted == 1, "A coupon with that code exists");
  return code;
}

void Operator::PublishNotice(const Announcement& notice) { Announce(notice, 0); }
void Operator::PublishEvent(const Announcement& event, int days) { Announce(event, InDays(days)); }

int Operator::RewardRanks(const RankReward& reward) {
  CheckPostable(reward.goods);
  Require(reward.firstRank >= 1 && reward.lastRank >= reward.firstRank, "Ranks run upwards from 1");
  int rewarded = 0;
  m_db->Transaction([&] {
    const auto board = m_db->Get<std::int64_t>("SELECT id FROM boards WHERE column_name = ?", reward.column);
    Require(board.has_value(), fmt::format("No board ranks \"{}\"", reward.column));
    // Ranks 3 to 5 give 2 and 3: the places to skip and the number to read.
    for (const Standing& standing :
         ReadBoard(*m_db, *board, reward.firstRank - 1, reward.lastRank - reward.firstRank + 1)) {
      InsertPost(*m_db, PostKind::RankReward, standing.account, {reward.title, reward.content, reward.goods},
                 InDays(reward.days));
      ++rewarded;
    }
  });
  return rewarded;
}

void Operator::SetBlocked(const std::string& nickname, bool blocked) {
  m_db->Transaction([&] {
    const std::int64_t account = AccountNamed(*m_db, nickname);
    m_db->Execute("UPDATE accounts SET blocked = ? WHERE id = ?", blocked, account);
    // Unblocking only clears the flag and puts nothing back on the boards.
    if (blocked) RemoveFromBoards(*m_db, account);
  });
}

std::int64_t Operator::InDays(int days) const {
  Require(days >= 1 && days <= 3650, "It must last from 1 to 3650 days");
  return m_clock() + days * kDay;
}

// An `ends` of 0 is stored as NULL, for a notice without an end.
void Operator::Announce(const Announcement& announcement, std::int64_t ends) {
  // The names bind in the order the struct declares its fields. All five are strings, so
  // reordering them there would swap columns without an error.
  const auto& [title, content, author, linkUrl, linkButton] = announcement;
  m_db->Execute(
      "INSERT INTO announcements (id, title, content, author, link_url, link_button, posted, ends) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, NULLIF(CAST(? AS BIGINT), 0))",
      NewKey(), title, content, author, linkUrl, linkButton, m_clock(), ends);
}

}  // namespace skewer::server
