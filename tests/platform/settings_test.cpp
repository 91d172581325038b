#include "platform/settings.h"

#include <gtest/gtest.h>

#include "tests/support/machine_fixture.h"

namespace platform {
namespace {

TEST(SettingsTest, DefaultsMapTheHomeFolders) {
    Settings s = DefaultSettings("/h");
    ASSERT_EQ(s.drives.size(), 3u);
    EXPECT_EQ(s.drives[0].hostPath, "/h/floppy_a");
    EXPECT_TRUE(s.drives[0].floppy);
    EXPECT_EQ(s.drives[0].capacity, 1457664u);
    EXPECT_EQ(s.drives[2].letter, 'C');
    EXPECT_EQ(s.drives[2].hostPath, "/h/drive_c");
    EXPECT_EQ(s.printerFile, "/h/printer.txt");
}

TEST(SettingsTest, FileOverridesDefaultsAndSurvivesARoundTrip) {
    hmtest::TempDir home;
    home.Write("hollowmere.ini",
               "# comment\n[drives]\nC = games/c\nD = /data/d\n\n[floppy A]\nstate = "
               "write-protected\ncapacity = 737280\n[floppy b]\nstate=not-formatted\n"
               "[printer]\ncommand = lp\n[window]\nscale = 3\nrenderer = gpu\n");
    Settings s = DefaultSettings(home.path());
    std::string error;
    ASSERT_TRUE(LoadSettings(home.path(), s, error)) << error;
    const auto drive = [&](char letter) {
        for (const DriveMap& d : s.drives) {
            if (d.letter == letter) return d;
        }
        return DriveMap{};
    };
    EXPECT_EQ(drive('C').hostPath, home.path() + "/games/c");
    EXPECT_EQ(drive('D').hostPath, "/data/d");
    EXPECT_FALSE(drive('D').floppy);
    EXPECT_EQ(drive('A').state, FloppyState::WriteProtected);
    EXPECT_EQ(drive('A').capacity, 737280u);
    EXPECT_EQ(drive('B').state, FloppyState::NotFormatted);
    EXPECT_EQ(s.printerCommand, "lp");
    EXPECT_EQ(s.windowScale, 3);

    ASSERT_TRUE(SaveSettings(s, error)) << error;
    Settings again = DefaultSettings(home.path());
    ASSERT_TRUE(LoadSettings(home.path(), again, error)) << error;
    EXPECT_EQ(again.drives.size(), s.drives.size());
    EXPECT_EQ(again.windowScale, 3);
    EXPECT_TRUE(again.gpuRenderer);
    EXPECT_EQ(again.printerCommand, "lp");
}

TEST(SettingsTest, AWrongLineIsNamedWithFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"[drives]\nC = drive_c\nCC = x\n", "hollowmere.ini line 3: a drive is one letter"},
        {"[floppy A]\nstate = wobbly\n", "line 2: state is ready, not-formatted"},
        {"[floppy A]\ncapacity = lots\n", "line 2: capacity is a number of bytes"},
        {"[window]\nscale = -1\n", "line 2: scale is 0"},
        {"[window]\nrenderer = opengl\n", "line 2: renderer is cpu or gpu"},
        {"[sound]\nvolume = 3\n", "line 2: unknown section [sound]"},
        {"[printer]\ncolour = red\n", "line 2: unknown setting \"colour\""},
        {"[printer]\npaper = a3\n", "line 2: paper is a4 or letter, not \"a3\""},
        {"[drives]\njust words\n", "line 2: not a [section] or name = value line"},
    };
    for (const Case& c : cases) {
        hmtest::TempDir home;
        home.Write("hollowmere.ini", c.text);
        Settings s = DefaultSettings(home.path());
        std::string error;
        EXPECT_FALSE(LoadSettings(home.path(), s, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(s.drives.size(), 3u) << "the defaults stay";
    }
}

}  // namespace
}  // namespace platform
