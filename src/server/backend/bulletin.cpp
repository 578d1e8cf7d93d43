/*
 * Answers read-only calls from two tables, settings and announcements, and from the transaction's
 * own time. Notices and events share the announcements table: a row whose end is null is a notice,
 * and one with an end is an event. Both queries select the same eight columns in the order of the
 * tuple, and both results go through one function that shapes the rows.
 */
#include "server/backend/bulletin.h"

#include <limits>

namespace skewer::server {
namespace {

using std::int64_t;
using std::string;

using Announcement = std::tuple<int64_t, string, string, string, string, string, int64_t, int64_t>;

template <typename... Values>
std::vector<Announcement> QueryAnnouncements(Context& context, Sql sql, const Values&... values) {
  return context.db.Query<int64_t, string, string, string, string, string, int64_t, int64_t>(sql, values...);
}

// The server keeps no pictures, so their keys are empty.
Json Present(const std::vector<Announcement>& announcements) {
  Json::Array rows;
  for (const auto& [key, title, content, author, linkUrl, linkButton, posted, ends] : announcements) {
    BackendParam row;
    row.Add("inDate", KeyText(key)).Add("uuid", KeyText(key)).Add("title", title).Add("content", content);
    row.Add("author", author).Add("postingDate", FormatBackendDate(posted)).Add("isPublic", "true");
    row.Add("linkUrl", linkUrl).Add("linkButtonName", linkButton);
    // Zero stands for no end, so the row is shaped as a notice; with an end it gets dates and
    // picture keys of its own.
    if (ends == 0) {
      row.Add("imageKey", "");
    } else {
      row.Add("startDate", FormatBackendDate(posted)).Add("endDate", FormatBackendDate(ends));
      row.Add("contentImageKey", "").Add("popUpImageKey", "");
    }
    rows.push_back(std::move(row.Cells()));
  }
  return ObjectWith("rows", std::move(rows));
}

std::optional<string> Setting(Context& context, std::string_view name) {
  return context.db.Get<string>("SELECT value FROM settings WHERE name = ?", name);
}

}  // namespace

const char* VersionSetting(StorePlatform platform) {
  return platform == StorePlatform::Android ? "version.android" : "version.iphone";
}

Json Handle(Context& context, const calls::GetServerStatus&) {
  return ObjectWith("serverStatus", ParseKey(Setting(context, kStatusSetting).value_or("0")));
}

Json Handle(Context& context, const calls::GetLatestVersion& call) {
  const auto setting = Setting(context, VersionSetting(call.platform));
  if (!setting) {
    // Answered as a success with an empty object, not by throwing a Refusal, so no error code or
    // reason goes with the 404.
    context.status = 404;
    return Done();
  }
  // "2 1.4.0" gives type 2 and version "1.4.0". Without a blank, npos + 1 wraps to 0 and the whole
  // text is taken for both.
  const std::size_t blank = setting->find(' ');
  return Json::Object{{"version", setting->substr(blank + 1)}, {"type", ParseKey(setting->substr(0, blank))}};
}

Json Handle(Context& context, const calls::GetServerTime&) {
  return ObjectWith("utcTime", FormatBackendDate(context.now));
}

Json Handle(Context& context, const calls::GetNoticeList& call) {
  const int64_t from = call.pagingKey.empty() ? std::numeric_limits<int64_t>::max() : ParseKey(call.pagingKey);
  // One row more than the limit is read to learn whether another page follows. With a limit of 2
  // and ids 9, 7 and 4, the page holds 9 and 7, and 4 becomes the paging key; the next call starts
  // at it, because the comparison includes the key.
  auto notices = QueryAnnouncements(context,
                                    "SELECT id, title, content, author, link_url, link_button, posted, ends "
                                    "FROM announcements WHERE ends IS NULL AND id <= ? ORDER BY id DESC LIMIT ?",
                                    from, call.limit + 1);
  if (std::ssize(notices) <= call.limit) return Present(notices);
  const int64_t next = std::get<0>(notices.back());
  notices.pop_back();
  return Present(notices).Set("pagingKey", KeyText(next));
}

Json Handle(Context& context, const calls::GetEventList& call) {
  // A null end fails this comparison, which keeps notices out, and an event that ends exactly now
  // is over.
  return Present(QueryAnnouncements(context,
                                    "SELECT id, title, content, author, link_url, link_button, posted, ends "
                                    "FROM announcements WHERE ends > ? ORDER BY id DESC LIMIT ?",
                                    context.now, call.limit));
}

}  // namespace skewer::server
