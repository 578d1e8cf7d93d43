#pragma once

#include "server/backend/context.h"

// Who is calling. An account has one session, which signs its calls, and one token, which opens a new session without
// a password. Both are "<account key>.<random secret>", and only their hashes are stored.
namespace skewer::server {

// Sets `context.account`, or refuses. With `lock`, the account's other writes and sign-ins wait for this call.
void Authenticate(Context& context, const std::string& session, bool lock);

struct Credentials {
  std::int64_t account = 0;
  std::string passwordHash;
};
// These three are the database's share of signing up and in; the hashing happens between them, on other threads.
Credentials FindCredentials(Database& db, const std::string& id);
Json SignInAs(Context& context, const Credentials& verified);
Json CreateAccount(Context& context, const std::string& id, const std::string& passwordHash);
Refusal WrongIdOrPassword();

Json Handle(Context& context, const calls::SignInWithToken& call);
Json Handle(Context& context, const calls::SignInWithFederation& call);
Json Handle(Context& context, const calls::ChangeCustomToFederation& call);
Json Handle(Context& context, const calls::LogOut& call);

}  // namespace skewer::server
