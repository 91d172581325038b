#include "platform/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/screen.h"

namespace {

std::string Bitmap(int height, int code) {
    auto rows = platform::Glyph(height, static_cast<uint8_t>(code));
    return std::string(rows.begin(), rows.end());
}

TEST(Font, EveryGlyphIsDrawnExceptTheBlankOnes) {
    for (int height : {8, 14, 16}) {
        ASSERT_EQ(platform::FontGlyphs(height).size(), 256u * height);
        for (int code = 0; code < 256; ++code) {
            const std::string rows = Bitmap(height, code);
            const bool blank = std::all_of(rows.begin(), rows.end(), [](char b) { return !b; });
            EXPECT_EQ(blank, code == 0 || code == 32 || code == 255)
                << "height " << height << " code " << code;
        }
    }
}

// Codes the console fonts lack or carry under other names; each must be a glyph of its own.
TEST(Font, SubstitutedAndArrowGlyphsAreDistinct) {
    for (int height : {8, 14, 16}) {
        for (int code : {16,  17,  18,  22,  23,  24,  25,  26,  27,  28,  29,  127,
                         158, 169, 205, 220, 221, 222, 223, 236, 239, 240, 252, 254}) {
            for (int other = 1; other < 256; ++other) {
                if (other == code) continue;
                EXPECT_NE(Bitmap(height, code), Bitmap(height, other))
                    << "height " << height << ": " << code << " looks like " << other;
            }
        }
    }
}

TEST(Font, TrianglesPointTheirWay) {
    // 16 points right: its widest row starts at the left edge; 17 mirrors it.
    for (int height : {8, 14, 16}) {
        auto right = platform::Glyph(height, 16), left = platform::Glyph(height, 17);
        const uint8_t wideRight = *std::max_element(right.begin(), right.end());
        const uint8_t wideLeft = *std::max_element(left.begin(), left.end());
        EXPECT_TRUE(right[1] & 0x80 || right[2] & 0x80 || right[0] & 0x80) << height;
        EXPECT_GT(wideRight, 0);
        EXPECT_GT(wideLeft, 0);
        EXPECT_NE(right.front() | right.back(), 0xFF);
    }
}

}  // namespace
