#include "clubhouse/stats/round_name.h"

#include <string_view>

#include "platform/machine.h"

namespace clubhouse {

namespace {
constexpr unsigned char kEnter = 13, kEsc = 27, kBackspace = 8;
// Taken after the first character only.
constexpr std::string_view kLaterOnly = "!#$%&-@[]^_{}~";
// Refused everywhere: a quote breaks the quoted text of a record file; < > ? \ | are not file
// name characters or change which file is meant.
constexpr std::string_view kRefused = "\"<>?\\|";

void RefuseKey(platform::Machine& m) { m.speaker.Tone(1500, 0.5); }
}  // namespace

NameChar ClassifyNameChar(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return NameChar::Letter;
    if (c >= '0' && c <= '9') return NameChar::LaterOnly;
    const char ch = static_cast<char>(c);
    if (kLaterOnly.find(ch) != std::string_view::npos) return NameChar::LaterOnly;
    if (kRefused.find(ch) != std::string_view::npos) return NameChar::Refused;
    return NameChar::Ignored;
}

RoundNameEntry EnterRoundName(platform::Machine& m, int maxLength) {
    RoundNameEntry entry;
    for (;;) {
        const platform::Key key = m.TakeKey();
        if (key.extended()) continue;
        const unsigned char c = key.character;
        if (c == kEnter) return entry;
        if (c == kEsc) {
            entry.aborted = true;
            return entry;
        }
        if (c == kBackspace) {
            if (entry.name.empty()) {
                RefuseKey(m);
                continue;
            }
            entry.name.pop_back();
            auto& s = m.screen;
            const int column = s.cursorColumn() > 1 ? s.cursorColumn() - 1 : 1;
            const int row = s.cursorRow();
            s.Locate(row, column);
            s.Print(" ");
            s.Locate(row, column);
            continue;
        }
        const NameChar kind = ClassifyNameChar(c);
        if (kind == NameChar::Ignored) continue;
        if (kind == NameChar::Refused || (kind == NameChar::LaterOnly && entry.name.empty()) ||
            static_cast<int>(entry.name.size()) >= maxLength) {
            RefuseKey(m);
            continue;
        }
        entry.name.push_back(static_cast<char>(c));
        m.screen.Print(std::string(1, static_cast<char>(c)));
    }
}

}  // namespace clubhouse
