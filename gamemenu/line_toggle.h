#pragma once
// Switching the lines of a start-up file (CONFIG.SYS, AUTOEXEC.BAT) that name a program between
// a live command and a remark.
#include <string>
#include <string_view>
#include <vector>

namespace gamemenu {

struct LineChange {
    std::string found;     // the line as read, with its line end
    std::string changed;   // the same line switched
    bool enabled = false;  // true when a remark became a live command
};

struct ToggledFile {
    std::string text;                 // the whole new file
    std::vector<LineChange> changes;  // in file order
};

// Every line (ended by LF) that holds the search text, in either case, is switched: a line
// beginning "rem " in either case loses those four characters, any other gets "REM " in
// front. Bytes after the last LF are kept as they are and not searched. Linear in the size.
ToggledFile ToggleLines(std::string_view contents, std::string_view search);

// The line without its line end (CR LF, or LF alone).
std::string_view WithoutLineEnd(std::string_view line);

}  // namespace gamemenu
