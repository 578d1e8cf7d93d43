/*
 * Opens, checks and ends sessions against the accounts table. Signing in by password or through
 * the game service, and creating an account, lead to StartOnNewDevice, which replaces both token
 * and session; signing in with a token goes straight to StartSession and replaces only the
 * session. A secret starts with its account's key, so the row is found by id and the fingerprint
 * compared afterwards. Authenticate sets the context.account that linking and logging out work on.
 */
#include "server/backend/sessions.h"

#include "protocol/identity_token.h"
#include "protocol/secrets.h"

namespace skewer::server {
namespace {

constexpr std::int64_t kTokenLife = 365 * kDay;

std::string NewSecretFor(std::int64_t account) { return KeyText(account) + "." + RandomSecret(); }
// Without a dot, find gives npos and the whole text is parsed as the key. The key is only the
// caller's claim until the whole secret's fingerprint has matched.
std::int64_t AccountOf(std::string_view secret) { return ParseKey(secret.substr(0, secret.find('.'))); }

void RefuseIf(std::int64_t blocked) {
  if (blocked) throw Refusal(403, backend_error::kBadPlayer, "this account is blocked");
}

Json StartSession(Context& context, std::int64_t account, const std::string& token) {
  const std::string session = NewSecretFor(account);
  // Overwriting the one hash ends the session before it, whose next call no longer matches in
  // Authenticate.
  context.db.Execute("UPDATE accounts SET session_hash = ? WHERE id = ?", Fingerprint(session), account);
  return Json::Object{{"session", session}, {"token", token}};
}

// A new token as well, so that the account's other device cannot come back without signing in.
Json StartOnNewDevice(Context& context, std::int64_t account) {
  const std::string token = NewSecretFor(account);
  context.db.Execute("UPDATE accounts SET token_hash = ?, token_expires = ? WHERE id = ?", Fingerprint(token),
                     context.now + kTokenLife, account);
  return StartSession(context, account, token);
}

std::string VerifiedIdentity(Context& context, const std::string& token, FederationType type) {
  if (type != FederationType::Google || context.settings.issuerKey.empty()) {
    throw Refusal::Unauthorized("this server does not know that game service");
  }
  const auto identity = VerifyIdentityToken(token, context.settings.issuerKey, context.now);
  if (!identity) throw Refusal::Unauthorized("the game service's token does not verify");
  return "google:" + identity->subject;
}

}  // namespace

void Authenticate(Context& context, const std::string& session, bool lock) {
  constexpr Sql kFind = "SELECT session_hash, token_expires, blocked FROM accounts WHERE id = ?";
  const std::int64_t account = AccountOf(session);
  const auto found = lock ? context.db.FindAndLock<std::string, std::int64_t, std::int64_t>(kFind, account)
                          : context.db.Find<std::string, std::int64_t, std::int64_t>(kFind, account);
  // A missing account gets an expiry of 0, so it fails the next check with the same refusal as a
  // wrong or expired session.
  const auto [hash, expires, blocked] = found.value_or(std::tuple("", 0, 0));
  if (hash != Fingerprint(session) || expires <= context.now) throw Refusal::Unauthorized("not signed in");
  // Comes after the hash check, so that only a caller who holds the session learns of the block.
  RefuseIf(blocked);
  context.account = account;
}

Refusal WrongIdOrPassword() { return Refusal::Unauthorized("wrong id or password"); }

Credentials FindCredentials(Database& db, const std::string& id) {
  const auto found = db.Find<std::int64_t, std::string>("SELECT id, password_hash FROM accounts WHERE login = ?", id);
  if (!found) throw WrongIdOrPassword();
  return std::make_from_tuple<Credentials>(*found);
}

Json SignInAs(Context& context, const Credentials& verified) {
  // The account may have been linked or withdrawn while its password was being checked.
  const auto found = context.db.FindAndLock<std::int64_t>(
      "SELECT blocked FROM accounts WHERE id = ? AND password_hash = ?", verified.account, verified.passwordHash);
  // Linking sets password_hash to NULL, so a password verified just before it matches no row here.
  if (!found) throw WrongIdOrPassword();
  RefuseIf(std::get<0>(*found));
  return StartOnNewDevice(context, verified.account);
}

Json CreateAccount(Context& context, const std::string& id, const std::string& passwordHash) {
  const std::int64_t account = NewKey();
  // On a conflict no row is inserted and the count is 0, which shows a taken id without a separate
  // look beforehand.
  if (!context.db.Execute("INSERT INTO accounts (id, login, password_hash) VALUES (?, ?, ?) ON CONFLICT DO NOTHING",
                          account, id, passwordHash)) {
    throw Refusal::Taken("this id is taken");
  }
  context.status = 201;
  return StartOnNewDevice(context, account);
}

// The token stays the same, so that a device which dies before it can save anything is not locked out.
Json Handle(Context& context, const calls::SignInWithToken& call) {
  const std::int64_t account = AccountOf(call.token);
  const auto found = context.db.FindAndLock<std::string, std::int64_t, std::int64_t>(
      "SELECT token_hash, token_expires, blocked FROM accounts WHERE id = ?", account);
  if (!found) throw Refusal(401, backend_error::kUndefinedUnauthorized, "no such account");
  const auto& [hash, expires, blocked] = *found;
  if (hash != Fingerprint(call.token)) throw Refusal::Unauthorized("the account has signed in elsewhere");
  RefuseIf(blocked);
  if (expires <= context.now) throw Refusal::Gone("the token has expired");
  // The expiry is not moved either: it still counts from the sign-in that made the token.
  return StartSession(context, account, call.token);
}

Json Handle(Context& context, const calls::SignInWithFederation& call) {
  const std::string identity = VerifiedIdentity(context, call.identityToken, call.type);
  // For a known identity the insert does nothing and its new key is dropped. Either way the row
  // exists for the select below, which is why value() can be taken unchecked.
  if (context.db.Execute("INSERT INTO accounts (id, identity) VALUES (?, ?) ON CONFLICT DO NOTHING", NewKey(),
                         identity)) {
    context.status = 201;
  }
  const auto [account, blocked] =
      context.db
          .FindAndLock<std::int64_t, std::int64_t>("SELECT id, blocked FROM accounts WHERE identity = ?", identity)
          .value();
  RefuseIf(blocked);
  return StartOnNewDevice(context, account);
}

Json Handle(Context& context, const calls::ChangeCustomToFederation& call) {
  const std::string identity = VerifiedIdentity(context, call.identityToken, call.type);
  if (context.db.Get<std::int64_t>("SELECT id FROM accounts WHERE identity = ?", identity)) {
    throw Refusal(200, backend_error::kDuplicatedParameter, "this player has an account already");
  }
  // Clearing login and password ends signing in by password, while the current session and token
  // stay valid. An account that has an identity matches no row, so it cannot be linked twice.
  if (!context.db.Execute(
          "UPDATE accounts SET identity = ?, login = NULL, password_hash = NULL WHERE id = ? AND identity IS NULL",
          identity, context.account)) {
    throw Refusal::Taken("this account is linked already");
  }
  return Done();
}

Json Handle(Context& context, const calls::LogOut&) {
  // Both have to go, as a token left behind could open a new session.
  context.db.Execute("UPDATE accounts SET session_hash = NULL, token_hash = NULL WHERE id = ?", context.account);
  return Done();
}

}  // namespace skewer::server
