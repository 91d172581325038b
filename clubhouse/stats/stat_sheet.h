#pragma once
// The stat sheet of the active round and its tally page.
#include <array>
#include <string>

#include "clubhouse/core/session.h"
#include "shared/round_record.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// Leaves the word of the key that ended the screen in `StepWord`.
void ShowStatSheet(platform::Machine& m, Session& s);

// A player's value on one line of the sheet: nothing is drawn when the text is empty.
struct SheetCell {
    std::string text;
    int column = 0;
    bool red = false;
};

// The sheet's ten lines, each with the cells of players 1-4 (players above `PlayerCount` and
// values that are not shown have an empty text).
using SheetValues = std::array<std::array<SheetCell, 4>, 10>;
SheetValues StatSheetValues(const record::RoundRecord& r);

// The rows of the sheet's lines, 1-10.
inline constexpr std::array<int, 10> kSheetRows = {6, 7, 9, 11, 13, 15, 17, 19, 22, 23};

// A player's tally as the tally page shows it at `row` (one of the table's rows), or "" for a
// row without a tally.
std::string TallyText(const record::RoundRecord& r, int player, int row);

// The screen mode to leave in: `ClearScreenMode` when it is one of 0, 7, 8 and 9, else 7.
int LeavingMode(int clearScreenMode);

}  // namespace clubhouse
