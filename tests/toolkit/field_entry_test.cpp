#include "clubhouse/ui/field_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/toolkit_fixture.h"

namespace {

using toolkit_test::Rig;

struct FieldCase {
    const char* script;
    int length;
    const char* text;
    int code;
};

TEST(FieldEntry, EndCodes) {
    const std::vector<FieldCase> cases = {
        {"7 5", 2, "75", 0},
        {"7 Up", 2, "7", -1},
        {"Shift+Tab", 3, "", -1},
        {"a Down", 3, "a", 1},
        {"Tab", 3, "", 1},
        {"Right", 3, "", 2},
        {"Left", 3, "", -2},
        {"PgUp", 3, "", -3},
        {"PgDn", 3, "", 3},
        {"F10", 3, "", 100},
        {"F1", 3, "", 1000},
        {"Alt+Q", 3, "", -100},
        {"a b Enter", 5, "ab", 0},
        {"F2 Home Del x Enter", 5, "x", 0},
        {"Esc Esc 4", 1, "4", 0},
        {"a b Backspace c Enter", 5, "ac", 0},
        {"\"Bob\" Enter", 10, "Bob", 0},
    };
    for (const FieldCase& c : cases) {
        Rig rig(c.script);
        std::string text = "left over";
        int code = 77;
        ui::FieldEntry(rig.m(), text, code, c.length);
        EXPECT_EQ(text, c.text) << c.script;
        EXPECT_EQ(code, c.code) << c.script;
    }
}

TEST(FieldEntry, EchoesAndTakesBackAtTheCursor) {
    Rig rig("a b c Backspace Backspace");
    platform::Machine& m = rig.m();
    m.screen.SetTextColour(14);
    m.screen.Locate(3, 5);
    std::string text;
    int code = 0;
    EXPECT_THROW(ui::FieldEntry(m, text, code, 5), platform::ScriptEnded);
    EXPECT_EQ(rig.Text(3, 5, 4), "a   ");
    EXPECT_EQ(rig.Colours(3, 5).foreground, 14);
    EXPECT_EQ(m.screen.cursorRow(), 3);
    EXPECT_EQ(m.screen.cursorColumn(), 6);
}

TEST(FieldEntry, BackspaceOnAnEmptyFieldBeepsAndChangesNothing) {
    Rig rig("Backspace Esc Enter");
    platform::Machine& m = rig.m();
    m.screen.Locate(2, 10);
    std::string text;
    int code = 0;
    ui::FieldEntry(m, text, code, 3);
    EXPECT_EQ(text, "");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(rig.Tones(platform::kBeepHz).size(), 1u);
    EXPECT_EQ(m.screen.cursorColumn(), 10);
    EXPECT_EQ(rig.Text(2, 8, 5), "     ");
}

TEST(FieldEntry, RefusesTheDoubleQuoteWithTheBeep) {
    Rig rig("A Enter");
    platform::Machine& m = rig.m();
    m.keyboard.Push(platform::Key{'"', 40});
    m.screen.Locate(4, 1);
    std::string text;
    int code = 0;
    ui::FieldEntry(m, text, code, 2);
    EXPECT_EQ(text, "A");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(rig.Tones(platform::kBeepHz).size(), 1u);
    EXPECT_EQ(rig.Text(4, 1, 2), "A ");
}

TEST(FieldEntry, TakesOtherPunctuationAsTyped) {
    Rig rig("\"&'-.,\"");
    std::string text;
    int code = 0;
    ui::FieldEntry(rig.m(), text, code, 5);
    EXPECT_EQ(text, "&'-.,");
    EXPECT_TRUE(rig.Tones(platform::kBeepHz).empty());
}

TEST(FieldEntry, BackspaceAtTheStartOfAWrappedRowGoesToTheRowAbove) {
    Rig rig("a b Backspace Backspace Enter");
    platform::Machine& m = rig.m();
    m.screen.Locate(5, 80);
    std::string text;
    int code = 0;
    ui::FieldEntry(m, text, code, 5);
    EXPECT_EQ(text, "");
    EXPECT_EQ(rig.Text(5, 80, 1), " ");
    EXPECT_EQ(rig.Text(6, 1, 1), " ");
    EXPECT_EQ(m.screen.cursorRow(), 5);
    EXPECT_EQ(m.screen.cursorColumn(), 80);
}

}  // namespace
