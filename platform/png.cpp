#include "platform/png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <numeric>

namespace platform {

namespace {

// libpng reports errors by longjmp; this keeps the message for the caller.
struct PngErrors {
    char message[256] = "";
};

void OnPngError(png_structp png, png_const_charp text) {
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", text);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Only plain data crosses setjmp here, as libpng's error handling requires.
bool WriteRows(std::FILE* file, const IndexedImage& image, const png_color* colours, int count,
               const png_bytep* rows, PngErrors& errors) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    const int depth = count <= 16 ? 4 : 8;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), depth, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours, count);
    png_set_pHYs(png, info, static_cast<png_uint_32>(image.aspectX),
                 static_cast<png_uint_32>(image.aspectY), PNG_RESOLUTION_UNKNOWN);
    png_write_info(png, info);
    if (depth == 4) png_set_packing(png);
    png_write_image(png, const_cast<png_bytepp>(rows));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void ScreenPixelAspect(const Screen& screen, int& aspectX, int& aspectY) {
    // A pixel is (4 / width) / (3 / height) as wide as high; pHYs gives its inverse ratio.
    int x = 3 * screen.width(), y = 4 * screen.height();
    int g = std::gcd(x, y);
    aspectX = x / g;
    aspectY = y / g;
}

bool WriteIndexedPng(const IndexedImage& image, const std::string& hostPath, std::string& error) {
    const int count = static_cast<int>(image.palette.size());
    if (image.width <= 0 || image.height <= 0 || count < 1 || count > 256 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        error = "cannot write " + hostPath + ": bad image";
        return false;
    }
    std::vector<png_color> colours(count);
    for (int i = 0; i < count; ++i) {
        colours[i] = {static_cast<png_byte>(image.palette[i] >> 16),
                      static_cast<png_byte>(image.palette[i] >> 8),
                      static_cast<png_byte>(image.palette[i])};
    }
    std::vector<png_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y) {
        rows[y] = const_cast<png_bytep>(&image.pixels[static_cast<size_t>(y) * image.width]);
    }
    const std::string temp = hostPath + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        error = "cannot write " + hostPath;
        return false;
    }
    PngErrors errors;
    bool ok = WriteRows(file, image, colours.data(), count, rows.data(), errors);
    ok = (std::fclose(file) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), hostPath.c_str()) != 0) {
        std::remove(temp.c_str());
        error = "cannot write " + hostPath + (errors.message[0] ? ": " : "") + errors.message;
        return false;
    }
    return true;
}

bool WritePng(const Screen& screen, const std::string& hostPath, std::string& error) {
    IndexedImage image;
    image.width = screen.width();
    image.height = screen.height();
    image.pixels.assign(screen.pixels(), screen.pixels() + image.width * image.height);
    for (int i = 0; i < 16; ++i) image.palette.push_back(screen.Rgb(i));
    ScreenPixelAspect(screen, image.aspectX, image.aspectY);
    return WriteIndexedPng(image, hostPath, error);
}

bool WriteRgbPng(const RgbImage& image, const std::string& hostPath, std::string& error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        error = "cannot write " + hostPath + ": bad image";
        return false;
    }
    std::vector<png_byte> bytes(image.pixels.size() * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        bytes[3 * i] = static_cast<png_byte>(image.pixels[i] >> 16);
        bytes[3 * i + 1] = static_cast<png_byte>(image.pixels[i] >> 8);
        bytes[3 * i + 2] = static_cast<png_byte>(image.pixels[i]);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    const std::string temp = hostPath + ".tmp";
    if (!png_image_write_to_file(&png, temp.c_str(), 0, bytes.data(), 0, nullptr) ||
        std::rename(temp.c_str(), hostPath.c_str()) != 0) {
        error = "cannot write " + hostPath + (png.message[0] ? ": " : "") + png.message;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool ReadPng(const std::string& hostPath, RgbImage& image, std::string& error) {
    // A file that is not a PNG is named as such, not as libpng's read error.
    if (FILE* file = std::fopen(hostPath.c_str(), "rb")) {
        png_byte signature[8] = {};
        const size_t got = std::fread(signature, 1, sizeof signature, file);
        std::fclose(file);
        if (got != sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0) {
            error = hostPath + " is not a PNG file";
            return false;
        }
    } else {
        error = "cannot read " + hostPath + ": " + std::strerror(errno);
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, hostPath.c_str())) {
        error = "cannot read " + hostPath + ": " + png.message;
        return false;
    }
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buffer(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, buffer.data(), 0, nullptr)) {
        error = "cannot read " + hostPath + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = static_cast<uint32_t>(buffer[3 * i]) << 16 |
                          static_cast<uint32_t>(buffer[3 * i + 1]) << 8 | buffer[3 * i + 2];
    }
    return true;
}

}  // namespace platform
