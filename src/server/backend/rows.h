#pragma once

#include <optional>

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

// Within `mostRows` rows of the table and the limit of tables; the cells are checked already. Gives the new row's key;
// the row has version 1.
// `writer` and `save` name the device and the save that make it, where there are any.
std::int64_t InsertOwnRow(Context& context, const std::string& table, const std::string& cells, int mostRows,
                          const std::string& writer = {}, const std::string& save = {});
// Writes the row if it is still at version `base`, or was last written by `writer`, and gives its new version; none,
// with nothing written, when it is stale. Throws a refusal when the account has no such row.
std::optional<std::int64_t> UpdateOwnRow(Context& context, const std::string& table, std::int64_t key,
                                         const std::string& cells, std::int64_t base, const std::string& writer,
                                         const std::string& save);

}  // namespace skewer::server
