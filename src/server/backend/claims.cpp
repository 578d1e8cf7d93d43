/*
 * Lists what an account may still claim and carries out the claims. A claim looks the goods up,
 * checks their expiry, inserts a row that marks them as claimed by this account, and then leaves a
 * receipt in the account's own rows. All of it shares the call's transaction, so a Refusal thrown
 * at a later step also takes back the claim row. Posts of the three kinds go through the same two
 * functions; coupons follow the same path but also count their uses.
 */
#include "server/backend/claims.h"

#include "protocol/secrets.h"
#include "server/backend/rows.h"

namespace skewer::server {
namespace {

using std::int64_t;
using std::string;

constexpr int kLongestList = 100;

// Limiting each half before the union loses nothing: with 150 own posts and 30 for everyone, the
// halves give 100 and 30, and the newest 100 of those 130 are the newest 100 of all 180. Claimed
// and expired posts are dropped before the limits, so they take up no places.
Json::Array WaitingPosts(Context& context, PostKind kind) {
  const string receiver =
      context.db.Get<string>("SELECT nickname FROM accounts WHERE id = ?", context.account).value_or("");
  // The newest of the account's own posts and the newest of those for everyone, then the newest of both. Each side
  // is ordered as posts_waiting is, so that it is read from there and stops at the limit: PostgreSQL would read every
  // post by id where it guesses wrongly how many of a kind are for everyone.
  const auto posts = context.db.Query<int64_t, string, string, string, int64_t, int64_t, int64_t>(
      "SELECT id, sender, title, content, item, item_count, expires FROM ("
      "SELECT * FROM (SELECT id, sender, title, content, item, item_count, expires FROM posts "
      "WHERE receiver = ? AND kind = ? AND expires > ? "
      "AND NOT EXISTS (SELECT 1 FROM post_claims WHERE account = ? AND post = posts.id) "
      "ORDER BY receiver DESC, kind DESC, id DESC LIMIT ?) AS own UNION ALL "
      "SELECT * FROM (SELECT id, sender, title, content, item, item_count, expires FROM posts "
      "WHERE receiver IS NULL AND kind = ? AND expires > ? "
      "AND NOT EXISTS (SELECT 1 FROM post_claims WHERE account = ? AND post = posts.id) "
      "ORDER BY receiver DESC, kind DESC, id DESC LIMIT ?) AS everyone"
      ") AS waiting ORDER BY id DESC LIMIT ?",
      context.account, kind, context.now, context.account, kLongestList, kind, context.now, context.account,
      kLongestList, kLongestList);

  Json::Array rows;
  for (const auto& [key, sender, title, content, item, count, expires] : posts) {
    BackendParam row;
    row.Add("inDate", KeyText(key)).Add("title", title).Add("content", content);
    row.Add("expirationDate", FormatBackendDate(expires)).Add("receiverNickname", receiver);
    if (!sender.empty()) row.Add("senderNickname", sender);
    // Item 0 means a post that is only a message, so both fields are left out.
    if (item != 0) row.Add("item", BackendParam().Add("ItemID", std::to_string(item))).Add("itemCount", count);
    rows.push_back(std::move(row.Cells()));
  }
  return rows;
}

// In the claim's transaction, so that the goods cannot be claimed without the game hearing of them.
void LeaveReceipt(Context& context, const string& claim, int64_t item, int64_t count) {
  // A claim without goods still counts as claimed; it just leaves nothing for the game to settle.
  if (item == 0) return;
  BackendParam cells;
  cells.Add("claim", claim).Add("ItemID", std::to_string(item)).Add("itemCount", count);
  // Receipts come of claims, not of saves, and a player may claim many before the game settles them.
  InsertOwnRow(context, calls::kReceiptTable, cells.Cells().Dump(), context.settings.limits.receiptsPerAccount);
}

Json ClaimPost(Context& context, PostKind kind, const string& inDate) {
  const int64_t post = ParseKey(inDate);
  // The kind must match, so a rank reward cannot be taken through the call for user posts. A post
  // addressed to another account gives the same answer as one that does not exist.
  const auto found = context.db.Find<int64_t, int64_t, int64_t>(
      "SELECT expires, item, item_count FROM posts WHERE id = ? AND kind = ? AND (receiver = ? OR receiver IS NULL)",
      post, kind, context.account);
  if (!found) throw Refusal::NotFound("this account has no such post");
  const auto [expires, item, count] = *found;
  // The list uses the same bound: a post that expires exactly now is neither listed nor claimable.
  if (expires <= context.now) throw Refusal::Gone("the post has expired");
  // The insert itself tells whether the post was claimed before: a row that is already there makes
  // it change nothing. A separate look beforehand would leave a gap in which two claims at once
  // could both pass.
  if (!context.db.Execute("INSERT INTO post_claims (account, post) VALUES (?, ?) ON CONFLICT DO NOTHING",
                          context.account, post)) {
    throw Refusal::Taken("the post has been claimed already");
  }
  LeaveReceipt(context, "post:" + KeyText(post), item, count);
  return Done();
}

}  // namespace

Json Handle(Context& context, const calls::GetPostList&) {
  return Json::Object{{"fromAdmin", WaitingPosts(context, PostKind::Admin)},
                      {"fromUser", WaitingPosts(context, PostKind::User)}};
}

Json Handle(Context& context, const calls::GetRankRewardList&) {
  return ObjectWith("rows", WaitingPosts(context, PostKind::RankReward));
}

Json Handle(Context& context, const calls::ReceiveAdminPostItem& call) {
  return ClaimPost(context, PostKind::Admin, call.inDate);
}

Json Handle(Context& context, const calls::ReceiveUserPostItem& call) {
  return ClaimPost(context, PostKind::User, call.inDate);
}

Json Handle(Context& context, const calls::ReceiveRankReward& call) {
  return ClaimPost(context, PostKind::RankReward, call.inDate);
}

Json Handle(Context& context, const calls::UseCoupon& call) {
  const auto found = context.db.Find<int64_t, int64_t, int64_t, int64_t>(
      "SELECT id, item, item_count, expires FROM coupons WHERE code_hash = ?", Fingerprint(call.code));
  if (!found) throw Refusal::NotFound("no such coupon");
  const auto [coupon, item, count, expires] = *found;
  if (expires <= context.now) throw Refusal::Gone("the coupon has expired");
  // Comes before the count of uses, so an account that tries again hears that it has used the
  // coupon, even when the coupon has since run out.
  if (!context.db.Execute("INSERT INTO coupon_claims (account, coupon) VALUES (?, ?) ON CONFLICT DO NOTHING",
                          context.account, coupon)) {
    throw Refusal::Taken("this account has used the coupon already");
  }
  // The check and the count are one statement, so two accounts cannot both take the last use. With
  // most_uses at 3, a coupon at 2 uses goes to 3, and the next claim matches no row; zero means no
  // limit. The refusal below undoes the claim row inserted above.
  if (!context.db.Execute("UPDATE coupons SET uses = uses + 1 WHERE id = ? AND (most_uses = 0 OR uses < most_uses)",
                          coupon)) {
    throw Refusal::Gone("the coupon is used up");
  }
  LeaveReceipt(context, "coupon:" + KeyText(coupon), item, count);
  return Json::Object{{"uuid", KeyText(coupon)},
                      {"items", ObjectWith("ItemID", std::to_string(item))},
                      {"itemsCount", std::to_string(count)}};
}

Json Handle(Context& context, const calls::GetCouponList&) {
  Json::Array rows;
  // Every account sees the same list, with expired coupons included and marked as old. Only a
  // coupon with exactly one use is "single"; an unlimited one, with 0, is "shared".
  for (const auto& [key, title, mostUses, expires] : context.db.Query<int64_t, string, int64_t, int64_t>(
           "SELECT id, title, most_uses, expires FROM coupons ORDER BY id DESC LIMIT ?", kLongestList)) {
    BackendParam row;
    row.Add("uuid", KeyText(key)).Add("title", title).Add("type", mostUses == 1 ? "single" : "shared");
    row.Add("old", expires <= context.now ? "true" : "false");
    rows.push_back(std::move(row.Cells()));
  }
  return ObjectWith("rows", std::move(rows));
}

}  // namespace skewer::server
