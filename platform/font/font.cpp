#include "platform/font.h"

#include <cstddef>

#include "platform/font/cp437_table.h"

namespace platform {

// Produced by font_convert.cpp at build time.
extern const uint8_t kFont8x8[256 * 8];
extern const uint8_t kFont8x14[256 * 14];
extern const uint8_t kFont8x16[256 * 16];

std::span<const uint8_t> FontGlyphs(int cellHeight) {
    switch (cellHeight) {
        case 14:
            return {kFont8x14, sizeof kFont8x14};
        case 16:
            return {kFont8x16, sizeof kFont8x16};
        default:
            return {kFont8x8, sizeof kFont8x8};
    }
}

std::span<const uint8_t> Glyph(int cellHeight, uint8_t code) {
    std::span<const uint8_t> glyphs = FontGlyphs(cellHeight);
    std::size_t height = glyphs.size() / 256;
    return glyphs.subspan(code * height, height);
}

char32_t Cp437ToUnicode(uint8_t code) { return kCp437[code]; }

std::optional<uint8_t> UnicodeToCp437(char32_t codePoint) {
    if (codePoint == 0) return std::nullopt;
    if (codePoint < 0x80) return static_cast<uint8_t>(codePoint);
    for (int code = 1; code < 256; ++code) {
        if (kCp437[code] == codePoint) return static_cast<uint8_t>(code);
    }
    switch (codePoint) {
        case 0x25BA:
            return 16;
        case 0x25C4:
            return 17;
        case 0x03B2:
            return 225;  // beta as sharp s
        case 0x03BC:
            return 230;  // mu
        case 0x2126:
            return 234;  // ohm as omega
        case 0x2208:
            return 238;  // element of as epsilon
    }
    return std::nullopt;
}

}  // namespace platform
