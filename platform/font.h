#pragma once
// The code page 437 fonts of the display: 8x8 (modes 7 and 8), 8x14 (mode 9) and 8x16 (the text
// display). One byte per glyph row, the leftmost pixel in bit 7.
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// The 256 glyphs of a cell height (8, 14 or 16; any other height gives the 8x8 font):
// glyph c occupies bytes [c * height, (c + 1) * height).
std::span<const uint8_t> FontGlyphs(int cellHeight);
// The rows of one glyph.
std::span<const uint8_t> Glyph(int cellHeight, uint8_t code);

// The Unicode code point of a code page 437 character (0 stays 0).
char32_t Cp437ToUnicode(uint8_t code);
// The code page 437 character of a code point; nothing where the code page has none. The
// characters the glyphs stand in for (U+25BA for 16) count as well.
std::optional<uint8_t> UnicodeToCp437(char32_t codePoint);

}  // namespace platform
