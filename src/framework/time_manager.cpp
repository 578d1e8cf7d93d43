/*
 * Hands out the current time as the device's clock plus a stored difference, and converts between
 * Unix seconds and calendar fields. A sync with the server sets that difference, and later
 * readings add it to a fresh device time. The day and minute helpers start from such a reading, so
 * they follow the server as well.
 */
#include "framework/time_manager.h"

#include <time.h>

#include <cmath>

#include "base/log.h"
#include "platform/application.h"

namespace skewer {
namespace {

constexpr int kYearBase = 1900;

std::int64_t DeviceSeconds() { return static_cast<std::int64_t>(Application::UnixSeconds()); }

DateTime FromFields(const tm& fields, DateTime::Kind kind) {
  return {fields.tm_year + kYearBase,
          fields.tm_mon + 1,
          fields.tm_mday,
          fields.tm_hour,
          fields.tm_min,
          fields.tm_sec,
          kind};
}

}  // namespace

std::int64_t TimeManager::GetTimeStamp() {
  deviceTimeStamp = DeviceSeconds();
  return timeStamp = deviceTimeStamp + diffTimeStamp;
}

std::int64_t TimeManager::GetTimeStampAddDays(int amount) {
  const DateTime now = UnixTimestampToLocalDateTime(GetTimeStamp());
  // Hour, minute, second and kind keep their defaults, which makes this local midnight; a day past
  // the month's end is carried over in the conversion.
  return DateTimeToUnixTimestamp({.year = now.year, .month = now.month, .day = now.day + amount});
}

// The minutes are real ones, so a change of daylight saving neither stretches nor cancels a cool-down.
std::int64_t TimeManager::GetTimeStampAddMin(float amount) {
  constexpr double kMillisecondsPerMinute = 60'000;
  // Rounding to milliseconds comes before the cut to whole seconds: 0.7 minutes is slightly less
  // than 42 seconds as a float, and a plain cut would give 41.
  const std::int64_t stamp = GetTimeStamp() + std::llround(amount * kMillisecondsPerMinute) / 1000;
  const DateTime end = UnixTimestampToLocalDateTime(stamp);
  log::Debug("{}-{:02}-{:02} {:02}:{:02}:{:02}", end.year, end.month, end.day, end.hour, end.minute, end.second);
  return stamp;
}

DateTime TimeManager::UnixTimestampToDateTime(std::int64_t unixTime) {
  const time_t stamp = unixTime;
  tm fields{};
  gmtime_r(&stamp, &fields);
  return FromFields(fields, DateTime::Kind::Utc);
}

DateTime TimeManager::UnixTimestampToLocalDateTime(std::int64_t unixTime) {
  // The device may have moved to another time zone since the last call.
  tzset();
  const time_t stamp = unixTime;
  tm fields{};
  localtime_r(&stamp, &fields);
  return FromFields(fields, DateTime::Kind::Local);
}

std::int64_t TimeManager::DateTimeToUnixTimestamp(const DateTime& dateTime) {
  tm fields{.tm_sec = dateTime.second,
            .tm_min = dateTime.minute,
            .tm_hour = dateTime.hour,
            .tm_mday = dateTime.day,
            .tm_mon = dateTime.month - 1,
            .tm_year = dateTime.year - kYearBase,
            .tm_isdst = -1};
  // timegm reads the fields as UTC and mktime as local time, where the -1 above lets it work out
  // daylight saving itself.
  return dateTime.kind == DateTime::Kind::Utc ? timegm(&fields) : mktime(&fields);
}

void TimeManager::SetTimeStampToServerTimeStamp(std::int64_t serverStamp) {
  serverTimeStamp = timeStamp = serverStamp;
  deviceTimeStamp = DeviceSeconds();
  // With the server at 1000 and the device at 940 this is 60, so a reading at 950 gives 1010.
  diffTimeStamp = serverStamp - deviceTimeStamp;
}

void TimeManager::SetTimeStampSyncByServerDateTime(const DateTime& serverDateTime) {
  SetTimeStampToServerTimeStamp(DateTimeToUnixTimestamp(serverDateTime));
}

}  // namespace skewer
