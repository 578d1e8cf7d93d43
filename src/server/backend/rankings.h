#pragma once

#include "server/backend/context.h"

// The ranking boards.
namespace skewer::server {

struct Standing {
  std::int64_t account = 0;
  std::string nickname;
  std::int64_t score = 0;
};
// Best first. It walks past the `offset` entries before, which suits the operator's few first ranks.
std::vector<Standing> ReadBoard(Database& db, std::int64_t board, std::int64_t offset, std::int64_t limit);
void RemoveFromBoards(Database& db, std::int64_t account);

Json Handle(Context& context, const calls::GetRTRankList& call);
Json Handle(Context& context, const calls::UpdateRTRankTable& call);
Json Handle(Context& context, const calls::GetRankList& call);
Json Handle(Context& context, const calls::GetRankByScore& call);
// The real-time reads and the classic ones alike.
Json Handle(Context& context, const calls::RankPage& call);
Json Handle(Context& context, const calls::RankAroundCaller& call);

}  // namespace skewer::server
