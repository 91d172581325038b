#include "shared/ui/read_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/toolkit_fixture.h"

namespace {

using toolkit_test::Rig;

std::string Extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

TEST(ReadKey, WordsOfKeys) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"Up", "72"},
        {"PgDn", "81"},
        {"Home", "71"},
        {"End", "79"},
        {"Left", "75"},
        {"Right", "77"},
        {"Down", "80"},
        {"PgUp", "73"},
        {"Esc", "redo"},
        {"Enter", "\r"},
        {"Space", " "},
        {"F1", Extended(59)},
        {"F10", Extended(68)},
        {"Alt+Q", Extended(16)},
        {"Alt+F1", Extended(104)},
        {"Ctrl+PgUp", Extended(132)},
        {"a", "a"},
        {"Z", "Z"},
        {"7", "7"},
        {"@", "@"},
        {"!", "!"},
        {")", ")"},
    };
    for (const auto& [script, word] : cases) {
        Rig rig(script);
        EXPECT_EQ(ui::ReadKey(rig.m()), word) << script;
        EXPECT_TRUE(rig.Tones(1500).empty()) << script;
    }
}

TEST(ReadKey, RefusedKeysSoundAShortToneAndAreNotReturned) {
    Rig rig("& Del Backspace Tab - x");
    EXPECT_EQ(ui::ReadKey(rig.m()), "x");
    const std::vector<platform::TraceLine> tones = rig.Tones(1500);
    ASSERT_EQ(tones.size(), 5u);
    for (const platform::TraceLine& tone : tones) {
        EXPECT_NEAR(tone.lengthMicros, 0.5 / platform::kTicksPerSecond * 1e6, 1000);
    }
}

TEST(DigitalTime, TextOfTheTimeOfDay) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"09:05:00", "  9:05 AM"}, {"12:30:10", " 12:30 PM"}, {"00:07:00", " 12:07 AM"},
        {"13:00:00", "  1:00 PM"}, {"23:59:59", " 11:59 PM"}, {"10:45:00", " 10:45 AM"},
    };
    for (const auto& [time, text] : cases) EXPECT_EQ(ui::DigitalTimeText(time), text) << time;
}

TEST(ReadKey, DigitalTimeAppearsOnlyWhenTheMinuteChanges) {
    Rig still("wait:5 a", "09:04:50");
    double mode = ui::kClockDigital;
    EXPECT_EQ(ui::ReadKey(still.m(), mode), "a");
    EXPECT_EQ(still.Text(25, 70, 9), "         ");
    EXPECT_EQ(still.m().screen.Point(560, 340), 0);

    Rig morning("wait:15 a", "09:04:50");
    EXPECT_EQ(ui::ReadKey(morning.m(), mode), "a");
    EXPECT_EQ(morning.Text(25, 70, 9), "  9:05 AM");
    EXPECT_EQ(morning.m().screen.Point(552, 336), 1);  // on its blue bar
    EXPECT_EQ(morning.Colours(25, 73).foreground, 15);

    Rig noon("wait:3 a", "12:29:58");
    EXPECT_EQ(ui::ReadKey(noon.m(), mode), "a");
    EXPECT_EQ(noon.Text(25, 70, 9), " 12:30 PM");
    EXPECT_EQ(mode, ui::kClockDigital);
}

TEST(ReadKey, WaitsWakeForEveryMinute) {
    Rig rig("wait:130 b", "09:04:50");
    double mode = ui::kClockDigital;
    EXPECT_EQ(ui::ReadKey(rig.m(), mode), "b");
    EXPECT_EQ(rig.Text(25, 70, 9), "  9:07 AM");
}

TEST(ReadKey, TheDigitalTimeGoesOnPastMidnight) {
    // The wait for the next minute turns at midnight instead of stopping just before it.
    Rig rig("wait:5 a wait:100 b", "23:59:30");
    double mode = ui::kClockDigital;
    EXPECT_EQ(ui::ReadKey(rig.m(), mode), "a");
    EXPECT_EQ(ui::ReadKey(rig.m(), mode), "b");
    EXPECT_EQ(rig.Text(25, 70, 9), " 12:01 AM");
    EXPECT_EQ(rig.m().clock.TimeText(), "00:01:15");

    Rig analogue("wait:45 c", "23:59:30");
    mode = ui::kClockDrawNow;
    EXPECT_EQ(ui::ReadKey(analogue.m(), mode), "c");
    EXPECT_EQ(analogue.m().screen.Point(313, 35), 15) << "both hands up at 0:00";
}

// The clock's window -1..1 over x 305-321, y 33-45: the centre is pixel (313, 39).
TEST(AnalogueClock, HandsAtTwelveAndThree) {
    Rig twelve("a", "12:00:00");
    double mode = ui::kClockDrawNow;
    EXPECT_EQ(ui::ReadKey(twelve.m(), mode), "a");
    EXPECT_EQ(mode, ui::kClockAnalogue);
    const platform::Screen& s12 = twelve.m().screen;
    EXPECT_EQ(s12.Point(313, 35), 15);  // both hands straight up
    EXPECT_EQ(s12.Point(313, 37), 15);
    EXPECT_EQ(s12.Point(315, 39), 0);  // nothing to the right of the centre
    EXPECT_EQ(s12.Point(311, 39), 0);
    EXPECT_EQ(s12.Point(313, 41), 0);   // nor below
    EXPECT_EQ(s12.Point(313, 43), 8);   // the six o'clock mark
    EXPECT_EQ(s12.Point(320, 39), 15);  // tips of the quarter marks
    EXPECT_EQ(s12.Point(313, 34), 15);

    Rig three("a", "15:00:00");
    mode = ui::kClockDrawNow;
    EXPECT_EQ(ui::ReadKey(three.m(), mode), "a");
    const platform::Screen& s3 = three.m().screen;
    EXPECT_EQ(s3.Point(315, 39), 15);  // the hour hand straight right
    EXPECT_EQ(s3.Point(316, 39), 15);
    EXPECT_EQ(s3.Point(313, 36), 15);  // the minute hand up
    EXPECT_EQ(s3.Point(311, 39), 0);
    EXPECT_EQ(s3.Point(313, 41), 0);
}

TEST(AnalogueClock, HandsMoveEachMinuteAndTheOldOnesAreErased) {
    // Kept across calls by the screen that shows the clock.
    ui::ClockHands hands;
    Rig rig("a wait:900 b", "12:00:50");
    double mode = ui::kClockDrawNow;
    EXPECT_EQ(ui::ReadKey(rig.m(), mode, hands), "a");
    EXPECT_EQ(rig.m().screen.Point(313, 35), 15);
    EXPECT_EQ(ui::ReadKey(rig.m(), mode, hands), "b");
    const platform::Screen& s = rig.m().screen;
    EXPECT_EQ(s.Point(313, 35), 8);   // the minute hand left twelve: only its mark shows
    EXPECT_EQ(s.Point(316, 39), 15);  // and points to three at 12:15
    EXPECT_EQ(s.Point(320, 39), 15);  // the marks stay
}

TEST(ReadKey, WithoutAClockNothingIsDrawn) {
    Rig rig("wait:200 q", "09:04:50");
    double mode = 0;
    EXPECT_EQ(ui::ReadKey(rig.m(), mode), "q");
    const platform::Screen& s = rig.m().screen;
    EXPECT_EQ(std::count(s.pixels(), s.pixels() + 640 * 350, 0), 640 * 350);
}

}  // namespace
