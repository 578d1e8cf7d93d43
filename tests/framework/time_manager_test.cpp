/*
 * Checks that TimeManager turns local times into Unix seconds, and finds midnights and the ends of
 * cool-downs even when the clocks change. SetLocalTime gives a test its fixed present through the
 * server sync. The zone is set for the whole process, so the fixture puts the former one back.
 */
#include "framework/time_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/application.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

constexpr std::int64_t kHour = 3600;

// In New York, where 8 March 2026 has 23 hours and 1 November has 25.
class Calendar : public EngineTest {
 protected:
  Calendar() {
    if (const char* zone = std::getenv("TZ")) m_zone = zone;
    // Spells the rule out: five hours behind UTC, with summer time from the second Sunday of March
    // to the first Sunday of November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  }
  ~Calendar() override { m_zone ? setenv("TZ", m_zone->c_str(), 1) : unsetenv("TZ"); }

  std::int64_t SetLocalTime(const DateTime& now) {
    clock.SetTimeStampSyncByServerDateTime(now);
    return clock.GetTimeStamp();
  }

  TimeManager clock;

 private:
  std::optional<std::string> m_zone;
};

TEST_F(Calendar, StampsAreTheDevicesUntilAServerSaysOtherwise) {
  EXPECT_EQ(clock.GetTimeStamp(), static_cast<std::int64_t>(Application::UnixSeconds()));
  // 19:00 in winter is five hours behind UTC, hence midnight of the 16th below.
  EXPECT_EQ(SetLocalTime({2026, 1, 15, 19}), 1'768'521'600);
  EXPECT_EQ(clock.GetDateTime(), (DateTime{2026, 1, 16, 0, 0, 0, DateTime::Kind::Utc}));
  EXPECT_EQ(TimeManager::DateTimeToUnixTimestamp(clock.GetDateTime()), 1'768'521'600);
}

TEST_F(Calendar, ADayEndsAtLocalMidnight) {
  // On 8 March an hour is skipped, so noon comes 11 hours after midnight; on 1 November one is
  // repeated, and it comes after 13. Adding a fixed 24 hours would miss the next midnight on both
  // days.
  const struct {
    DateTime now;
    std::int64_t sinceMidnight, untilMidnight;
  } cases[] = {
      {{2026, 12, 31, 23, 59, 59}, 24 * kHour - 1, 1},
      {{2026, 6, 1}, 0, 24 * kHour},
      {{2026, 3, 8}, 0, 23 * kHour},
      {{2026, 3, 8, 12}, 11 * kHour, 12 * kHour},
      {{2026, 11, 1}, 0, 25 * kHour},
      {{2026, 11, 1, 12}, 13 * kHour, 12 * kHour},
  };
  for (const auto& [now, sinceMidnight, untilMidnight] : cases) {
    const std::int64_t stamp = SetLocalTime(now);
    EXPECT_EQ(stamp - clock.GetTimeStampAddDays(0), sinceMidnight) << stamp;
    EXPECT_EQ(clock.GetTimeStampAddDays(1) - stamp, untilMidnight) << stamp;
  }
}

TEST_F(Calendar, ACoolDownLastsItsMinutesAcrossAChangeOfTheClocks) {
  // Two hours from 1:30 on 8 March the clock shows 4:30, yet only 7200 seconds have passed.
  for (const DateTime now : {DateTime{2026, 3, 8, 1, 30}, DateTime{2026, 11, 1, 0, 45}}) {
    const std::int64_t stamp = SetLocalTime(now);
    EXPECT_EQ(clock.GetTimeStampAddMin(0.5f), stamp + 30);
    EXPECT_EQ(clock.GetTimeStampAddMin(120), stamp + 2 * kHour);
  }
}

}  // namespace
}  // namespace skewer
