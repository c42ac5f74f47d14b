// SPDX-License-Identifier: GPL-3.0-or-later
// The value of "/time=MINUTES".
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/TimeLimitArgument.h"

namespace vorpex::app {
namespace {

// Checks the parser that turns the text after "/time=" into minutes, with no value for refused
// text, and the message that reports such text to the user.
TEST(TimeLimitArgumentTest, WholeMinutesFromOneTo999Only) {
    struct Case {
        const char* value = nullptr;
        std::optional<std::int32_t> minutes;
    };
    // Leading zeros are allowed, so "007" is 7, but "000" is still zero and out of range. Signs,
    // spaces, fractions and exponents are refused wherever they stand. The twenty-digit value
    // exceeds 64 bits and must be refused, not wrapped into range.
    const Case cases[] = {
        {"1", 1},
        {"20", 20},
        {"999", 999},
        {"007", 7},
        {"0", std::nullopt},
        {"000", std::nullopt},
        {"1000", std::nullopt},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5.0", std::nullopt},
        {"1e2", std::nullopt},
        {"0x10", std::nullopt},
        {"пять", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseTimeLimitMinutes(c.value), c.minutes) << '"' << c.value << '"';
    }
}

TEST(TimeLimitArgumentTest, TheMessageNamesTheValueAndWhatIsWanted) {
    EXPECT_EQ(BadTimeLimitMessage("abc"),
              "Неверное ограничение времени «/time=abc»: нужно целое число минут от 1 до 999, "
              "например /time=20");
}

}  // namespace
}  // namespace vorpex::app
