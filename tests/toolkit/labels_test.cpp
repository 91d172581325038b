#include "shared/ui/labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/toolkit_fixture.h"

namespace {

using toolkit_test::Rig;

enum class Form { Box, Wide, Narrow };

struct LabelCase {
    const char* name;
    int mode;
    Form form;
    int row, column;
    std::string text;
    std::string shown;  // what the cells show afterwards
    int barX2;          // last pixel column of the bar
    int cursorRow, cursorColumn;
};

class LabelBoxTest : public testing::TestWithParam<LabelCase> {};

TEST_P(LabelBoxTest, DrawsBarAndTextAndMovesCursor) {
    const LabelCase& c = GetParam();
    Rig rig;
    platform::Machine& m = rig.m();
    m.screen.SelectMode(c.mode);
    const int h = m.screen.cellHeight();
    ui::LabelColours colours;
    ui::SetLabelColours(colours, 14, 1);
    m.screen.Locate(c.row, c.column);
    switch (c.form) {
        case Form::Box:
            ui::LabelBox(m, colours, c.text);
            break;
        case Form::Wide:
            ui::LabelBoxWide(m, colours, c.text);
            break;
        case Form::Narrow:
            ui::LabelBoxNarrow(m, colours, c.text);
            break;
    }

    const int count = static_cast<int>(c.shown.size());
    EXPECT_EQ(rig.Text(c.row, c.column, count), c.shown);
    const int x1 = 8 * (c.column - 1), y1 = h * (c.row - 1);
    // Every pixel of the bar is the background or the text colour; nothing beside or below it.
    for (int y = y1; y < y1 + h; ++y) {
        for (int x = x1; x <= c.barX2; ++x) {
            const int p = m.screen.Point(x, y);
            ASSERT_TRUE(p == 1 || p == 14) << "pixel " << x << "," << y << " is " << p;
        }
    }
    if (y1 + h < m.screen.height()) {
        EXPECT_EQ(m.screen.Point(x1, y1 + h), 0);
    }
    if (x1 > 0) {
        EXPECT_EQ(m.screen.Point(x1 - 1, y1), 0);
    }
    if (c.barX2 + 1 < m.screen.width()) {
        EXPECT_EQ(m.screen.Point(c.barX2 + 1, y1), 0);
    }
    EXPECT_EQ(c.barX2 - x1 + 1, 8 * count);
    const int marked = c.column + static_cast<int>(c.shown.find_first_not_of(' '));
    const platform::CellColours cell = rig.Colours(c.row, marked);
    // Both colours show in a lettered cell (which is the more common depends on the glyph).
    EXPECT_EQ(std::minmax(cell.foreground, cell.background), std::minmax(1, 14));
    EXPECT_EQ(m.screen.cursorRow(), c.cursorRow);
    EXPECT_EQ(m.screen.cursorColumn(), c.cursorColumn);
    EXPECT_EQ(m.screen.textForeground(), 14);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LabelBoxTest,
    testing::Values(
        LabelCase{"BarEndsRow", 9, Form::Box, 1, 1, "ABCD|", "ABCD", 31, 2, 1},
        LabelCase{"CursorAfterText", 9, Form::Box, 4, 10, "Tee", "Tee", 95, 4, 13},
        LabelCase{"CutAtColumn75", 9, Form::Box, 3, 75, "ABCDEFGHIJ", "ABCDEF", 639, 4, 1},
        LabelCase{"CutAndRowEnd", 9, Form::Box, 3, 75, "ABCDEFGHIJ|", "ABCDEF", 639, 4, 1},
        LabelCase{"BottomRowNeverScrolls", 9, Form::Box, 25, 70, "  9:05 AM ZZ", "  9:05 AM Z", 639,
                  25, 80},
        LabelCase{"Wide", 8, Form::Wide, 25, 1, "Next?|", "Next?", 39, 25, 1},
        LabelCase{"NarrowCutAtRightEdge", 7, Form::Narrow, 2, 38, "WXYZQR", "WXY", 319, 3, 1},
        LabelCase{"NarrowInside", 7, Form::Narrow, 1, 1, " PAGE 1 |", " PAGE 1 ", 63, 2, 1}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST(LabelBox, BarOnlyBarTextOnlyMovesCursor) {
    Rig rig;
    platform::Machine& m = rig.m();
    ui::LabelColours colours;
    ui::SetLabelColours(colours, 15, 4);
    m.screen.Locate(5, 7);
    ui::LabelBox(m, colours, "|");
    EXPECT_EQ(m.screen.Point(48, 56), 0);
    EXPECT_EQ(m.screen.cursorRow(), 6);
    EXPECT_EQ(m.screen.cursorColumn(), 1);
}

TEST(LabelColours, StartAtZeroAndChangeOnlyThroughSetLabelColours) {
    ui::LabelColours colours;
    EXPECT_EQ(colours.LabelForeground, 0);
    EXPECT_EQ(colours.LabelBackground, 0);
    ui::SetLabelColours(colours, 12, 1);
    EXPECT_EQ(colours.LabelForeground, 12);
    EXPECT_EQ(colours.LabelBackground, 1);
}

}  // namespace
