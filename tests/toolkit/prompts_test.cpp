#include "shared/ui/prompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/ui/toolkit.h"
#include "tests/support/toolkit_fixture.h"

namespace {

using toolkit_test::Rig;

struct YesNoCase {
    const char* script;
    const char* defaultAnswer;
    const char* answer;
};

TEST(YesNoPrompt, AnswersByKey) {
    const std::vector<YesNoCase> cases = {
        {"Left Enter", "n", "y"},  {"N", "n", "n"},
        {"PgUp", "n", "73"},       {"Esc", "n", "n"},
        {"Esc", "y", "y"},         {"Y", "n", "y"},
        {"Right Enter", "y", "n"}, {"Left Right x", "n", "n"},
        {"Down", "y", "y"},
    };
    for (const YesNoCase& c : cases) {
        Rig rig(c.script);
        EXPECT_EQ(ui::YesNoPrompt(rig.m(), 10, 18, c.defaultAnswer), c.answer)
            << c.script << " with default " << c.defaultAnswer;
    }
}

TEST(YesNoPrompt, ShowsTheAnswerInRed) {
    Rig rig("Left");  // the script ends at the next key: the screen shows "y" chosen
    platform::Machine& m = rig.m();
    EXPECT_THROW(ui::YesNoPrompt(m, 6, 40, "n"), platform::ScriptEnded);
    EXPECT_EQ(rig.Text(6, 40, 5), "Y / N");
    EXPECT_EQ(rig.Colours(6, 40).foreground, 12);
    EXPECT_EQ(rig.Colours(6, 44).foreground, 7);
    EXPECT_EQ(m.screen.textForeground(), 12);

    Rig shown("");
    EXPECT_THROW(ui::YesNoPrompt(shown.m(), 6, 40, "n"), platform::ScriptEnded);
    EXPECT_EQ(shown.Colours(6, 40).foreground, 7);
    EXPECT_EQ(shown.Colours(6, 44).foreground, 12);
}

// A busy picture, so that a restore that misses a pixel shows.
void DrawPattern(platform::Machine& m) {
    for (int y = 0; y < m.screen.height(); y += 3) {
        m.screen.Line(0, y, m.screen.width() - 1, (y * 7) % m.screen.height(), y % 16);
    }
    m.screen.SetTextColour(14);
    m.screen.Locate(9, 12);
    m.screen.Print("under the prompt");
}

std::vector<uint8_t> Pixels(const platform::Screen& screen) {
    return {screen.pixels(), screen.pixels() + screen.width() * screen.height()};
}

TEST(QuitPrompt, ShowsTheQuestionInItsBox) {
    Rig rig("");
    platform::Machine& m = rig.m();
    DrawPattern(m);
    EXPECT_THROW(ui::QuitPrompt(m, 14), platform::ScriptEnded);
    EXPECT_EQ(rig.Text(8, 14, 14), "RETURN TO DOS?");
    EXPECT_EQ(rig.Colours(8, 14).foreground, 15);
    EXPECT_EQ(rig.Text(10, 18, 5), "Y / N");
    EXPECT_EQ(rig.Colours(10, 22).foreground, 12);  // default "n"
    EXPECT_EQ(m.screen.Point(80, 84), 15);          // active-section outline
    EXPECT_EQ(m.screen.Point(81, 84), 12);          // light bevel on the left
    EXPECT_EQ(m.screen.Point(150, 83), 12);         // and on top
    EXPECT_EQ(m.screen.Point(239, 100), 8);         // dark on the right
    EXPECT_EQ(m.screen.Point(85, 100), 4);          // red between frame and inside
    EXPECT_EQ(m.screen.Point(90, 93), 0);           // black inside
    EXPECT_EQ(m.screen.Point(232, 146), 4);
}

TEST(QuitPrompt, AnsweredNoPutsBackExactlyWhatItCovered) {
    for (const char* script : {"Right Enter", "n", "Esc", "PgUp"}) {
        for (int mode : {platform::kMode640x350, platform::kMode320x200}) {
            Rig rig(script);
            platform::Machine& m = rig.m();
            m.screen.SelectMode(mode);
            DrawPattern(m);
            const std::vector<uint8_t> before = Pixels(m.screen);
            ui::QuitPrompt(m, m.screen.cellHeight());
            EXPECT_TRUE(Pixels(m.screen) == before) << script << " in mode " << mode;
        }
    }
}

TEST(QuitPrompt, AnsweredYesClearsTheScreenAndEndsTheProgram) {
    for (const char* script : {"y", "Y", "Left Enter"}) {
        Rig rig(script);
        platform::Machine& m = rig.m();
        DrawPattern(m);
        EXPECT_THROW(ui::QuitPrompt(m, 14), platform::ProgramExit) << script;
        const std::vector<uint8_t> after = Pixels(m.screen);
        EXPECT_EQ(std::count(after.begin(), after.end(), 0), static_cast<long>(after.size()));
    }
}

}  // namespace
