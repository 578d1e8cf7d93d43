#pragma once

#include "server/backend/context.h"

// What an account says about itself.
namespace skewer::server {

// By the nickname itself, or else by one that looks the same.
std::optional<std::int64_t> FindAccountByNickname(Database& db, const std::string& nickname);
// Gives the nicknames of a database from before the keys their keys.
void KeyNicknames(Database& db);

Json Handle(Context& context, const calls::GetUserInfo& call);
Json Handle(Context& context, const calls::UpdateCustomEmail& call);
Json Handle(Context& context, const calls::SignOut& call);
Json Handle(Context& context, const calls::UpdateNickname& call);
Json Handle(Context& context, const calls::CreateNickname& call);
Json Handle(Context& context, const calls::CheckNicknameDuplication& call);
Json Handle(Context& context, const calls::GetGamerIndateByNickname& call);
Json Handle(Context& context, const calls::GetMyCountryCode& call);
Json Handle(Context& context, const calls::UpdateCountryCode& call);

}  // namespace skewer::server
