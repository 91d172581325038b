#include "clubhouse/ui/field_entry.h"

#include <optional>

namespace ui {
namespace {

// The end code of an extended key; none for the extended keys a field ignores.
std::optional<int> ExtendedEndCode(uint8_t scan) {
    switch (static_cast<platform::ScanCode>(scan)) {
        case platform::ScanCode::Up:
        case platform::ScanCode::Tab:  // Shift+Tab
            return kFieldUp;
        case platform::ScanCode::Down:
            return kFieldDown;
        case platform::ScanCode::Right:
            return kFieldRight;
        case platform::ScanCode::Left:
            return kFieldLeft;
        case platform::ScanCode::PgUp:
            return kFieldPgUp;
        case platform::ScanCode::PgDn:
            return kFieldPgDn;
        case platform::ScanCode::F10:
            return kFieldF10;
        case platform::ScanCode::F1:
            return kFieldF1;
        case platform::ScanCode::Q:
            return kFieldQuit;  // Alt+Q
        default:
            return std::nullopt;
    }
}

// Moves the cursor one cell back; at column 1 to the end of the row above (a field that wrapped).
void CursorBack(platform::Screen& screen) {
    const int row = screen.cursorRow();
    const int column = screen.cursorColumn();
    if (column > 1) {
        screen.Locate(row, column - 1);
    } else if (row > 1) {
        screen.Locate(row - 1, screen.columns());
    }
}

}  // namespace

void FieldEntry(platform::Machine& m, std::string& text, int& code, int length) {
    platform::Screen& screen = m.screen;
    text.clear();
    code = kFieldEnter;
    int count = 0;
    while (true) {
        const platform::Key key = m.TakeKey();
        if (key.extended()) {
            if (const std::optional<int> endCode = ExtendedEndCode(key.scan)) {
                code = *endCode;
                return;
            }
            continue;
        }
        switch (key.character) {
            case 9:  // Tab
                code = kFieldDown;
                return;
            case 8:  // Backspace
                if (text.empty()) {
                    m.speaker.Beep();
                } else {
                    text.pop_back();
                    CursorBack(screen);
                    screen.Print(" ");
                    CursorBack(screen);
                    --count;
                }
                continue;
            case 13:  // Enter
                code = kFieldEnter;
                return;
            case 27:  // Esc
                continue;
            case '"':  // cannot be stored inside a quoted text of a record file
                m.speaker.Beep();
                continue;
            default:
                break;
        }
        screen.Print(std::string(1, static_cast<char>(key.character)));
        text += static_cast<char>(key.character);
        ++count;
        if (count >= length) {
            code = kFieldEnter;
            return;
        }
    }
}

}  // namespace ui
