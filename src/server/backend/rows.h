#pragma once

#include "server/backend/context.h"

// The accounts' saved rows and game logs.
namespace skewer::server {

Json Handle(Context& context, const calls::GetPrivateRows& call);
Json Handle(Context& context, const calls::GetMyPublicRows& call);
Json Handle(Context& context, const calls::GetPublicRows& call);
Json Handle(Context& context, const calls::GetPublicRowsOfGamer& call);
Json Handle(Context& context, const calls::InsertRow& call);
Json Handle(Context& context, const calls::UpdateRow& call);
Json Handle(Context& context, const calls::SaveRows& call);
Json Handle(Context& context, const calls::InsertLog& call);

// Within `mostRows` rows of the table and the limit of tables; the cells are checked already. Gives the new row's key.
std::int64_t InsertOwnRow(Context& context, const std::string& table, const std::string& cells, int mostRows);
// Throws a refusal when the account has no such row.
void UpdateOwnRow(Context& context, const std::string& table, std::int64_t key, const std::string& cells);

}  // namespace skewer::server
