#pragma once

#include "server/backend/context.h"

// What the server tells everyone: its status, the latest version, the time, notices and events.
namespace skewer::server {

// Names in the settings table. A version is stored as "<type> <version>".
inline constexpr char kStatusSetting[] = "status";
const char* VersionSetting(StorePlatform platform);

Json Handle(Context& context, const calls::GetServerStatus& call);
Json Handle(Context& context, const calls::GetLatestVersion& call);
Json Handle(Context& context, const calls::GetServerTime& call);
Json Handle(Context& context, const calls::GetNoticeList& call);
Json Handle(Context& context, const calls::GetEventList& call);

}  // namespace skewer::server
