#pragma once
// Reads back what the screen shows: the text of cells, found by matching each cell's pixels
// against the mode's font, and the colours of a cell. Tests of every screen use these.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/screen.h"

namespace platform {

// Marks a cell whose pixels match no glyph.
inline constexpr char kUnreadableCell = '\x7F';

struct CellColours {
    int foreground = -1;  // -1: the cell shows one colour only
    int background = 0;
};

// The code page 437 character a cell shows, whatever its colours: the text colour may be any
// colour other than the background. background < 0: the cell's most common colour is taken as
// the background (with both readings tried where two colours tie). A blank cell reads as 32.
std::optional<uint8_t> ReadCell(const Screen& screen, int row, int column, int background = -1);
// length cells from (row, column) on one row; unmatched cells give kUnreadableCell.
std::string ReadText(const Screen& screen, int row, int column, int length, int background = -1);
// One whole text row, and all 25 rows joined by '\n'.
std::string ReadRow(const Screen& screen, int row);
std::string ReadScreen(const Screen& screen);
// The background is the most common colour of the cell, the foreground the most common other.
CellColours ReadCellColours(const Screen& screen, int row, int column);

}  // namespace platform
