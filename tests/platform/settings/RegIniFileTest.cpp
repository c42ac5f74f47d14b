// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/settings/PlatformError.h"
#include "platform/settings/RegIniFile.h"
#include "tests/platform/settings/RegistryValuePrinter.h"
#include "tests/support/RecordingRegistryStore.h"
#include "tests/support/ThrownMessage.h"

namespace vorpex::platform {
namespace {

using vorpex::testing::RecordingRegistryStore;
using vorpex::testing::ThrownMessage;

// Runs RegIniFile against a recording store held in plain containers, so that returned values,
// error texts and the order of store calls can all be checked. The root path given to the
// constructor ends in a backslash; each access joins it with a section name to reach the full key
// path below. The constructor already creates the root key, so a failure it has to meet must be
// set on the store beforehand. Failures arrive as PlatformError, whose text is compared, with an
// empty text standing for no exception.
constexpr char kSection[] = "Software\\Quarnel\\vorpex";

TEST(RegIniFile, ReadsIntegersByTheReadingRules) {
    struct Case {
        const char* what;
        std::optional<RegistryValue> stored;
        std::int32_t expected;  // with a fallback of -7
        std::string error;
    };
    using Bytes = std::vector<std::uint8_t>;
    // Missing data counts before the type does: an empty dword gives the fallback -7, while the
    // same type with four bytes throws. Strings end at their first NUL or at the end of the data,
    // so '1', 0, '2', 0 reads as 1. Rows that expect an error hold 0 as a placeholder that is not
    // compared.
    const Case cases[] = {
        {"missing", std::nullopt, -7, ""},
        {"string", RegistryValue{kRegSz, Bytes{'4', '2', 0}}, 42, ""},
        {"string without its NUL", RegistryValue{kRegSz, Bytes{'4', '2'}}, 42, ""},
        {"text ends at the first NUL", RegistryValue{kRegSz, Bytes{'1', 0, '2', 0}}, 1, ""},
        {"NUL first", RegistryValue{kRegSz, Bytes{0, '2', 0}}, -7, ""},
        {"string, no data", RegistryValue{kRegSz, Bytes{}}, -7, ""},
        {"not an integer", RegistryValue{kRegSz, Bytes{'a', 0}}, -7, ""},
        {"expandable string", RegistryValue{kRegExpandSz, Bytes{'$', 'f', 0}}, 15, ""},
        {"expandable, not expanded", RegistryValue{kRegExpandSz, Bytes{'%', 'X', '%', 0}}, -7, ""},
        {"dword", RegistryValue{kRegDword, Bytes{1, 0, 0, 0}}, 0, "Invalid data type for 'Width'"},
        {"dword, no data", RegistryValue{kRegDword, Bytes{}}, -7, ""},
        {"binary", RegistryValue{kRegBinary, Bytes{'1', 0}}, 0, "Invalid data type for 'Width'"},
        {"multi-string", RegistryValue{kRegMultiSz, Bytes{'1', 0, 0}}, 0,
         "Invalid data type for 'Width'"},
        {"none with data", RegistryValue{kRegNone, Bytes{0}}, 0, "Invalid data type for 'Width'"},
        {"none, no data", RegistryValue{kRegNone, Bytes{}}, -7, ""},
    };
    for (const auto& c : cases) {
        RecordingRegistryStore store;
        // A row without a stored value leaves the map empty, which is how "missing" differs from a
        // string with no data.
        if (c.stored) store.values[{kSection, "Width"}] = *c.stored;
        RegIniFile settings(store, "Software\\Quarnel\\");
        std::int32_t result = 0;
        const std::string error = ThrownMessage<PlatformError>(
            [&] { result = settings.ReadInteger("vorpex", "Width", -7); });
        EXPECT_EQ(error, c.error) << c.what;
        if (c.error.empty()) {
            EXPECT_EQ(result, c.expected) << c.what;
        }
    }
}

TEST(RegIniFile, WritesCreateTheSectionKeyThenSetTheString) {
    RecordingRegistryStore store;
    RegIniFile settings(store, "Software\\Quarnel\\");
    settings.WriteString("vorpex", "Width", "552");
    // The whole list is compared, so the root creation made by the constructor counts as the first
    // entry.
    EXPECT_EQ(store.calls, (std::vector<std::string>{"create Software\\Quarnel",
                                                     "create Software\\Quarnel\\vorpex",
                                                     "write Software\\Quarnel\\vorpex Width=552"}));
    EXPECT_EQ(settings.ReadInteger("vorpex", "Width", 0), 552);
}

TEST(RegIniFile, WriteFailuresNameTheSectionOrTheValue) {
    RecordingRegistryStore store;
    RegIniFile settings(store, "Software\\Quarnel\\");
    // Failing values are listed by bare name but failing keys by full path, whereas the error for
    // a key names just the section, "vorpex".
    store.failingValues.insert("Height");
    EXPECT_EQ(ThrownMessage<PlatformError>([&] { settings.WriteString("vorpex", "Height", "1"); }),
              "Failed to set data for 'Height'");
    store.failingKeys.insert(kSection);
    EXPECT_EQ(ThrownMessage<PlatformError>([&] { settings.WriteString("vorpex", "Width", "1"); }),
              "Failed to create key vorpex");
    EXPECT_EQ(store.calls.back(), "create Software\\Quarnel\\vorpex");  // no write attempted
}

TEST(RegIniFile, KeyThatCannotBeCreatedLeavesSectionsUnderTheRoot) {
    RecordingRegistryStore store;
    // This must come before the constructor, which tries to create the root key and on failure
    // keeps an empty path.
    store.failingKeys.insert("Software\\Quarnel");
    // With an empty root path the section is looked up as plain "vorpex", so the value is placed
    // there, without the usual prefix.
    store.values[{"vorpex", "Width"}] = {kRegSz, {'9', 0}};
    RegIniFile settings(store, "Software\\Quarnel\\");
    EXPECT_EQ(settings.KeyPath(), "");
    EXPECT_EQ(settings.ReadInteger("vorpex", "Width", 0), 9);
    settings.WriteString("vorpex", "winmax", "0");
    EXPECT_EQ(store.calls.back(), "write vorpex winmax=0");
}

}  // namespace
}  // namespace vorpex::platform
