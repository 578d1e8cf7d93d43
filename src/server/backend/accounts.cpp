/*
 * Answers the calls that read or change an account's own row, and finds accounts by nickname. A
 * nickname is stored twice, as written and as a key that lookalikes share; whoever writes the one
 * must write the other in the same statement, since the duplicate check and the search use both.
 * BackendService authenticates the session and then runs Handle in the same piece of database
 * work, so context.account is the caller. A thrown Refusal becomes the response.
 */
#include "server/backend/accounts.h"

#include <limits>

#include "protocol/nicknames.h"
#include "server/backend/rankings.h"

namespace skewer::server {
namespace {

Json NullIfEmpty(const std::string& text) { return text.empty() ? Json() : Json(text); }

// Refuses a nickname that is malformed, or that belongs, or looks as one that belongs, to any account but `owner`.
void CheckNickname(Context& context, const std::string& nickname, std::int64_t owner) {
  if (!IsNickname(nickname)) throw Refusal::Malformed("this cannot be a nickname");
  // Leaving out the owner lets players change their nickname to one that looks like their present
  // one.
  if (context.db.Get<std::int64_t>("SELECT id FROM accounts WHERE (nickname = ? OR nickname_key = ?) AND id <> ?",
                                   nickname, NicknameKey(nickname), owner)) {
    throw Refusal::Taken("this nickname is taken");
  }
}

}  // namespace

// The exact match goes first because an account whose key stayed unset can be found in no other
// way, and because a lookalike must not win over the true holder.
std::optional<std::int64_t> FindAccountByNickname(Database& db, const std::string& nickname) {
  if (const auto exact = db.Get<std::int64_t>("SELECT id FROM accounts WHERE nickname = ?", nickname)) return exact;
  return db.Get<std::int64_t>("SELECT id FROM accounts WHERE nickname_key = ?", NicknameKey(nickname));
}

// A key that another account holds already stays unset, and that account keeps it.
void KeyNicknames(Database& db) {
  constexpr std::int64_t kAtOnce = 10'000;
  // Works in batches, so that a large table is never in memory whole. With 25,000 nicknames to do,
  // the queries return 10,000, 10,000 and 5,000, and the short one ends the loop; with exactly
  // 20,000, a third and empty one does.
  for (std::int64_t after = std::numeric_limits<std::int64_t>::min();;) {
    const auto accounts = db.Query<std::int64_t, std::string>(
        "SELECT id, nickname FROM accounts WHERE nickname IS NOT NULL AND nickname_key IS NULL AND id > ? "
        "ORDER BY id LIMIT ?",
        after, kAtOnce);
    for (const auto& [account, nickname] : accounts) {
      const std::string key = NicknameKey(nickname);
      // Where two old nicknames share a key, the lower id gets it, as the batch is in order of id;
      // for the other this statement changes nothing.
      db.Execute(
          "UPDATE accounts SET nickname_key = ? WHERE id = ? AND NOT EXISTS "
          "(SELECT 1 FROM accounts WHERE nickname_key = ?)",
          key, account, key);
      // Moves on even if the key stayed unset. Such rows still match the query, and without this
      // they would be fetched again and again.
      after = account;
    }
    if (std::ssize(accounts) < kAtOnce) return;
  }
}

Json Handle(Context& context, const calls::GetUserInfo&) {
  // A missing row is not expected after authentication; value() would throw, and the caller would
  // get a server fault.
  const auto [nickname, identity, email] =
      context.db
          .Find<std::string, std::string, std::string>("SELECT nickname, identity, email FROM accounts WHERE id = ?",
                                                       context.account)
          .value();
  return ObjectWith("row", Json::Object{{"nickname", NullIfEmpty(nickname)},
                                        {"inDate", KeyText(context.account)},
                                        {"subscriptionType", identity.empty() ? "custom" : "google"},
                                        {"emailForFindPassword", NullIfEmpty(email)}});
}

Json Handle(Context& context, const calls::UpdateCustomEmail& call) {
  if (call.email.find('@') == std::string::npos || HasControlCharacter(call.email)) {
    throw Refusal::Malformed("this is no e-mail address");
  }
  context.db.Execute("UPDATE accounts SET email = ? WHERE id = ?", call.email, context.account);
  return Done();
}

// Deletes the account itself; ending a session is the separate LogOut call. The boards are cleared
// first, while the row is still there.
Json Handle(Context& context, const calls::SignOut&) {
  RemoveFromBoards(context.db, context.account);
  context.db.Execute("DELETE FROM accounts WHERE id = ?", context.account);
  return Done();
}

Json Handle(Context& context, const calls::UpdateNickname& call) {
  CheckNickname(context, call.nickname, context.account);
  context.db.Execute("UPDATE accounts SET nickname = ?, nickname_key = ? WHERE id = ?", call.nickname,
                     NicknameKey(call.nickname), context.account);
  return Done();
}

Json Handle(Context& context, const calls::CreateNickname& call) {
  CheckNickname(context, call.nickname, context.account);
  // The condition on NULL makes this work only for a first nickname. No row changed means that
  // there was one already, and UpdateNickname is the call for replacing it.
  if (!context.db.Execute("UPDATE accounts SET nickname = ?, nickname_key = ? WHERE id = ? AND nickname IS NULL",
                          call.nickname, NicknameKey(call.nickname), context.account)) {
    throw Refusal::Taken("this account has a nickname already");
  }
  return Done();
}

Json Handle(Context& context, const calls::CheckNicknameDuplication& call) {
  // With 0 as the owner the caller is not left out, so the caller's own nickname counts as taken
  // too.
  CheckNickname(context, call.nickname, 0);
  return Done();
}

Json Handle(Context& context, const calls::GetGamerIndateByNickname& call) {
  // An unknown nickname is no error: the answer is then an empty list.
  Json::Array rows;
  if (const auto account = FindAccountByNickname(context.db, call.nickname)) {
    rows.push_back(BackendParam().Add("inDate", KeyText(*account)).Cells());
  }
  return ObjectWith("rows", std::move(rows));
}

Json Handle(Context& context, const calls::GetMyCountryCode&) {
  // A missing value and an empty one are treated alike, and both end in the refusal below.
  const std::string country =
      context.db.Get<std::string>("SELECT country FROM accounts WHERE id = ?", context.account).value_or("");
  if (country.empty()) throw Refusal::NotFound("this account has no country");
  return BackendParam().Add("country", country).Cells();
}

Json Handle(Context& context, const calls::UpdateCountryCode& call) {
  for (const char letter : call.country) {
    if (letter < 'A' || letter > 'Z') throw Refusal::Malformed("a country is two capital letters");
  }
  context.db.Execute("UPDATE accounts SET country = ? WHERE id = ?", call.country, context.account);
  return Done();
}

}  // namespace skewer::server
