// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/records/LocalTime.h"

namespace vorpex::platform {
namespace {

using namespace std::chrono;

// Moscow has kept +03:00 all year since 2014; New York moves with the season.
void SetZone(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", zone);
    _tzset();
#else
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ value.
    tzset();
#endif
}

// Formats one fixed UTC moment under several zones. In a TZ string the sign counts westward, so
// MSK-3 is three hours ahead of UTC: 06:15 becomes 09:15 with +03:00. IST-5:30 covers an offset
// that is not whole hours.
TEST(LocalTime, LocalTimeCarriesItsOffset) {
    const sys_time<milliseconds> moment = sys_days(2027y / January / 4) + 6h + 15min + 2s + 250ms;
    const struct {
        const char* zone;
        const char* text;
    } cases[] = {
        {"UTC0", "2027-01-04T06:15:02.250+00:00"},
        {"MSK-3", "2027-01-04T09:15:02.250+03:00"},
        {"EST5", "2027-01-04T01:15:02.250-05:00"},
        {"IST-5:30", "2027-01-04T11:45:02.250+05:30"},
    };
    for (const auto& c : cases) {
        SetZone(c.zone);
        EXPECT_EQ(LocalTimestamp(moment), c.text) << c.zone;
    }
    // The last millisecond of a year shows that the fraction is not rounded up into the next
    // second.
    SetZone("UTC0");
    EXPECT_EQ(LocalTimestamp(sys_days(1999y / December / 31) + 23h + 59min + 59s + 999ms),
              "1999-12-31T23:59:59.999+00:00");
}

}  // namespace
}  // namespace vorpex::platform
