#include "platform/readback.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/font.h"

namespace platform {

namespace {

using ColourCounts = std::array<int, 16>;

ColourCounts CountColours(const Screen& screen, int row, int column) {
    ColourCounts counts{};
    const int h = screen.cellHeight(), x0 = (column - 1) * 8, y0 = (row - 1) * h;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + 8; ++x) ++counts[screen.Point(x, y) & 15];
    }
    return counts;
}

// Glyph bitmaps to codes. Where glyphs look alike, printable ASCII wins, then the lower code.
std::unordered_map<std::string, uint8_t> GlyphIndex(int cellHeight) {
    std::unordered_map<std::string, uint8_t> index;
    auto add = [&](int code) {
        auto rows = Glyph(cellHeight, static_cast<uint8_t>(code));
        index.emplace(std::string(rows.begin(), rows.end()), static_cast<uint8_t>(code));
    };
    for (int code = 32; code < 127; ++code) add(code);
    for (int code = 0; code < 256; ++code) add(code);
    return index;
}

std::string CellBitmap(const Screen& screen, int row, int column, int background) {
    const int h = screen.cellHeight(), x0 = (column - 1) * 8, y0 = (row - 1) * h;
    std::string bits(h, '\0');
    for (int r = 0; r < h; ++r) {
        uint8_t b = 0;
        for (int x = 0; x < 8; ++x) {
            if (screen.Point(x0 + x, y0 + r) != background) b |= static_cast<uint8_t>(0x80 >> x);
        }
        bits[r] = static_cast<char>(b);
    }
    return bits;
}

std::optional<uint8_t> Match(const Screen& screen, int row, int column, int background,
                             const std::unordered_map<std::string, uint8_t>& index) {
    if (row < 1 || row > screen.rows() || column < 1 || column > screen.columns()) {
        return std::nullopt;
    }
    std::vector<int> candidates;
    if (background >= 0) {
        candidates.push_back(background);
    } else {
        // Colours present, most common first; ties in ascending colour order.
        ColourCounts counts = CountColours(screen, row, column);
        for (int c = 0; c < 16; ++c) {
            if (counts[c]) candidates.push_back(c);
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&](int a, int b) { return counts[a] > counts[b]; });
    }
    // A line drawn across the cell's top or bottom pixel row (a rule above or below a text)
    // covers a row the glyph leaves blank. A full edge row is taken as such a line when it runs
    // on into a neighbouring cell that no glyph explains, so "_" stays "_" and a blank under the
    // rule reads as a blank.
    auto lineEdges = [&](std::string bits, int bg) {
        const char full = static_cast<char>(0xFF);
        for (int edge : {0, static_cast<int>(bits.size()) - 1}) {
            if (bits[edge] != full) continue;
            for (int next : {column - 1, column + 1}) {
                if (next < 1 || next > screen.columns()) continue;
                const std::string beside = CellBitmap(screen, row, next, bg);
                if (beside[edge] == full && !index.contains(beside)) {
                    bits[edge] = 0;
                    break;
                }
            }
        }
        return bits;
    };
    std::optional<uint8_t> fallback;
    for (bool lines : {true, false}) {
        for (int bg : candidates) {
            std::string bits = CellBitmap(screen, row, column, bg);
            if (lines) {
                const std::string cleared = lineEdges(bits, bg);
                if (cleared == bits) continue;
                bits = cleared;
            }
            auto it = index.find(bits);
            if (it == index.end()) continue;
            if (it->second >= 32 && it->second < 127) return it->second;
            if (!fallback) fallback = it->second;
        }
        if (fallback) return fallback;
    }
    return fallback;
}

void AppendText(std::string& text, const Screen& screen, int row, int column, int length,
                int background, const std::unordered_map<std::string, uint8_t>& index) {
    for (int i = 0; i < length; ++i) {
        auto code = Match(screen, row, column + i, background, index);
        text += code ? static_cast<char>(*code) : kUnreadableCell;
    }
}

}  // namespace

std::optional<uint8_t> ReadCell(const Screen& screen, int row, int column, int background) {
    return Match(screen, row, column, background, GlyphIndex(screen.cellHeight()));
}

std::string ReadText(const Screen& screen, int row, int column, int length, int background) {
    std::string text;
    AppendText(text, screen, row, column, length, background, GlyphIndex(screen.cellHeight()));
    return text;
}

std::string ReadRow(const Screen& screen, int row) {
    return ReadText(screen, row, 1, screen.columns());
}

// The glyph index is built once for all 25 rows.
std::string ReadScreen(const Screen& screen) {
    const auto index = GlyphIndex(screen.cellHeight());
    std::string text;
    for (int row = 1; row <= screen.rows(); ++row) {
        if (row > 1) text += '\n';
        AppendText(text, screen, row, 1, screen.columns(), -1, index);
    }
    return text;
}

CellColours ReadCellColours(const Screen& screen, int row, int column) {
    ColourCounts counts = CountColours(screen, row, column);
    CellColours colours;
    colours.background =
        static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    int best = 0;
    for (int c = 0; c < 16; ++c) {
        if (c != colours.background && counts[c] > best) best = counts[c], colours.foreground = c;
    }
    return colours;
}

}  // namespace platform
