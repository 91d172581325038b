#include <gtest/gtest.h>

#include "shared/record/items.h"

namespace {

TEST(NumberText, SignPositionAndDigitsWithoutTrailingBlank) {
    EXPECT_EQ(record::NumberText(4), " 4");
    EXPECT_EQ(record::NumberText(425), " 425");
    EXPECT_EQ(record::NumberText(0), " 0");
    EXPECT_EQ(record::NumberText(-12), "-12");
    EXPECT_EQ(record::NumberText(-32768), "-32768");
    EXPECT_EQ(record::NumberText(1.83f), " 1.83");
    EXPECT_EQ(record::NumberText(.5f), " .5");
    EXPECT_EQ(record::NumberText(-.5f), "-.5");
    EXPECT_EQ(record::NumberText(72.0f), " 72");
}

}  // namespace
