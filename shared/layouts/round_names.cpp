#include "shared/layouts/round_names.h"

#include <algorithm>

namespace layouts {

namespace {
// Taken after the first character only.
constexpr std::string_view kLaterOnly = "!#$%&-@[]^_{}~";
// Refused everywhere: a quote breaks the quoted text of a record file; < > ? \ | are not file
// name characters or change which file is meant.
constexpr std::string_view kRefused = "\"<>?\\|";
}  // namespace

NameChar ClassifyNameChar(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return NameChar::Letter;
    if (c >= '0' && c <= '9') return NameChar::LaterOnly;
    const char ch = static_cast<char>(c);
    if (kLaterOnly.find(ch) != std::string_view::npos) return NameChar::LaterOnly;
    if (kRefused.find(ch) != std::string_view::npos) return NameChar::Refused;
    return NameChar::Ignored;
}

bool SafeRoundName(std::string_view name) {
    if (name.empty() || name.size() > 8) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        const NameChar kind = ClassifyNameChar(static_cast<unsigned char>(c));
        return kind == NameChar::Letter || kind == NameChar::LaterOnly;
    });
}

}  // namespace layouts
