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
Json Handle(Context& context, const calls::InsertLog& call);

}  // namespace skewer::server
