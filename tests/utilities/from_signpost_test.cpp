// The utilities reached as a player reaches them: the clubhouse from its title, through the
// course list and set-up to the Signpost's Utilities menu, and back there when they return.
#include <gtest/gtest.h>

#include <string>

#include "clubhouse/core/hmg75.h"
#include "tests/support/utilities_fixture.h"

namespace {

using utilities_test::Home;

// Title, the first course, the set-up left with F10, then the Utilities menu.
const std::string kToUtilities = "wait:65 Enter wait:2 F10 wait:2 u wait:2 ";

TEST(FromSignpost, EachUtilityReturnsToTheUtilitiesMenu) {
    for (const char* keys : {"a wait:2 PgDn Esc wait:2", "7 wait:2 Esc wait:2",
                             "8 wait:2 PgDn Esc wait:2", "x wait:2 Esc wait:2",
                             "x wait:2 1 wait:2 Esc wait:2 Esc wait:2", "d wait:2 Esc wait:2"}) {
        SCOPED_TRACE(keys);
        Home h(kToUtilities + keys);
        ASSERT_TRUE(h.Run(clubhouse::Hmg75).scriptEnded);
        EXPECT_EQ(h.Text(4, 35, 13), "- UTILITIES -");
    }
}

TEST(FromSignpost, DeletingEverythingEndsTheClubhouse) {
    Home h(kToUtilities + "d wait:2 5 wait:2 y y wait:2");
    h.Put("C:\\keep.txt", "beside the game");
    const auto out = h.Run(clubhouse::Hmg75);
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(out.next, "");
    EXPECT_EQ(h.Tree("drive_c"), std::vector<std::string>{"keep.txt"});
}

}  // namespace
