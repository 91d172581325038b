#include "shared/ui/toolkit.h"

namespace ui {

platform::Palette NormalPalette() {
    return {0, 1, 2, 3, 4, 32, 20, 7, 56, 24, 16, 59, 60, 48, 62, 63};
}

platform::Palette TitlePalette() {
    return {0, 32, 16, 4, 7, 2, 46, 20, 14, 43, 54, 55, 36, 48, 38, 63};
}

void SectionPanel(platform::Machine& m, int x1, int y1, int x2, int y2, int style) {
    platform::Screen& screen = m.screen;
    constexpr int d = 1;
    if (style != 16) {
        screen.Box(x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
        screen.Box(x1, y1, x2, y2, 0);
        screen.Line(x1 - d, y2 + d, x2 + d, y2 + d, 8);
        screen.Line(x2 + d, y1 - d, x2 + d, y2 + d, 8);
        screen.Line(x1 - d, y1 - d, x2, y1 - d, style);
        screen.Line(x1 - d, y1 - d, x1 - d, y2, style);
    }
    if (style == 16 || style == 12) screen.Box(x1 - 2, y1 - 2, x2 + 2, y2 + 2, 15);
}

void ClearPanel(platform::Machine& m, int x1, int y1, int x2, int y2) {
    platform::Screen& screen = m.screen;
    screen.Box(x1, y1, x2, y2, 8);
    screen.Paint(x1 + 2, y1 + 2, 0, 8);
    screen.Paint(x1 + 2, y1 + 2, 1, 8);
    screen.Box(x1, y1, x2, y2, 1);
}

void HelpPanel(platform::Machine& m) { ClearPanel(m, 176, 27, 472, 323); }

void PrintAt(platform::Machine& m, int row, int column, std::string_view text) {
    m.screen.Locate(row, column);
    m.screen.Print(text);
}

void MarkChoice(platform::Machine& m, int r1, int c1, int r2, int c2, int r3, int c3) {
    PrintAt(m, r1, c1, " ");
    PrintAt(m, r2, c2, "x");
    PrintAt(m, r3, c3, " ");
}

}  // namespace ui
