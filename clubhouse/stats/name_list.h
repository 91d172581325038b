#pragma once
// The parts of the file lists that need nothing but the disk and the screen: the names of the
// files matching a pattern, in ascending character order, and one page of the two-column list.
// The list's benchmark drives these same routines.
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"
#include "platform/screen.h"

namespace clubhouse {

inline constexpr int kNamesPerColumn = 14;
inline constexpr int kNamesPerPage = 28;

// The names of the matching files without their last four characters (the extension with its
// point), sorted ascending by character code.
std::vector<std::string> MatchingNames(const platform::Disk& disk, std::string_view pattern);

// The short tone of a move past either end of a list; its pitch tells the keys apart.
double EdgeTone(std::string_view word);

// Draws the page holding `selected` (1-based): rows 8-21, columns 30 and 44, each name padded
// to 8 characters; the selection in 0 on 11, the others in 15 on 1; the hint line at (23, 29)
// while the list is longer than one column.
void DrawNamePage(platform::Screen& s, const std::vector<std::string>& names, int selected);

}  // namespace clubhouse
