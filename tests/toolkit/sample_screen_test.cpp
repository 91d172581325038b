// The toolkit as a user sees it: every routine drawn on the 640x350 screen with NormalPalette
// and on the 320x200 screen, written as screenshots under the build folder
// (toolkit-shots/sample-640x350.png, sample-320x200.png) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "clubhouse/ui/field_entry.h"
#include "shared/ui/prompts.h"
#include "shared/ui/toolkit.h"
#include "tests/support/toolkit_fixture.h"

namespace {

using toolkit_test::Rig;

TEST(SampleScreen, EveryRoutineOn640x350) {
    Rig rig("Left Enter \"Heron\" Enter wait:70 a", "09:04:30");
    platform::Machine& m = rig.m();
    m.screen.SelectMode(platform::kMode640x350);
    m.screen.ApplyPalette(ui::NormalPalette());
    m.screen.FillBox(0, 0, 639, 349, 2);

    ui::LabelColours colours;
    ui::SetLabelColours(colours, 14, 1);
    m.screen.Locate(1, 1);
    ui::LabelBox(m, colours, " Display toolkit sample |");
    ui::SetLabelColours(colours, 15, 4);
    m.screen.Locate(2, 75);
    ui::LabelBox(m, colours, "ABCDEFGHIJ");
    ui::SetLabelColours(colours, 15, 1);
    m.screen.Locate(25, 1);
    ui::LabelBox(m, colours,
                 "  F1=Help        F10=Signpost         Alt+Q=Quit, Return to DOS"
                 "                 ");
    ui::ShowDigitalTime(m);

    ui::SectionPanel(m, 16, 48, 150, 120, 3);
    ui::SectionPanel(m, 16, 140, 150, 212, 12);
    ui::SectionPanel(m, 16, 232, 150, 304, 16);
    m.screen.SetTextColour(15);
    m.screen.Locate(5, 4);
    m.screen.Print("style 3");
    m.screen.Locate(11, 4);
    m.screen.Print("style 12");
    m.screen.Locate(18, 4);
    m.screen.Print("style 16");

    ui::HelpPanel(m);
    ui::SetLabelColours(colours, 14, 1);
    m.screen.Locate(5, 37);
    ui::LabelBox(m, colours, "- HELP -");
    m.screen.SetTextColour(11);
    m.screen.Locate(7, 26);
    m.screen.Print("[ ] one   [ ] two   [ ] three");
    m.screen.SetTextColour(15);
    ui::MarkChoice(m, 7, 27, 7, 37, 7, 47);

    m.screen.SetTextColour(15);
    m.screen.Locate(10, 26);
    m.screen.Print("Save this round?");
    EXPECT_EQ(ui::YesNoPrompt(m, 10, 43, "n"), "y");
    m.screen.SetTextColour(15);
    m.screen.Locate(12, 26);
    m.screen.Print("Name: ");
    std::string text;
    int code = 0;
    ui::FieldEntry(m, text, code, 12);
    EXPECT_EQ(text, "Heron");

    // The clock face of the Signpost picture, then the clock and a minute passing.
    m.screen.FillBox(300, 30, 326, 48, 0);
    double mode = ui::kClockDrawNow;
    ui::ClockHands hands;
    EXPECT_EQ(ui::ReadKey(m, mode, hands), "a");

    rig.Shot("sample-640x350");
    EXPECT_EQ(rig.Text(1, 1, 24), " Display toolkit sample ");
    EXPECT_EQ(rig.Text(2, 75, 6), "ABCDEF");
    EXPECT_EQ(rig.Text(25, 70, 9), "  9:04 AM");  // the digital time moves only in its own mode
    EXPECT_EQ(rig.Text(5, 37, 8), "- HELP -");
    EXPECT_EQ(rig.Text(7, 26, 29), "[ ] one   [x] two   [ ] three");
    EXPECT_EQ(rig.Text(10, 43, 5), "Y / N");
    EXPECT_EQ(rig.Text(12, 26, 11), "Name: Heron");
}

TEST(SampleScreen, EveryRoutineOn320x200) {
    Rig rig("4 2 Right Enter", "15:00:00");
    platform::Machine& m = rig.m();
    m.screen.SelectMode(platform::kMode320x200);
    m.screen.FillBox(0, 0, 319, 199, 2);

    ui::LabelColours colours;
    ui::SetLabelColours(colours, 15, 4);
    m.screen.Locate(1, 1);
    ui::LabelBoxNarrow(m, colours, "         PAGE 1: PLAYERS AND ROUND       |");
    ui::SectionPanel(m, 8, 20, 150, 90, 3);
    ui::SectionPanel(m, 168, 20, 310, 90, 16);
    ui::SetLabelColours(colours, 14, 1);
    m.screen.Locate(4, 3);
    ui::LabelBoxNarrow(m, colours, "Players");
    m.screen.Locate(4, 23);
    ui::LabelBoxNarrow(m, colours, "Holes");
    m.screen.SetTextColour(15);
    m.screen.Locate(6, 3);
    m.screen.Print("( ) 1  ( ) 2");
    ui::MarkChoice(m, 6, 4, 6, 11, 6, 4);
    m.screen.Locate(8, 3);
    m.screen.Print("Handicap ");
    std::string text;
    int code = 0;
    ui::FieldEntry(m, text, code, 2);

    m.screen.Locate(14, 3);
    m.screen.SetTextColour(15);
    m.screen.Print("Computer chooses?");
    EXPECT_EQ(ui::YesNoPrompt(m, 14, 22, "y"), "n");
    ui::SetLabelColours(colours, 15, 1);
    m.screen.Locate(25, 1);
    ui::LabelBoxNarrow(m, colours, " F1=Help  F10=Signpost  Alt+Q=Quit       ");

    rig.Shot("sample-320x200");
    EXPECT_EQ(rig.Text(1, 10, 7), "PAGE 1:");
    EXPECT_EQ(rig.Text(6, 3, 12), "( ) 1  (x) 2");
    EXPECT_EQ(rig.Text(8, 3, 11), "Handicap 42");
    EXPECT_EQ(rig.Text(14, 22, 5), "Y / N");
    EXPECT_EQ(rig.Text(25, 1, 10), " F1=Help  ");

    // The quit prompt of the set-up pages, caught while it asks.
    Rig asking("");
    platform::Machine& q = asking.m();
    q.screen.SelectMode(platform::kMode320x200);
    q.screen.FillBox(0, 0, 319, 199, 2);
    EXPECT_THROW(ui::QuitPrompt(q, 8), platform::ScriptEnded);
    asking.Shot("sample-320x200-quit");
    EXPECT_EQ(asking.Text(8, 14, 14), "RETURN TO DOS?");
}

}  // namespace
