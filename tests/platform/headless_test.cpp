#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/headless_backend.h"
#include "tests/support/machine_fixture.h"

namespace platform {
namespace {

constexpr int64_t kSecond = 1000000;

TEST(HeadlessTest, TimeIsVirtualAndMovesOnlyWhenSpentOrWaited) {
    hmtest::HeadlessMachine rig("wait:45 Enter", "09:05:30");
    Machine& m = rig.machine();
    EXPECT_EQ(m.clock.TimeText(), "09:05:30");
    EXPECT_EQ(m.clock.DateText(), "06-01-1991");
    m.backend.Spend(2 * kSecond);
    EXPECT_EQ(m.clock.TimeText(), "09:05:32");
    // The 45-second wait passes at no cost, then the key arrives.
    Key key = m.TakeKey();
    EXPECT_EQ(key.character, 13);
    EXPECT_EQ(m.clock.TimeText(), "09:06:17");
    // The TIMER value moves in whole ticks.
    double ticks = m.clock.Seconds() * kTicksPerSecond;
    EXPECT_NEAR(ticks, std::round(ticks), 1e-6);
    EXPECT_LE(m.clock.Seconds(), 9 * 3600 + 6 * 60 + 17.0);
}

TEST(HeadlessTest, AWaitLongerThanAPauseCarriesOver) {
    hmtest::HeadlessMachine rig("wait:5 a");
    Machine& m = rig.machine();
    EXPECT_FALSE(m.Pause(2));  // two of the five seconds pass; no key
    EXPECT_EQ(m.clock.TimeText(), "12:00:02");
    EXPECT_TRUE(m.Pause(10));  // the other three, then the key ends the pause early
    EXPECT_EQ(m.clock.TimeText(), "12:00:05");
    EXPECT_EQ(m.TakeKey().character, 'a');  // the key that ended the pause stays for the program
}

TEST(HeadlessTest, AnExhaustedScriptEndsTheNextWait) {
    hmtest::HeadlessMachine rig("x");
    Machine& m = rig.machine();
    EXPECT_EQ(m.TakeKey().character, 'x');
    EXPECT_THROW(m.TakeKey(), ScriptEnded);
    EXPECT_THROW(m.Pause(1), ScriptEnded);
}

TEST(HeadlessTest, MidnightRollsTheDate) {
    hmtest::HeadlessMachine rig("wait:120 Esc", "23:59:00");
    Machine& m = rig.machine();
    EXPECT_TRUE(m.Pause(300));  // across midnight, ended by the key after 120 s
    EXPECT_EQ(m.clock.TimeText(), "00:01:00");
    EXPECT_EQ(m.clock.DateText(), "06-02-1991");
}

TEST(HeadlessTest, TimeAndDateOptionsAreChecked) {
    int64_t micros = 0;
    EXPECT_TRUE(headless::ParseTimeOfDay("23:59:59", micros));
    EXPECT_EQ(micros, 86399 * kSecond);
    for (const char* bad : {"24:00:00", "12:60:00", "1:00:00", "12:00", "12:00:00x"}) {
        EXPECT_FALSE(headless::ParseTimeOfDay(bad, micros)) << bad;
    }
    int y, mo, d;
    EXPECT_TRUE(headless::ParseDate("1992-02-29", y, mo, d));
    EXPECT_EQ(y * 10000 + mo * 100 + d, 19920229);
    for (const char* bad : {"1991-02-29", "1991-13-01", "91-01-01", "1991-1-1"}) {
        EXPECT_FALSE(headless::ParseDate(bad, y, mo, d)) << bad;
    }
}

TEST(HeadlessTest, ShotStepWritesTheScreenAsShownThen) {
    hmtest::TempDir out;
    std::string file = out.path() + "/a.png";
    hmtest::HeadlessMachine rig("shot:" + file + " Enter");
    Machine& m = rig.machine();
    m.screen.FillBox(0, 0, 10, 10, 4);
    try {
        EXPECT_EQ(m.TakeKey().character, 13);
    } catch (const headless::ShotFailed& failed) {
        FAIL() << failed.message;
    }
    std::string png = out.Read("a.png");
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");

    hmtest::HeadlessMachine bad("shot:/nonexistent-folder/x.png Enter");
    EXPECT_THROW(bad.machine().TakeKey(), headless::ShotFailed);
}

// A window backend that only sleeps in Spend still shows what a fixed delay holds.
TEST(HeadlessTest, AFixedDelayShowsTheScreenBeforeTheTimePasses) {
    struct Recording : Backend {
        std::string calls;
        int64_t NowMicros() override { return 0; }
        std::string DateText() override { return "06-01-1991"; }
        void Spend(int64_t) override { calls += "spend "; }
        void WaitKey(Keyboard&, const Screen&, int64_t) override {}
        void Present(const Screen&) override { calls += "present "; }
        void Speaker(const SpeakerEvent&) override {}
    } backend;
    Screen screen;
    backend.Delay(screen, kSecond);
    EXPECT_EQ(backend.calls, "present spend ");
}

}  // namespace
}  // namespace platform
