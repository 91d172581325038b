#pragma once
// PNG files of the display: screenshots written indexed at native size, with a pHYs chunk that
// gives the pixel aspect of a 4:3 display, and PNG reading for picture import.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace platform {

// The screen as it shows now: 16-colour indexed PNG of width x height. Replaces the file
// atomically. False with a message on failure.
bool WritePng(const Screen& screen, const std::string& hostPath, std::string& error);

struct IndexedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;    // indices, row by row
    std::vector<uint32_t> palette;  // 0x00RRGGBB per index (at most 256)
    int aspectX = 1, aspectY = 1;   // pHYs pixels per unit; a pixel is aspectY/aspectX wide
};
bool WriteIndexedPng(const IndexedImage& image, const std::string& hostPath, std::string& error);

// Any PNG, converted to 0x00RRGGBB pixels (alpha dropped).
struct RgbImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
bool ReadPng(const std::string& hostPath, RgbImage& image, std::string& error);
// Writes the pixels as a true-colour PNG, replacing the file atomically.
bool WriteRgbPng(const RgbImage& image, const std::string& hostPath, std::string& error);

// The pHYs values of a screen mode shown at 4:3 (mode 9: 48 x 35).
void ScreenPixelAspect(const Screen& screen, int& aspectX, int& aspectY);

}  // namespace platform
