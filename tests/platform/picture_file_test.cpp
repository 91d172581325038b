#include "platform/picture_file.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureFile, PlanesRoundTripEveryAttribute) {
    platform::Screen source;
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; x += 1) source.PSet(x, y, (x / 3 + y) % 16);
    platform::Screen copy;
    copy.FillBox(0, 0, 639, 349, 9);  // whatever was there is replaced
    for (int plane = 0; plane < 4; ++plane) {
        std::vector<uint8_t> file = platform::PlaneFileBytes(source, plane);
        ASSERT_EQ(file.size(), 28007u);
        EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 7),
                  (std::vector<uint8_t>{0xFD, 0x00, 0xA0, 0x00, 0x00, 0x60, 0x6D}));
        std::span<const uint8_t> data;
        ASSERT_TRUE(platform::PlaneData(file, data, true));
        platform::DrawPlane(copy, plane, data);
    }
    EXPECT_EQ(copy.Save(0, 0, 639, 349).pixels, source.Save(0, 0, 639, 349).pixels);
    EXPECT_EQ(platform::PlaneFileName("page1", 3), "page13.GRA");
}

TEST(PictureFile, ByteLayoutIsRowMajorLeftmostPixelInBit7) {
    platform::Screen s;
    s.PSet(8 * 5, 2, 1);      // byte 2 * 80 + 5 of plane 0, bit 7
    s.PSet(8 * 5 + 7, 2, 8);  // same byte of plane 3, bit 0
    EXPECT_EQ(platform::PlaneFileBytes(s, 0)[7 + 165], 0x80);
    EXPECT_EQ(platform::PlaneFileBytes(s, 3)[7 + 165], 0x01);
}

TEST(PictureFile, ShortOrForeignFilesAreRefused) {
    std::vector<uint8_t> file(28006, 0);
    std::span<const uint8_t> data;
    EXPECT_FALSE(platform::PlaneData(file, data, false));
    file.resize(28007);
    EXPECT_FALSE(platform::PlaneData(file, data, true));  // no header
    EXPECT_TRUE(platform::PlaneData(file, data, false));  // LoadPicture reads the data anyway
    EXPECT_EQ(data.size(), 28000u);
}

}  // namespace
