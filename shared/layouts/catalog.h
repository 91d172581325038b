#pragma once
// Every layout by name, for the inspector: read a file's contents by a named layout.
#include <array>
#include <string>
#include <string_view>

#include "shared/record/fields.h"

namespace layouts {

inline constexpr std::array<std::string_view, 16> kLayoutNames = {
    "drives_drv",      "startup_sdt",      "start_sdt",    "system_cqm",
    "player_chr",      "player_sts",       "best_rounds",  "cumstats_dat",
    "saved_round_gdt", "ftable_crx",       "course_crs",   "course_scr",
    "rankings_dat",    "hole_average_hav", "handicap_hdc", "hole_stats_avg",
};

// The layout a file name suggests ("NAME.GDT" -> "saved_round_gdt"), or empty.
std::string GuessLayout(std::string_view fileName);

// The layout a name given by the user stands for: a layout name in any case ("startup_sdt",
// "STARTUP_SDT") or a file name of the layout ("STARTUP.SDT", "x.gdt"); empty when neither.
std::string LayoutNamed(std::string_view name);

// Reads `contents` by the layout; fills the report (listing included when set). Returns the
// condition, or -1 for an unknown layout name.
int ReadByLayout(std::string_view layout, std::string_view contents, record::ReadReport& report);

}  // namespace layouts
