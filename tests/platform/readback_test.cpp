#include "platform/readback.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"

namespace {

TEST(Readback, TheProgramsSymbolsReadBackInEveryMode) {
    const std::string symbols = "\x18\x19\x1A\x1B\x10\xCD\xFE";
    for (int mode : {7, 8, 9, 0}) {
        platform::Screen s;
        s.SelectMode(mode);
        s.Locate(5, 2);
        s.Print(symbols + "Hello, World! 0189");
        EXPECT_EQ(platform::ReadText(s, 5, 2, static_cast<int>(symbols.size()) + 18),
                  symbols + "Hello, World! 0189")
            << "mode " << mode;
    }
}

TEST(Readback, AllPrintableCharactersInColoursOnABar) {
    platform::Screen s;
    std::string all;
    for (int c = 33; c < 255; ++c) all += static_cast<char>(c);  // 255 is blank: reads as 32
    // Dark text on a bright bar, as the label boxes draw it.
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        s.DrawGlyph(1 + i / 80, 1 + i % 80, static_cast<uint8_t>(all[i]), 1, 14);
    }
    std::string read;
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        read += platform::ReadText(s, 1 + i / 80, 1 + i % 80, 1, 14);
    EXPECT_EQ(read, all);
    // Without a hint the bar is still taken as the background for letters.
    EXPECT_EQ(platform::ReadText(s, 1, 33, 10), all.substr(32, 10));
    platform::CellColours colours = platform::ReadCellColours(s, 1, 33);
    EXPECT_EQ(colours.background, 14);
    EXPECT_EQ(colours.foreground, 1);
}

TEST(Readback, BlankAndUnreadableCells) {
    platform::Screen s;
    s.FillBox(0, 0, 7, 13, 4);
    EXPECT_EQ(platform::ReadText(s, 1, 1, 2), "  ");
    EXPECT_EQ(platform::ReadCellColours(s, 1, 1).foreground, -1);
    s.Line(8, 0, 15, 13, 2);
    s.PSet(9, 7, 2);
    EXPECT_EQ(platform::ReadText(s, 1, 2, 1), std::string(1, platform::kUnreadableCell));
}

// A line across the cells' top or bottom pixel row, in the text's colour (the plain title's
// rules above and below its edition line), leaves the letters readable.
TEST(Readback, TextUnderOrOverALineReadsThrough) {
    platform::Screen s;
    s.SelectMode(9);
    s.SetTextColour(10);
    s.Locate(14, 33);
    s.Print("GALLANT EDITION");
    const int top = 13 * 14, bottom = 14 * 14 - 1;
    s.Line(256, bottom, 367, bottom, 10);
    EXPECT_EQ(platform::ReadText(s, 14, 33, 15), "GALLANT EDITION");
    s.Line(256, top, 367, top, 10);
    EXPECT_EQ(platform::ReadText(s, 14, 33, 15), "GALLANT EDITION");
    // A line through the middle of a letter still makes it unreadable.
    s.Line(256, top + 6, 263, top + 6, 10);
    EXPECT_EQ(platform::ReadText(s, 14, 33, 1), std::string(1, platform::kUnreadableCell));
}

}  // namespace
