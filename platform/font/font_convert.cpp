// Build-time converter: reads the Uni2-VGA console fonts (PSF1 with a Unicode table), picks the
// glyph of every code page 437 character through the table and writes the three fonts as a C++
// source. Glyphs the fonts lack get hand-made substitutes.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "cp437_table.h"

namespace {

using platform::kCp437;

// Second choices where a font may lack the first.
const std::map<int, std::vector<uint16_t>> kAlternates = {
    {16, {0x25BA}},  {17, {0x25C4}},  {225, {0x03B2}}, {230, {0x03BC}}, {234, {0x2126}},
    {235, {0x00F0}}, {238, {0x2208}}, {249, {0x2022}}, {250, {0x22C5}},
};

// Hand-made 8-row designs for glyphs the fonts lack, stretched to the cell height.
const std::map<int, std::array<uint8_t, 8>> kSubstitutes = {
    {158, {0xE0, 0x90, 0x94, 0xEE, 0x84, 0x84, 0x83, 0x00}},  // Pt ligature
    {236, {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}},  // infinity
    {239, {0x00, 0x38, 0x6C, 0xC6, 0xC6, 0xC6, 0xC6, 0x00}},  // intersection
    {240, {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00}},  // identical to
    {252, {0xD8, 0x6C, 0x6C, 0x6C, 0x00, 0x00, 0x00, 0x00}},  // superscript n
};

struct Psf {
    int height = 0;
    std::vector<uint8_t> glyphs;              // count * height
    std::map<uint16_t, int> glyphOfUnicode;   // first glyph of each code point
    std::map<int, uint16_t> firstUnicode;     // the code point a glyph is listed under first
    std::map<uint16_t, int> positionInGlyph;  // where the code point stands in that list
};

bool ReadPsf(const char* path, Psf& font) {
    gzFile file = gzopen(path, "rb");
    if (!file) {
        std::fprintf(stderr, "font_convert: cannot open %s\n", path);
        return false;
    }
    std::vector<uint8_t> data;
    uint8_t buffer[8192];
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0)
        data.insert(data.end(), buffer, buffer + n);
    gzclose(file);
    if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) {
        std::fprintf(stderr, "font_convert: %s is not a PSF1 font\n", path);
        return false;
    }
    int mode = data[2];
    font.height = data[3];
    int count = (mode & 1) ? 512 : 256;
    std::size_t glyphBytes = static_cast<std::size_t>(count) * font.height;
    if (!(mode & 2) || data.size() < 4 + glyphBytes) {
        std::fprintf(stderr, "font_convert: %s has no Unicode table\n", path);
        return false;
    }
    font.glyphs.assign(data.begin() + 4, data.begin() + 4 + glyphBytes);
    std::size_t pos = 4 + glyphBytes;
    for (int glyph = 0; glyph < count && pos + 1 < data.size(); ++glyph) {
        bool sequence = false;  // after FFFE come combining sequences, which we skip
        int index = 0;
        while (pos + 1 < data.size()) {
            uint16_t u = static_cast<uint16_t>(data[pos] | (data[pos + 1] << 8));
            pos += 2;
            if (u == 0xFFFF) break;
            if (u == 0xFFFE) sequence = true;
            if (sequence) continue;
            if (font.glyphOfUnicode.emplace(u, glyph).second) font.positionInGlyph[u] = index;
            if (index == 0) font.firstUnicode[glyph] = u;
            ++index;
        }
    }
    return true;
}

using Glyphs = std::vector<uint8_t>;  // 256 * height

// Arms of the box-drawing characters: up, down, left, right; 0 none, 1 single, 2 double.
struct Arms {
    int up, down, left, right;
};
const std::map<int, Arms> kBoxArms = {
    {179, {1, 1, 0, 0}}, {180, {1, 1, 1, 0}}, {181, {1, 1, 2, 0}}, {182, {2, 2, 1, 0}},
    {183, {0, 2, 1, 0}}, {184, {0, 1, 2, 0}}, {185, {2, 2, 2, 0}}, {186, {2, 2, 0, 0}},
    {187, {0, 2, 2, 0}}, {188, {2, 0, 2, 0}}, {189, {2, 0, 1, 0}}, {190, {1, 0, 2, 0}},
    {191, {0, 1, 1, 0}}, {192, {1, 0, 0, 1}}, {193, {1, 0, 1, 1}}, {194, {0, 1, 1, 1}},
    {195, {1, 1, 0, 1}}, {196, {0, 0, 1, 1}}, {197, {1, 1, 1, 1}}, {198, {1, 1, 0, 2}},
    {199, {2, 2, 0, 1}}, {200, {2, 0, 0, 2}}, {201, {0, 2, 0, 2}}, {202, {2, 0, 2, 2}},
    {203, {0, 2, 2, 2}}, {204, {2, 2, 0, 2}}, {205, {0, 0, 2, 2}}, {206, {2, 2, 2, 2}},
    {207, {1, 0, 2, 2}}, {208, {2, 0, 1, 1}}, {209, {0, 1, 2, 2}}, {210, {0, 2, 1, 1}},
    {211, {2, 0, 0, 1}}, {212, {1, 0, 0, 2}}, {213, {0, 1, 0, 2}}, {214, {0, 2, 0, 1}},
    {215, {2, 2, 1, 1}}, {216, {1, 1, 2, 2}}, {217, {1, 0, 1, 0}}, {218, {0, 1, 0, 1}},
};

// Draws a box-drawing character: single lines in columns 3-4 and row m (the font's own line),
// double lines in columns 1-2 and 5-6 and rows m-1 and m+1, joined as the PC font joins them.
void DrawBox(uint8_t* rows, int h, int m, Arms a) {
    auto set = [&](int x1, int x2, int y1, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) rows[y] |= static_cast<uint8_t>(0x80 >> x);
    };
    const int top = m - 1, bottom = m + 1;
    const bool hDouble = a.left == 2 || a.right == 2, hBoth = a.left == 2 && a.right == 2;
    const bool vDouble = a.up == 2 || a.down == 2, vBoth = a.up == 2 && a.down == 2;
    if (a.up == 1) set(3, 4, 0, a.down ? m : hBoth ? top : hDouble ? bottom : m);
    if (a.down == 1) set(3, 4, a.up ? m : hBoth ? bottom : hDouble ? top : m, h - 1);
    if (a.up == 2) {
        set(1, 2, 0, a.left == 2 ? top : a.down == 2 ? m : a.right == 2 ? bottom : m);
        set(5, 6, 0, a.right == 2 ? top : a.down == 2 ? m : a.left == 2 ? bottom : m);
    }
    if (a.down == 2) {
        set(1, 2, a.left == 2 ? bottom : a.up == 2 ? m : a.right == 2 ? top : m, h - 1);
        set(5, 6, a.right == 2 ? bottom : a.up == 2 ? m : a.left == 2 ? top : m, h - 1);
    }
    if (a.left == 1) set(0, vBoth ? 1 : vDouble ? 6 : 4, m, m);
    if (a.right == 1) set(vBoth ? 6 : vDouble ? 1 : 3, 7, m, m);
    if (a.left == 2) {
        set(0, a.up == 2 ? 2 : a.right == 2 ? 7 : a.down == 2 ? 6 : 4, top, top);
        set(0, a.down == 2 ? 2 : a.right == 2 ? 7 : a.up == 2 ? 6 : 4, bottom, bottom);
    }
    if (a.right == 2) {
        set(a.up == 2 ? 5 : a.left == 2 ? 0 : a.down == 2 ? 1 : 3, 7, top, top);
        set(a.down == 2 ? 5 : a.left == 2 ? 0 : a.up == 2 ? 1 : 3, 7, bottom, bottom);
    }
}

// The four solid triangles (16 right, 17 left, 30 up, 31 down), centred on row m.
void DrawTriangle(uint8_t* rows, int h, int m, int code) {
    static constexpr uint8_t kRight8[] = {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80};
    static constexpr uint8_t kRight14[] = {0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFE,
                                           0xF8, 0xF0, 0xE0, 0xC0, 0x80};
    static constexpr uint8_t kUp8[] = {0x10, 0x38, 0x7C, 0xFE};
    static constexpr uint8_t kUp14[] = {0x10, 0x38, 0x38, 0x7C, 0x7C, 0xFE, 0xFE};
    const bool small = h < 14;
    const uint8_t* shape =
        code == 16 || code == 17 ? (small ? kRight8 : kRight14) : (small ? kUp8 : kUp14);
    const int n = code == 16 || code == 17 ? (small ? 7 : 11) : (small ? 4 : 7);
    const int first = std::max(0, m - n / 2);
    for (int i = 0; i < n && first + i < h; ++i) {
        uint8_t b = shape[code == 31 ? n - 1 - i : i];
        if (code == 17) {
            uint8_t mirrored = 0;
            for (int k = 0; k < 8; ++k)
                if (b & (1 << k)) mirrored |= static_cast<uint8_t>(0x80 >> k);
            b = mirrored;
        }
        rows[first + i] = b;
    }
}

// 8x8 designs replacing the Greek and mathematical glyphs of the 8-row console font, whose
// bitmaps in that range do not show the characters its table names.
const std::map<int, std::array<uint8_t, 8>> kFix8x8 = {
    {224, {0x00, 0x00, 0x76, 0xDC, 0xC8, 0xDC, 0x76, 0x00}},
    {226, {0x00, 0xFC, 0xCC, 0xC0, 0xC0, 0xC0, 0xC0, 0x00}},
    {227, {0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x6C, 0x00}},
    {228, {0xFC, 0xCC, 0x60, 0x30, 0x60, 0xCC, 0xFC, 0x00}},
    {229, {0x00, 0x00, 0x7E, 0xD8, 0xD8, 0xD8, 0x70, 0x00}},
    {231, {0x00, 0x76, 0xDC, 0x18, 0x18, 0x18, 0x18, 0x00}},
    {232, {0xFC, 0x30, 0x78, 0xCC, 0xCC, 0x78, 0x30, 0xFC}},
    {233, {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00}},
    {234, {0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00}},
    {235, {0x1C, 0x30, 0x18, 0x7C, 0xCC, 0xCC, 0x78, 0x00}},
    {236, {0x00, 0x00, 0x7E, 0xDB, 0xDB, 0x7E, 0x00, 0x00}},
    {237, {0x06, 0x0C, 0x7E, 0xDB, 0xDB, 0x7E, 0x60, 0xC0}},
    {238, {0x38, 0x60, 0xC0, 0xF8, 0xC0, 0x60, 0x38, 0x00}},
    {239, {0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x00}},
    {240, {0x00, 0xFC, 0x00, 0xFC, 0x00, 0xFC, 0x00, 0x00}},
};

bool Blank(const Glyphs& g, int h, int code) {
    for (int r = 0; r < h; ++r)
        if (g[code * h + r]) return false;
    return true;
}

// Picks each code's glyph through the table. A code is missing when the font has no glyph for
// it, or only one that stands first for another code page 437 character (the console fonts
// show double lines as single ones and triangles as arrows), or only a blank one.
Glyphs Convert(const Psf& font, std::vector<bool>& missing) {
    const int h = font.height;
    Glyphs out(256 * h, 0);
    missing.assign(256, false);
    std::map<uint16_t, int> codeOfUnicode;
    for (int code = 0; code < 256; ++code) codeOfUnicode[kCp437[code]] = code;
    auto find = [&](uint16_t u, int code) {
        auto it = font.glyphOfUnicode.find(u);
        if (it == font.glyphOfUnicode.end()) return -1;
        if (font.positionInGlyph.at(u) > 0) {
            auto other = codeOfUnicode.find(font.firstUnicode.at(it->second));
            if (other != codeOfUnicode.end() && other->second != code) return -1;
        }
        return it->second;
    };
    for (int code = 1; code < 256; ++code) {
        if (code == 32 || code == 255) continue;  // blank
        int glyph = find(kCp437[code], code);
        if (glyph < 0 && kAlternates.count(code)) {
            for (uint16_t u : kAlternates.at(code)) {
                if ((glyph = find(u, code)) >= 0) break;
            }
        }
        if (glyph < 0) {
            missing[code] = true;
            continue;
        }
        for (int r = 0; r < h; ++r) out[code * h + r] = font.glyphs[glyph * h + r];
        if (Blank(out, h, code)) missing[code] = true;
    }
    return out;
}

// Fills what a font lacks: drawn box characters and triangles, the 8x8 fixes, glyphs of the
// nearest other height stretched, then the hand-made designs.
void Complete(Glyphs& g, int h, const std::vector<bool>& missing,
              const std::vector<std::pair<const Glyphs*, int>>& others,
              const std::vector<std::vector<bool>>& othersMissing) {
    int m = h / 2;
    for (int r = 0; r < h; ++r)
        if (g[196 * h + r] == 0xFF) m = r;
    for (int code = 1; code < 256; ++code) {
        uint8_t* rows = &g[code * h];
        if (h == 8 && kFix8x8.count(code)) {
            for (int r = 0; r < 8; ++r) rows[r] = kFix8x8.at(code)[r];
            continue;
        }
        if (!missing[code]) continue;
        std::fill(rows, rows + h, 0);
        if (kBoxArms.count(code)) {
            DrawBox(rows, h, m, kBoxArms.at(code));
            continue;
        }
        if (code == 16 || code == 17 || code == 30 || code == 31) {
            DrawTriangle(rows, h, m, code);
            continue;
        }
        bool done = false;
        for (std::size_t i = 0; i < others.size() && !done; ++i) {
            if (othersMissing[i][code]) continue;
            const Glyphs& o = *others[i].first;
            const int oh = others[i].second;
            for (int r = 0; r < h; ++r) rows[r] = o[code * oh + r * oh / h];
            done = true;
        }
        if (done) continue;
        if (code == 169) {
            // reversed not sign: the not sign mirrored
            for (int r = 0; r < h; ++r) {
                uint8_t b = g[170 * h + r], mirrored = 0;
                for (int i = 0; i < 8; ++i)
                    if (b & (1 << i)) mirrored |= static_cast<uint8_t>(0x80 >> i);
                rows[r] = mirrored;
            }
        } else if (kSubstitutes.count(code)) {
            const auto& design = kSubstitutes.at(code);
            for (int r = 0; r < h; ++r) rows[r] = design[r * 8 / h];
        } else {
            // Unforeseen lack: a framed box with the code's low bits inside, still distinct.
            std::fprintf(stderr, "font_convert: no glyph for code %d (U+%04X), substituted\n", code,
                         kCp437[code]);
            for (int r = 0; r < h; ++r) {
                uint8_t row = 0x81;
                if (r == 0 || r == h - 1) row = 0xFF;
                if (r == h / 2) row = static_cast<uint8_t>(0x81 | ((code & 0x3F) << 1));
                rows[r] = row;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: font_convert OUT.cpp VGA8.psf.gz VGA14.psf.gz VGA16.psf.gz\n");
        return 2;
    }
    std::string text =
        "// Generated by font_convert from the Uni2-VGA console fonts.\n"
        "#include <cstdint>\n\nnamespace platform {\n";
    const char* names[3] = {"kFont8x8", "kFont8x14", "kFont8x16"};
    const int heights[3] = {8, 14, 16};
    Glyphs glyphs[3];
    std::vector<bool> missing[3];
    for (int i = 0; i < 3; ++i) {
        Psf font;
        if (!ReadPsf(argv[2 + i], font)) return 1;
        if (font.height != heights[i]) {
            std::fprintf(stderr, "font_convert: %s is %d rows high, not %d\n", argv[2 + i],
                         font.height, heights[i]);
            return 1;
        }
        glyphs[i] = Convert(font, missing[i]);
    }
    // Other heights to borrow from, nearest first: 8 <- 14, 16; 14 <- 16, 8; 16 <- 14, 8.
    const int order[3][2] = {{1, 2}, {2, 0}, {1, 0}};
    Glyphs original[3] = {glyphs[0], glyphs[1], glyphs[2]};
    for (int i = 0; i < 3; ++i) {
        std::vector<std::pair<const Glyphs*, int>> others;
        std::vector<std::vector<bool>> othersMissing;
        for (int k : order[i]) {
            others.push_back({&original[k], heights[k]});
            std::vector<bool> lack = missing[k];
            // The 8-row font's Greek range is replaced, so it lends none of it.
            if (k == 0)
                for (int c = 224; c <= 240; ++c) lack[c] = true;
            othersMissing.push_back(lack);
        }
        Complete(glyphs[i], heights[i], missing[i], others, othersMissing);
    }
    for (int i = 0; i < 3; ++i) {
        text += "extern const uint8_t " + std::string(names[i]) + "[" +
                std::to_string(glyphs[i].size()) + "];\n";
        text += "const uint8_t " + std::string(names[i]) + "[" + std::to_string(glyphs[i].size()) +
                "] = {";
        for (std::size_t k = 0; k < glyphs[i].size(); ++k) {
            if (k % 16 == 0) text += "\n   ";
            char cell[8];
            std::snprintf(cell, sizeof cell, " 0x%02X,", glyphs[i][k]);
            text += cell;
        }
        text += "\n};\n";
    }
    text += "}  // namespace platform\n";
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out)) {
        std::fprintf(stderr, "font_convert: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
