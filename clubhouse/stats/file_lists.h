#pragma once
// File lists: counting and picking files of one kind, the two-column scrolling name list, and
// the course table rebuilt from the course entry files.
#include <string>
#include <string_view>
#include <vector>

#include "clubhouse/stats/name_list.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// The number of files matching a pattern (drive, folder and wildcard); 0 when none.
int CountFiles(platform::Machine& m, std::string_view pattern);

// The names of the matching files without their last four characters (the extension with its
// point), in ascending character order.
std::vector<std::string> ListNames(platform::Machine& m, std::string_view pattern);

// "No requested files exist." at (9, 29) with a beep, then up to five seconds for the player to
// read it; keys typed meanwhile are dropped.
void NoRequestedFiles(platform::Machine& m);

// Lets the player choose one of the matching files; returns its name, or " " when the player
// left without choosing or no file matches ("No requested files exist.").
std::string PickFile(platform::Machine& m, std::string_view pattern);

// The two-column list: 28 names a page in rows 8-21 at columns 30 and 44. Moves `selected`
// (1-based) by the key word ("72" Up, "80" Down, "75" Left, "77" Right, "73" PgUp, "81" PgDn,
// "71" Home, "79" End; any other word only redraws) and draws the page holding it. A move past
// either end sounds a short tone and stops at the end. F1 returns "h"; otherwise "".
std::string ShowNameList(platform::Machine& m, const std::vector<std::string>& names, int& selected,
                         std::string_view keyWord);

// Rewrites ftable.crx from the first line of every course entry file matching the pattern
// ("*.crs"), sorted by course name in ascending character order (equal names keep directory
// order). Returns the condition of the write.
int RebuildCourseTable(platform::Machine& m, std::string_view pattern);

}  // namespace clubhouse
