#include "clubhouse/stats/name_list.h"

#include <algorithm>

#include "shared/ui/labels.h"

namespace clubhouse {

std::vector<std::string> MatchingNames(const platform::Disk& disk, std::string_view pattern) {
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

double EdgeTone(std::string_view word) {
    if (word == "72" || word == "75") return 350;
    if (word == "80" || word == "77") return 400;
    if (word == "73") return 425;
    return 450;
}

void DrawNamePage(platform::Screen& s, const std::vector<std::string>& names, int selected) {
    const int count = static_cast<int>(names.size());
    const int first = (selected - 1) / kNamesPerPage * kNamesPerPage + 1;
    for (int k = 0; k < kNamesPerPage; ++k) {
        const int index = first + k;
        std::string text = index <= count ? names[index - 1].substr(0, 8) : std::string();
        text.resize(8, ' ');
        const int row = 8 + k % kNamesPerColumn;
        const int column = k < kNamesPerColumn ? 30 : 44;
        if (index == selected) {
            ui::DrawCells(s, row, column, text, 0, 11);
        } else {
            ui::DrawCells(s, row, column, text, 15, 1);
        }
    }
    if (count > kNamesPerColumn)
        ui::DrawCells(s, 23, 29, "- \x18\x19  PgUp  PgDn  \x1b\x1a -", 15, 1);
}

}  // namespace clubhouse
