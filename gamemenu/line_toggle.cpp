#include "gamemenu/line_toggle.h"

#include <algorithm>

namespace gamemenu {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(char a, char b) { return Lower(a) == Lower(b); }

bool BeginsWithRemark(std::string_view line) {
    constexpr std::string_view kRemark = "rem ";
    return line.size() >= kRemark.size() &&
           std::equal(kRemark.begin(), kRemark.end(), line.begin(), SameIgnoringCase);
}

}  // namespace

ToggledFile ToggleLines(std::string_view contents, std::string_view search) {
    ToggledFile result;
    result.text.reserve(contents.size() + 64);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = contents.find('\n', start);
        if (end == std::string_view::npos) break;
        const std::string_view line = contents.substr(start, end + 1 - start);
        // The piece compared never takes in the line feed itself.
        const std::string_view searched = line.substr(0, line.size() - 1);
        const bool holds =
            !search.empty() && std::search(searched.begin(), searched.end(), search.begin(),
                                           search.end(), SameIgnoringCase) != searched.end();
        if (holds) {
            LineChange change;
            change.found = std::string(line);
            change.enabled = BeginsWithRemark(line);
            change.changed =
                change.enabled ? std::string(line.substr(4)) : "REM " + std::string(line);
            result.text += change.changed;
            result.changes.push_back(std::move(change));
        } else {
            result.text += line;
        }
        start = end + 1;
    }
    result.text += contents.substr(start);
    return result;
}

std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace gamemenu
