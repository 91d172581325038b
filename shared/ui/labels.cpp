#include "shared/ui/labels.h"

#include <algorithm>
#include <string>

namespace ui {
namespace {

void DrawLabel(platform::Machine& m, const LabelColours& colours, std::string_view text,
               int cellHeight, int columns) {
    platform::Screen& screen = m.screen;
    const int row = screen.cursorRow();
    const int column = screen.cursorColumn();
    bool nextRow = false;
    if (!text.empty() && text.back() == '|') {
        text.remove_suffix(1);
        nextRow = true;
    }
    const int fitting = columns + 1 - column;
    if (static_cast<int>(text.size()) > fitting) text = text.substr(0, std::max(fitting, 0));
    const int count = static_cast<int>(text.size());

    // An empty text draws no bar: it only moves the cursor (a "|" alone is a line break).
    if (count > 0) {
        const int x1 = 8 * (column - 1);
        const int y1 = cellHeight * (row - 1);
        screen.FillBox(x1, y1, x1 + 8 * count - 1, y1 + cellHeight - 1, colours.LabelBackground);
        DrawCells(screen, row, column, text, colours.LabelForeground, colours.LabelBackground);
    }
    screen.SetTextColour(colours.LabelForeground);

    // The cursor never scrolls the screen: a bar that reaches the last column of the bottom row
    // leaves the cursor in that column.
    const int lastRow = screen.rows();
    if (nextRow) {
        screen.Locate(std::min(row + 1, lastRow), 1);
    } else if (column + count <= columns) {
        screen.Locate(row, column + count);
    } else if (row < lastRow) {
        screen.Locate(row + 1, 1);
    } else {
        screen.Locate(row, columns);
    }
}

}  // namespace

void DrawCells(platform::Screen& screen, int row, int column, std::string_view text, int foreground,
               int background) {
    const int count = std::min(static_cast<int>(text.size()), screen.columns() + 1 - column);
    for (int i = 0; i < count; ++i) {
        screen.DrawGlyph(row, column + i, static_cast<uint8_t>(text[i]), foreground, background);
    }
}

void SetLabelColours(LabelColours& colours, int foreground, int background) {
    colours.LabelForeground = foreground;
    colours.LabelBackground = background;
}

void LabelBox(platform::Machine& m, const LabelColours& colours, std::string_view text) {
    DrawLabel(m, colours, text, 14, 80);
}

void LabelBoxWide(platform::Machine& m, const LabelColours& colours, std::string_view text) {
    DrawLabel(m, colours, text, 8, 80);
}

void LabelBoxNarrow(platform::Machine& m, const LabelColours& colours, std::string_view text) {
    DrawLabel(m, colours, text, 8, 40);
}

void LabelAt(platform::Machine& m, LabelColours& colours, int row, int column,
             std::string_view text, int foreground, int background) {
    SetLabelColours(colours, foreground, background);
    m.screen.Locate(row, column);
    LabelBox(m, colours, text);
}

}  // namespace ui
