#pragma once
// The problem-solving menu of the start menu, its two solution menus, the opening-screens
// switch and the information page.
#include "gamemenu/menu_screen.h"

namespace gamemenu {

// From item 2 of the start menu; returns to it (on Esc or its last item) with an empty panel.
void ProblemSolvingMenu(platform::Machine& m, MenuRun& run);

// The opening-screens switch: reads DRIVES.DRV of the current folder and writes it, with
// PlainScreens turned over, to the installation's \hmgolf. A file that cannot be read or
// written throws its condition as DosError.
void SwitchOpeningScreens(platform::Machine& m, MenuRun& run);

}  // namespace gamemenu
