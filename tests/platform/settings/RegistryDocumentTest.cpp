// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "platform/settings/RegistryDocument.h"
#include "tests/platform/settings/RegistryValuePrinter.h"

namespace vorpex::platform {
namespace {

// Fills one key with 3, 16, 17 or 40 values and checks that names match without regard to case,
// that a replaced value keeps its place and that a new one goes last. This helper makes the string
// values, with the closing NUL that stored text carries: 42 becomes '4', '2', 0. Negative numbers
// mark the replacements, so a stale value cannot pass for a new one.
RegistryValue Number(int n) {
    const std::string text = std::to_string(n);
    RegistryValue value{kRegSz, {text.begin(), text.end()}};
    value.data.push_back(0);
    return value;
}

TEST(RegistryDocument, KeysOfManyValuesMatchAndKeepOrderAsSmallOnesDo) {
    // Small keys are searched, large ones indexed: both must behave alike.
    for (const int count : {3, 16, 17, 40}) {
        SCOPED_TRACE(count);
        RegistryDocument document;
        RegistryKey& key = document.AddKey("HKEY_CURRENT_USER\\Many\\");
        for (int i = 0; i < count; ++i) key.SetValue("Value" + std::to_string(i), Number(i));
        const int last = count - 1;
        key.SetValue("VALUE" + std::to_string(last), Number(-1));  // replaced where it stands
        key.SetValue("value0", Number(-2));
        key.SetValue("Added", Number(100));

        // The path differs from the added one in case, in a doubled backslash and in the missing
        // trailing one, yet must reach the same key object.
        const RegistryKey* found = document.FindKey("hkey_current_user\\\\many");
        ASSERT_EQ(found, &key);
        // Two of the three later calls replace and one adds: a count of 3 gives 4 values.
        ASSERT_EQ(found->Values().size(), static_cast<std::size_t>(count) + 1);
        EXPECT_EQ(found->Values().front().name, "Value0");
        EXPECT_EQ(found->Values()[static_cast<std::size_t>(last)].name,
                  "Value" + std::to_string(last));
        EXPECT_EQ(found->Values().back().name, "Added");
        for (int i = 1; i < last; ++i) {
            ASSERT_NE(found->FindValue("vALUE" + std::to_string(i)), nullptr) << i;
            EXPECT_EQ(*found->FindValue("vALUE" + std::to_string(i)), Number(i));
        }
        EXPECT_EQ(*found->FindValue("value" + std::to_string(last)), Number(-1));
        EXPECT_EQ(*found->FindValue("VALUE0"), Number(-2));
        EXPECT_EQ(found->FindValue("Value" + std::to_string(count)), nullptr);
        EXPECT_EQ(&document.AddKey("HKEY_CURRENT_USER\\MANY"), &key);
        EXPECT_EQ(document.Keys().size(), 1u);
    }
}

}  // namespace
}  // namespace vorpex::platform
