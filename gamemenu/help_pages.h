#pragma once
// The help pages of the start menu (1), its problem-solving menus (2-4) and the file editor
// (5 for the disk cache, 6 for the other resident programs).
#include "gamemenu/menu_screen.h"

namespace gamemenu {

inline constexpr int kStartMenuHelp = 1;
inline constexpr int kProblemSolvingHelp = 2;
inline constexpr int kOpeningScreensHelp = 3;
inline constexpr int kWillNotRunHelp = 4;
inline constexpr int kDiskCacheEditorHelp = 5;
inline constexpr int kResidentEditorHelp = 6;

// Clears the panel, shows the page, waits for a key and leaves an empty panel (and a whole
// new frame after a page wider than the panel) for the caller's screen.
void ShowHelpPage(platform::Machine& m, MenuRun& run, int page);

}  // namespace gamemenu
