#include "platform/screen.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/conditions.h"
#include "platform/readback.h"

namespace {

using platform::Screen;

int CountColour(const Screen& s, int colour) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) n += s.Point(x, y) == colour;
    return n;
}

TEST(ScreenModes, GeometryOfEachMode) {
    struct Case {
        int mode, width, height, columns, cell;
    };
    for (Case c : {Case{7, 320, 200, 40, 8}, Case{8, 640, 200, 80, 8}, Case{9, 640, 350, 80, 14},
                   Case{0, 640, 400, 80, 16}}) {
        Screen s;
        s.PSet(3, 3, 5);
        s.Locate(4, 7);
        s.SelectMode(c.mode);
        EXPECT_EQ(s.width(), c.width) << c.mode;
        EXPECT_EQ(s.height(), c.height) << c.mode;
        EXPECT_EQ(s.columns(), c.columns) << c.mode;
        EXPECT_EQ(s.cellHeight(), c.cell) << c.mode;
        EXPECT_EQ(s.Point(3, 3), 0) << c.mode;
        EXPECT_EQ(s.cursorRow(), 1);
        EXPECT_EQ(s.cursorColumn(), 1);
    }
    Screen s;
    EXPECT_THROW(s.SelectMode(12), platform::DosError);
}

TEST(ScreenPalette, EgaColoursInMode9AndStandardColoursElsewhere) {
    Screen s;
    s.SelectMode(9);
    EXPECT_EQ(s.Rgb(6), 0xAA5500u);  // default entry 20
    EXPECT_EQ(s.Rgb(8), 0x555555u);  // 56
    EXPECT_EQ(s.Rgb(15), 0xFFFFFFu);
    const platform::Palette normal = {0, 1, 2, 3, 4, 32, 20, 7, 56, 24, 16, 59, 60, 48, 62, 63};
    s.ApplyPalette(normal);
    EXPECT_EQ(s.Rgb(5), 0x550000u);   // 32: red at one third
    EXPECT_EQ(s.Rgb(9), 0x005555u);   // 24: green and blue at one third
    EXPECT_EQ(s.Rgb(13), 0x555500u);  // 48
    s.SelectMode(9);
    EXPECT_EQ(s.palette()[6], 20);

    s.SelectMode(7);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(s.Rgb(i), platform::StandardColourRgb(i)) << i;
    EXPECT_EQ(s.Rgb(6), 0xAA5500u);
    s.SetPaletteEntry(1, 15);
    EXPECT_EQ(s.Rgb(1), 0xFFFFFFu);
    EXPECT_THROW(s.SetPaletteEntry(16, 1), platform::DosError);
    EXPECT_THROW(s.SetPaletteEntry(1, 64), platform::DosError);
}

TEST(ScreenPalette, EgaColourComponents) {
    EXPECT_EQ(platform::EgaColourRgb(0), 0x000000u);
    EXPECT_EQ(platform::EgaColourRgb(1), 0x0000AAu);
    EXPECT_EQ(platform::EgaColourRgb(2), 0x00AA00u);
    EXPECT_EQ(platform::EgaColourRgb(4), 0xAA0000u);
    EXPECT_EQ(platform::EgaColourRgb(8), 0x000055u);
    EXPECT_EQ(platform::EgaColourRgb(63), 0xFFFFFFu);
}

TEST(ScreenText, PrintDrawsGlyphOnColourZeroAndAdvances) {
    Screen s;
    s.SetTextColour(14);
    s.FillBox(0, 0, 639, 349, 3);
    s.Locate(2, 3);
    s.Print("Ab");
    EXPECT_EQ(s.cursorRow(), 2);
    EXPECT_EQ(s.cursorColumn(), 5);
    EXPECT_EQ(platform::ReadText(s, 2, 3, 2), "Ab");
    // The cell's other pixels are colour 0, not what was there.
    platform::CellColours colours = platform::ReadCellColours(s, 2, 3);
    EXPECT_EQ(colours.background, 0);
    EXPECT_EQ(colours.foreground, 14);
    EXPECT_EQ(s.Point(8 * 5, 14), 3);  // the next cell is untouched
    s.Print("c", true);
    EXPECT_EQ(s.cursorRow(), 3);
    EXPECT_EQ(s.cursorColumn(), 1);
}

TEST(ScreenText, WrapsAtTheLastColumnAndScrollsPastRow25) {
    Screen s;
    s.SelectMode(7);
    s.Locate(1, 39);
    s.Print("xyz");
    EXPECT_EQ(platform::ReadText(s, 1, 39, 2), "xy");
    EXPECT_EQ(platform::ReadText(s, 2, 1, 1), "z");
    EXPECT_EQ(s.cursorRow(), 2);
    EXPECT_EQ(s.cursorColumn(), 2);

    s.Locate(1, 1);
    s.Print("top");
    s.Locate(25, 1);
    s.Print("bottom", true);  // ends the last line: everything moves up one row
    EXPECT_EQ(platform::ReadText(s, 24, 1, 6), "bottom");
    EXPECT_EQ(platform::ReadText(s, 1, 1, 1), "z");
    EXPECT_EQ(platform::ReadRow(s, 25), std::string(40, ' '));
    EXPECT_EQ(s.cursorRow(), 25);
}

TEST(ScreenText, LastCellOfTheScreenDoesNotScrollUntilMoreFollows) {
    Screen s;
    s.Locate(1, 1);
    s.Print("keep");
    s.Locate(25, 79);
    s.Print("ab");
    EXPECT_EQ(platform::ReadText(s, 1, 1, 4), "keep");
    EXPECT_EQ(platform::ReadText(s, 25, 79, 2), "ab");
    s.Print("c");
    EXPECT_EQ(platform::ReadText(s, 24, 79, 2), "ab");
    EXPECT_EQ(platform::ReadText(s, 25, 1, 1), "c");
}

TEST(ScreenText, LocateOffTheGridIsIllegalFunctionCall) {
    Screen s;
    for (auto [row, column] : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
        try {
            s.Locate(row, column);
            ADD_FAILURE() << row << "," << column;
        } catch (const platform::DosError& e) {
            EXPECT_EQ(e.code, platform::kIllegalFunctionCall);
        }
    }
    s.SelectMode(7);
    EXPECT_THROW(s.Locate(1, 41), platform::DosError);
    EXPECT_NO_THROW(s.Locate(25, 40));
}

TEST(ScreenText, TextModeCellsHaveABackground) {
    Screen s;
    s.SelectMode(platform::kTextMode);
    s.SetTextColour(15, 1);
    s.Locate(3, 10);
    s.Print("Hi");
    platform::CellColours colours = platform::ReadCellColours(s, 3, 10);
    EXPECT_EQ(colours.background, 1);
    EXPECT_EQ(colours.foreground, 15);
    EXPECT_EQ(platform::ReadText(s, 3, 10, 2), "Hi");
}

TEST(ScreenGraphics, LineAndBoxIncludeBothEnds) {
    Screen s;
    s.Line(16, 12, 10, 10, 4);  // slope 1/3: y rounds to 10 10 11 11 11 12 12
    for (auto [x, y] :
         {std::pair{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 11}, {15, 12}, {16, 12}})
        EXPECT_EQ(s.Point(x, y), 4) << x << "," << y;
    EXPECT_EQ(CountColour(s, 4), 7);
    s.Box(20, 20, 23, 22, 2);
    EXPECT_EQ(CountColour(s, 2), 10);
    EXPECT_EQ(s.Point(21, 21), 0);
    s.FillBox(23, 22, 20, 20, 6);
    EXPECT_EQ(CountColour(s, 6), 12);
}

TEST(ScreenGraphics, PaintFillsEverythingUpToTheBorderColourOnly) {
    Screen s;
    s.Box(10, 10, 30, 20, 8);
    s.Line(15, 12, 25, 12, 5);  // another colour inside: painted over
    s.PSet(50, 50, 5);
    s.Paint(20, 15, 1, 8);
    EXPECT_EQ(CountColour(s, 1), 19 * 9);
    EXPECT_EQ(CountColour(s, 8), 21 * 2 + 9 * 2);
    EXPECT_EQ(s.Point(50, 50), 5);
    EXPECT_EQ(s.Point(9, 15), 0);

    // Repainting the same region with another colour reaches all of it again (help panel).
    s.Paint(20, 15, 0, 8);
    s.Paint(20, 15, 3, 8);
    EXPECT_EQ(CountColour(s, 3), 19 * 9);

    // A gap in the border lets the fill out onto the whole screen.
    s.PSet(30, 15, 0);
    s.Paint(20, 15, 7, 8);
    EXPECT_EQ(CountColour(s, 7), 640 * 350 - (21 * 2 + 9 * 2 - 1));
}

TEST(ScreenGraphics, PaintStaysInsideTheView) {
    Screen s;
    s.SetView(100, 100, 109, 104);
    s.Paint(2, 2, 4, 15);
    EXPECT_EQ(CountColour(s, 4), 50);
    EXPECT_EQ(s.Point(100, 100), 4);
    EXPECT_EQ(s.Point(110, 100), 0);
}

TEST(ScreenGraphics, ArcEndPointsAndAspect) {
    Screen s;
    s.Arc(100, 100, 40, 12, 0, std::numbers::pi / 2, 0.5);
    EXPECT_EQ(s.Point(140, 100), 12);  // start: east
    EXPECT_EQ(s.Point(100, 80), 12);   // end: north, 0.5 x 40
    EXPECT_EQ(s.Point(60, 100), 0);    // the west side is not part of the arc
    EXPECT_EQ(s.Point(100, 120), 0);

    // Full circle with the mode's default aspect: vertical radius 40 x 350/640 x 4/3.
    s.SelectMode(9);
    s.Arc(200, 150, 40, 9, 0, 2 * std::numbers::pi);
    EXPECT_EQ(s.Point(240, 150), 9);
    EXPECT_EQ(s.Point(160, 150), 9);
    EXPECT_EQ(s.Point(200, 150 - 29), 9);
    EXPECT_EQ(s.Point(200, 150 + 29), 9);
    EXPECT_EQ(s.Point(200, 150 - 30), 0);

    // Aspect above 1: the radius is the vertical one.
    s.SelectMode(9);
    s.Arc(200, 150, 40, 9, 0, 2 * std::numbers::pi, 2);
    EXPECT_EQ(s.Point(220, 150), 9);
    EXPECT_EQ(s.Point(200, 110), 9);
}

TEST(ScreenGraphics, NegativeArcAnglesDrawRadii) {
    Screen s;
    s.Arc(100, 100, 10, 3, -0.0001, -std::numbers::pi / 2, 1);
    EXPECT_EQ(s.Point(105, 100), 3);  // radius to the start
    EXPECT_EQ(s.Point(100, 95), 3);   // radius to the end
}

TEST(ScreenGraphics, WindowMapsTheClockSquareOntoItsView) {
    Screen s;
    s.SetView(305, 33, 321, 45);
    s.SetWindow(-1, -1, 1, 1);
    s.PSet(-1, 1, 15);
    s.PSet(1, -1, 14);
    s.PSet(0, 0, 13);
    EXPECT_EQ(s.Point(305, 33), 15);
    EXPECT_EQ(s.Point(321, 45), 14);
    EXPECT_EQ(s.Point(313, 39), 13);
    s.Line(0, 0, 0, 1, 12);  // the hand to twelve o'clock
    for (int y = 33; y <= 39; ++y) EXPECT_EQ(s.Point(313, y), 12) << y;
    s.PSet(2, 0, 11);  // outside the view: clipped
    EXPECT_EQ(CountColour(s, 11), 0);
    s.ResetView();
    s.PSet(0, 0, 10);
    EXPECT_EQ(s.Point(0, 0), 10);
}

TEST(ScreenGraphics, ViewIsRelativeFilledAndBordered) {
    Screen s;
    s.SetView(10, 20, 19, 29, 2, 4);
    EXPECT_EQ(s.Point(10, 20), 2);
    EXPECT_EQ(s.Point(9, 19), 4);
    EXPECT_EQ(s.Point(20, 30), 4);
    EXPECT_EQ(CountColour(s, 2), 100);
    s.PSet(0, 0, 7);
    EXPECT_EQ(s.Point(10, 20), 7);
    s.Line(-5, 5, 50, 5, 7);
    EXPECT_EQ(s.Point(8, 25), 0);
    EXPECT_EQ(s.Point(20, 25), 4);
    s.Clear();  // clears the view only
    EXPECT_EQ(s.Point(15, 25), 0);
    EXPECT_EQ(s.Point(9, 19), 4);
    EXPECT_THROW(s.SetView(0, 0, 640, 10), platform::DosError);
}

TEST(ScreenGraphics, SaveAndPutBack) {
    Screen s;
    for (int i = 0; i < 40; ++i) s.Line(i, 0, 39 - i, 30, i % 16);
    const platform::SavedArea before = s.Save(0, 0, 39, 30);
    platform::SavedArea pattern = s.Save(5, 5, 14, 9);
    s.Put(20, 20, pattern, platform::PutMode::Xor);
    s.Put(20, 20, pattern, platform::PutMode::Xor);
    EXPECT_EQ(s.Save(0, 0, 39, 30).pixels, before.pixels);

    s.FillBox(0, 0, 39, 30, 6);
    s.Put(0, 0, before, platform::PutMode::Replace);
    EXPECT_EQ(s.Save(0, 0, 39, 30).pixels, before.pixels);

    EXPECT_THROW(s.Save(630, 0, 640, 5), platform::DosError);
    EXPECT_THROW(s.Put(631, 0, pattern, platform::PutMode::Replace), platform::DosError);
}

TEST(ScreenGraphics, PlaneWritesSetAttributeBits) {
    Screen s;
    s.SetMapMask(1);
    s.WritePlaneByte(80 * 3 + 2, 0x81);  // row 3, pixels 16 and 23
    s.SetMapMask(4);
    s.WritePlaneByte(80 * 3 + 2, 0x80);
    EXPECT_EQ(s.Point(16, 3), 5);
    EXPECT_EQ(s.Point(23, 3), 1);
    EXPECT_EQ(s.Point(17, 3), 0);
    EXPECT_EQ(s.ReadPlaneByte(0, 80 * 3 + 2), 0x81);
    EXPECT_EQ(s.ReadPlaneByte(2, 80 * 3 + 2), 0x80);
    s.WritePlaneByte(28000, 0xFF);  // past the end: ignored
    EXPECT_EQ(s.ReadPlaneByte(0, 28000), 0);
}

TEST(ScreenGraphics, EveryChangeBumpsTheGeneration) {
    Screen s;
    uint64_t g = s.generation();
    s.PSet(100, 100, 1);
    EXPECT_GT(s.generation(), g);
    g = s.generation();
    s.Print("x");
    EXPECT_GT(s.generation(), g);
    g = s.generation();
    s.SetPaletteEntry(1, 9);
    EXPECT_GT(s.generation(), g);
    g = s.generation();
    EXPECT_EQ(s.Point(100, 100), 1);
    EXPECT_EQ(s.generation(), g);
}

}  // namespace
