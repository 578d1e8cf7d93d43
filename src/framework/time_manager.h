#pragma once

#include <cstdint>

#include "platform/scene.h"

namespace skewer {

// A moment on the calendar. Fields beyond their range carry over, so day 32 of January is the first of February.
struct DateTime {
  enum class Kind { Local, Utc };

  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  Kind kind = Kind::Local;

  bool operator==(const DateTime&) const = default;
};

// The clock for everything measured in calendar time. Stamps are whole Unix seconds, and a day ends at local midnight.
class TimeManager final : public Component {
 public:
  std::int64_t GetTimeStamp();
  // In UTC.
  DateTime GetDateTime() { return UnixTimestampToDateTime(GetTimeStamp()); }
  // Local midnight, that many days after the start of today: 1 gives the next daily reset.
  std::int64_t GetTimeStampAddDays(int amount);
  std::int64_t GetTimeStampAddMin(float amount);

  static DateTime UnixTimestampToDateTime(std::int64_t unixTime);
  static DateTime UnixTimestampToLocalDateTime(std::int64_t unixTime);
  static std::int64_t DateTimeToUnixTimestamp(const DateTime& dateTime);

  // Makes the stamps follow a server's clock from now on. Without it they are the device's.
  void SetTimeStampToServerTimeStamp(std::int64_t serverStamp);
  void SetTimeStampSyncByServerDateTime(const DateTime& serverDateTime);

  std::int64_t serverTimeStamp = 0;
  std::int64_t deviceTimeStamp = 0;  // At the last reading.
  std::int64_t timeStamp = 0;        // The last one handed out.
  std::int64_t diffTimeStamp = 0;    // From the device's clock to the server's.
};

}  // namespace skewer
