#pragma once
// Label boxes: text in one colour on a filled bar of another. The two remembered colours belong
// to the caller (one record per program run), set only through SetLabelColours.
#include <string_view>

#include "platform/machine.h"

namespace ui {

struct LabelColours {
    int LabelForeground = 0;
    int LabelBackground = 0;
};

void SetLabelColours(LabelColours& colours, int foreground, int background);

// Draws the text's characters in cells from (row, column) on, cut at the last column of the
// screen; the text cursor does not move.
void DrawCells(platform::Screen& screen, int row, int column, std::string_view text, int foreground,
               int background);

// Prints text at the text cursor in LabelForeground on a bar of LabelBackground. A text ending
// in "|" moves the cursor to column 1 of the next row afterwards; a text that would pass the
// right edge of the screen is cut there. The text colour is LabelForeground afterwards.
// LabelBox: 8x14 cells, 80 columns (mode 9); LabelBoxWide: 8x8 cells, 80 columns (mode 8);
// LabelBoxNarrow: 8x8 cells, 40 columns (mode 7).
void LabelBox(platform::Machine& m, const LabelColours& colours, std::string_view text);
// A LabelBox of text at (row, column) in foreground on background (the colours set first).
void LabelAt(platform::Machine& m, LabelColours& colours, int row, int column,
             std::string_view text, int foreground, int background);
void LabelBoxWide(platform::Machine& m, const LabelColours& colours, std::string_view text);
void LabelBoxNarrow(platform::Machine& m, const LabelColours& colours, std::string_view text);

}  // namespace ui
