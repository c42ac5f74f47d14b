// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "authoring/AnswerMarkup.h"

namespace vorpex::authoring {
namespace {

// Checks which addresses in an answer's markup count as openable links or local pictures, and how
// many problems MarkupProblems reports for a text. Links need http, https or mailto in either
// case. A local picture is a plain name, a drive path or a file address whose host is empty or
// localhost; one naming another server is refused.
TEST(AnswerMarkup, AddressesAsTheListTakesThem) {
    struct Case {
        const char* address;
        bool link;
        bool localPicture;
    } cases[] = {
        {"https://example.org/a", true, false},
        {"HTTP://example.org", true, false},
        {"mailto:someone@example.org", true, false},
        {"ftp://example.org", false, false},
        {"javascript:alert(1)", false, false},
        {"example.org", false, true},
        {"pics/a.png", false, true},
        {"C:\\pics\\a.png", false, true},
        {"\\\\server\\share\\a.png", false, false},
        {"//server/a.png", false, false},
        {"file:///home/a.png", false, true},
        {"file://localhost/home/a.png", false, true},
        {"file://server/a.png", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOpenableLink(c.address), c.link) << c.address;
        EXPECT_EQ(IsLocalPictureName(c.address), c.localPicture) << c.address;
    }
}

// Problems are counted by kind: two stray "<" give one, and two remote pictures plus one bad link
// give two. Tag and attribute names match in either case, with spaces allowed around "=".
TEST(AnswerMarkup, TellsEachKindOnce) {
    EXPECT_TRUE(MarkupProblems("<b>bold</b> <i>it</i> <br> <!-- note --> &lt;").empty());
    EXPECT_EQ(MarkupProblems("a < b < c").size(), 1u);
    EXPECT_EQ(
        MarkupProblems("<img src='http://x/a.png'><img src=http://x/b.png> <a href=x>y</a>").size(),
        2u);
    EXPECT_EQ(MarkupProblems("<IMG SRC = \"a.png\"> <A HREF=\"https://x\">x</A>").size(), 0u);
    EXPECT_EQ(MarkupProblems("<img alt=\"no source\">").size(), 1u);
}

}  // namespace
}  // namespace vorpex::authoring
