#include "platform/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

std::string TempPath(const std::string& name) {
    return (std::filesystem::path(testing::TempDir()) / name).string();
}

TEST(Png, ScreenshotRoundTripsItsColoursAndCarriesThePixelAspect) {
    struct Case {
        int mode, aspectX, aspectY;
    };
    for (Case c : {Case{9, 48, 35}, Case{7, 6, 5}, Case{8, 12, 5}}) {
        platform::Screen s;
        s.SelectMode(c.mode);
        if (c.mode == 9)
            s.ApplyPalette({0, 32, 16, 4, 7, 2, 46, 20, 14, 43, 54, 55, 36, 48, 38, 63});
        for (int i = 0; i < 16; ++i) s.FillBox(i * 10, i, i * 10 + 9, 100 + i, i);
        s.Print("PNG");
        const std::string path = TempPath("shot" + std::to_string(c.mode) + ".png");
        std::string error;
        ASSERT_TRUE(platform::WritePng(s, path, error)) << error;

        platform::RgbImage image;
        ASSERT_TRUE(platform::ReadPng(path, image, error)) << error;
        ASSERT_EQ(image.width, s.width());
        ASSERT_EQ(image.height, s.height());
        int wrong = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                wrong += image.pixels[y * s.width() + x] != s.Rgb(s.Point(x, y));
        EXPECT_EQ(wrong, 0) << "mode " << c.mode;

        png_image info{};
        info.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&info, path.c_str()));
        EXPECT_TRUE(info.format & PNG_FORMAT_FLAG_COLORMAP);
        png_image_free(&info);

        // pHYs: read the chunk with the full API.
        std::FILE* f = std::fopen(path.c_str(), "rb");
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop pinfo = png_create_info_struct(png);
        png_init_io(png, f);
        png_read_info(png, pinfo);
        png_uint_32 px = 0, py = 0;
        int unit = -1;
        ASSERT_TRUE(png_get_pHYs(png, pinfo, &px, &py, &unit));
        EXPECT_EQ(px, static_cast<png_uint_32>(c.aspectX));
        EXPECT_EQ(py, static_cast<png_uint_32>(c.aspectY));
        EXPECT_EQ(png_get_bit_depth(png, pinfo), 4);
        png_destroy_read_struct(&png, &pinfo, nullptr);
        std::fclose(f);
    }
}

TEST(Png, FailuresAreReportedAndLeaveNoFile) {
    platform::Screen s;
    std::string error;
    EXPECT_FALSE(platform::WritePng(s, TempPath("no/such/folder/x.png"), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);

    const std::string junk = TempPath("junk.png");
    std::ofstream(junk) << "not a png";
    platform::RgbImage image;
    error.clear();
    EXPECT_FALSE(platform::ReadPng(junk, image, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
