#pragma once
// The parts of the file lists that need nothing but the disk and the screen: the names of the
// files matching a pattern, in ascending character order, and one page of the two-column list.
// Header-only, so that the list's benchmark can drive exactly the code the picker runs.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"
#include "platform/screen.h"

namespace clubhouse {

inline constexpr int kNamesPerColumn = 14;
inline constexpr int kNamesPerPage = 28;

// The names of the matching files without their last four characters (the extension with its
// point), sorted ascending by character code.
inline std::vector<std::string> MatchingNames(const platform::Disk& disk,
                                              std::string_view pattern) {
    std::vector<platform::DirEntry> entries;
    std::vector<std::string> names;
    if (disk.List(pattern, entries) != 0) return names;
    names.reserve(entries.size());
    for (const auto& e : entries) {
        names.push_back(e.name.size() > 4 ? e.name.substr(0, e.name.size() - 4) : std::string());
    }
    // The order the bubble passes give; std::string compares bytes as unsigned characters.
    std::sort(names.begin(), names.end());
    return names;
}

// Draws the page holding `selected` (1-based): rows 8-21, columns 30 and 44, each name padded
// to 8 characters; the selection in 0 on 11, the others in 15 on 1; the hint line at (23, 29)
// while the list is longer than one column.
inline void DrawNamePage(platform::Screen& s, const std::vector<std::string>& names, int selected) {
    auto cells = [&](int row, int column, std::string_view text, int fg, int bg) {
        for (size_t i = 0; i < text.size(); ++i) {
            s.DrawGlyph(row, column + static_cast<int>(i), static_cast<uint8_t>(text[i]), fg, bg);
        }
    };
    const int count = static_cast<int>(names.size());
    const int first = (selected - 1) / kNamesPerPage * kNamesPerPage + 1;
    for (int k = 0; k < kNamesPerPage; ++k) {
        const int index = first + k;
        std::string text = index <= count ? names[index - 1].substr(0, 8) : std::string();
        text.resize(8, ' ');
        const int row = 8 + k % kNamesPerColumn;
        const int column = k < kNamesPerColumn ? 30 : 44;
        if (index == selected) {
            cells(row, column, text, 0, 11);
        } else {
            cells(row, column, text, 15, 1);
        }
    }
    if (count > kNamesPerColumn) cells(23, 29, "- \x18\x19  PgUp  PgDn  \x1b\x1a -", 15, 1);
}

}  // namespace clubhouse
