#include "clubhouse/stats/round_name.h"

#include <string_view>

#include "platform/machine.h"
#include "shared/layouts/round_names.h"

namespace clubhouse {

using layouts::ClassifyNameChar;
using layouts::NameChar;

namespace {
constexpr unsigned char kEnter = 13, kEsc = 27, kBackspace = 8;

void RefuseKey(platform::Machine& m) { m.speaker.Tone(1500, 0.5); }
}  // namespace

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
