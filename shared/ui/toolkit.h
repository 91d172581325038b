#pragma once
// The display toolkit of the clubhouse and the start menu: palettes, pictures, panels and check
// marks. The label boxes and the key reader are beside it in shared/ui/.
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "shared/ui/labels.h"
#include "shared/ui/read_key.h"

namespace ui {

// The palettes of the 640x350 screens and of the title (EGA colour numbers per attribute).
platform::Palette NormalPalette();
platform::Palette TitlePalette();

// Draws the picture NAME from its four plane files NAME0.GRA to NAME3.GRA in the current folder
// on the 640x350 screen; the palette is the caller's. A missing plane file throws DosError 53
// ("File not found"), one that is not a picture file DosError 54; nothing is drawn then.
void LoadPicture(platform::Machine& m, std::string_view name);
// True when a file or directory of that name exists, whatever its attributes.
bool FileExists(platform::Machine& m, std::string_view name);

// A bevelled frame around (x1, y1)-(x2, y2): light edges of colour style on top and left, dark
// (8) at the bottom and right. Style 16 draws only the white active-section outline, style 12
// the frame and that outline.
void SectionPanel(platform::Machine& m, int x1, int y1, int x2, int y2, int style);
// The blue panel (x1, y1)-(x2, y2) emptied: outlined in 8, filled through to that outline with
// 0 and then 1 (so that whatever colour was inside goes), outlined in 1.
void ClearPanel(platform::Machine& m, int x1, int y1, int x2, int y2);
// The blue panel (176, 27)-(472, 323) on which help texts are written.
void HelpPanel(platform::Machine& m);
// The text at (row, column) in the current text colour.
void PrintAt(platform::Machine& m, int row, int column, std::string_view text);
// A blank at (r1, c1), "x" at (r2, c2) and a blank at (r3, c3) in the current text colour.
void MarkChoice(platform::Machine& m, int r1, int c1, int r2, int c2, int r3, int c3);

}  // namespace ui
