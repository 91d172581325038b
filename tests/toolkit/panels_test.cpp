#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "shared/ui/toolkit.h"
#include "tests/support/toolkit_fixture.h"

namespace {

using toolkit_test::Rig;

struct Pixel {
    int x, y, colour;
};

// SectionPanel(100, 100, 200, 150, style) on a screen filled with colour 6, worked by hand.
std::vector<Pixel> ExpectedPanel(int style) {
    const int outer = style == 12 || style == 16 ? 15 : 0;
    const int top = style == 16 ? 6 : style;
    const int inner = style == 16 ? 6 : 0;
    const int dark = style == 16 ? 6 : 8;
    return {
        {98, 98, outer},   {202, 152, outer}, {150, 98, outer},  {98, 125, outer},
        {100, 100, inner}, {200, 150, inner}, {150, 100, inner}, {100, 125, inner},
        {99, 99, top},     {200, 99, top},    {99, 150, top},    {150, 99, top},
        {99, 151, dark},   {201, 151, dark},  {201, 99, dark},   {201, 125, dark},
        {150, 151, dark},  {150, 125, 6},     {97, 97, 6},       {203, 153, 6},
    };
}

TEST(SectionPanel, StylesAgainstHandWorkedPixels) {
    for (int style : {3, 12, 16}) {
        Rig rig;
        platform::Machine& m = rig.m();
        m.screen.FillBox(0, 0, 639, 349, 6);
        ui::SectionPanel(m, 100, 100, 200, 150, style);
        for (const Pixel& p : ExpectedPanel(style)) {
            EXPECT_EQ(m.screen.Point(p.x, p.y), p.colour)
                << "style " << style << " at " << p.x << "," << p.y;
        }
    }
}

TEST(HelpPanel, FillsBlueInsideItsOutline) {
    Rig rig;
    platform::Machine& m = rig.m();
    m.screen.FillBox(0, 0, 639, 349, 10);
    m.screen.FillBox(250, 100, 300, 200, 14);  // whatever the screen held inside
    m.screen.SetTextColour(15);
    m.screen.Locate(10, 30);
    m.screen.Print("old text");
    ui::HelpPanel(m);
    for (int y = 27; y <= 323; ++y) {
        for (int x = 176; x <= 472; ++x) {
            ASSERT_EQ(m.screen.Point(x, y), 1) << x << "," << y;
        }
    }
    EXPECT_EQ(m.screen.Point(175, 27), 10);
    EXPECT_EQ(m.screen.Point(473, 323), 10);
    EXPECT_EQ(m.screen.Point(300, 26), 10);
    EXPECT_EQ(m.screen.Point(300, 324), 10);
}

TEST(MarkChoice, MovesTheMarkAmongThreeCells) {
    Rig rig;
    platform::Machine& m = rig.m();
    m.screen.SetTextColour(15);
    m.screen.Locate(5, 5);
    m.screen.Print("x");
    m.screen.Locate(5, 15);
    m.screen.Print("x");
    ui::MarkChoice(m, 5, 5, 5, 10, 5, 15);
    EXPECT_EQ(rig.Text(5, 5, 11), "     x     ");
    EXPECT_EQ(rig.Colours(5, 10).foreground, 15);
}

}  // namespace
