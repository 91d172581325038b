#pragma once
// The yes/no prompt and the "RETURN TO DOS?" box.
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace ui {

// Shows "Y / N" at (row, column) with the answer in colour 12; Left chooses "y", Right "n".
// Returns "y" or "n" for those letters in either case, "73" for PgUp, else the shown answer.
std::string YesNoPrompt(platform::Machine& m, int row, int column, std::string_view defaultAnswer);

// Asks "RETURN TO DOS?" in a red box; cellHeight is 8 or 14 for the current mode. Yes clears
// the screen and ends the program (throws platform::ProgramExit); no puts back the pixels the
// box covered and returns.
void QuitPrompt(platform::Machine& m, int cellHeight);

}  // namespace ui
