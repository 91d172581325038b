#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shared/ui/toolkit.h"
#include "tests/support/toolkit_fixture.h"

namespace {

using toolkit_test::Rig;

// The attribute a test picture gives each pixel.
int PatternAt(int x, int y) { return (x / 8 + y / 3 + (x % 8 == 0 ? 5 : 0)) % 16; }

// The plane file of a picture, as the clubhouse's pictures are stored.
std::string PlaneFile(int plane) {
    std::string file = {'\xFD', '\x00', '\xA0', '\x00', '\x00', '\x60', '\x6D'};
    for (int i = 0; i < 28000; ++i) {
        uint8_t byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
            const int x = 8 * (i % 80) + bit, y = i / 80;
            if (PatternAt(x, y) >> plane & 1) byte |= static_cast<uint8_t>(0x80 >> bit);
        }
        file += static_cast<char>(byte);
    }
    return file;
}

void Write(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

TEST(LoadPicture, DrawsTheFourPlanesWhateverTheCaseOfTheNames) {
    Rig rig;
    const char* names[] = {"pic0.gra", "PIC1.GRA", "Pic2.Gra", "pIC3.gRA"};
    for (int k = 0; k < 4; ++k) Write(rig.driveC() + "/" + names[k], PlaneFile(k));
    platform::Machine& m = rig.m();
    ui::LoadPicture(m, "PIC");
    for (int y = 0; y < 350; y += 7) {
        for (int x = 0; x < 640; x += 3) {
            ASSERT_EQ(m.screen.Point(x, y), PatternAt(x, y)) << x << "," << y;
        }
    }
    // Drawing afterwards reaches every plane again.
    m.screen.FillBox(10, 10, 20, 20, 9);
    EXPECT_EQ(m.screen.Point(15, 15), 9);
}

TEST(LoadPicture, AMissingPlaneIsFileNotFoundAndDrawsNothing) {
    Rig rig;
    for (int k = 0; k < 3; ++k) {
        Write(rig.driveC() + "/nclubs" + std::to_string(k) + ".GRA", PlaneFile(k));
    }
    platform::Machine& m = rig.m();
    m.screen.FillBox(0, 0, 639, 349, 6);
    try {
        ui::LoadPicture(m, "nclubs");
        ADD_FAILURE() << "no error";
    } catch (const platform::DosError& error) {
        EXPECT_EQ(error.code, platform::kFileNotFound);
        EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_EQ(m.screen.Point(100, 100), 6);
}

TEST(LoadPicture, AFileThatIsNoPictureIsRefused) {
    for (const std::string& bad : {std::string("hello"), std::string(28007, 'x')}) {
        Rig rig;
        for (int k = 0; k < 4; ++k) {
            Write(rig.driveC() + "/bad" + std::to_string(k) + ".GRA", k == 2 ? bad : PlaneFile(k));
        }
        platform::Machine& m = rig.m();
        try {
            ui::LoadPicture(m, "bad");
            ADD_FAILURE() << "no error";
        } catch (const platform::DosError& error) {
            EXPECT_EQ(error.code, platform::kBadFileMode);
        }
        EXPECT_EQ(m.screen.Point(8, 0), 0);
    }
}

TEST(FileExists, FilesAndDirectoriesOfEveryAttribute) {
    Rig rig;
    platform::Machine& m = rig.m();
    Write(rig.driveC() + "/STARTUP.SDT", "x\r\n");
    Write(rig.driveC() + "/hidden.dat", "x\r\n");
    std::filesystem::create_directories(rig.driveC() + "/hmgolf/d");
    ASSERT_EQ(m.disk.SetAttributes("hidden.dat", platform::kHidden | platform::kSystem), 0);
    EXPECT_TRUE(ui::FileExists(m, "startup.sdt"));
    EXPECT_TRUE(ui::FileExists(m, "HIDDEN.DAT"));
    EXPECT_TRUE(ui::FileExists(m, "C:\\HMGOLF\\D"));
    EXPECT_FALSE(ui::FileExists(m, "START.SDT"));
    EXPECT_FALSE(ui::FileExists(m, "C:\\hmgolf\\g"));
}

}  // namespace
