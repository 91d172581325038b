#pragma once
// The CONFIG.SYS / AUTOEXEC.BAT editor: switches the lines that name one program between a live
// command and a remark, file by file as the player approves, through the work files
// C:\CONFIG.FSI and C:\AUTOEXEC.FSI.
#include "gamemenu/menu_screen.h"

namespace gamemenu {

// 1: from the solution for distorted opening screens (disk caches); 2: from the solution for a
// game that will not run, and from the start menu's Alt+E.
inline constexpr int kDiskCacheMode = 1;
inline constexpr int kResidentMode = 2;

// Runs until Esc (or Enter on an empty field). File failures throw their condition as
// DosError; Enter on the restart page restarts the machine.
void ConfigEditor(platform::Machine& m, MenuRun& run, int mode);

}  // namespace gamemenu
