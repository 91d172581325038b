#pragma once
// A hole statistics file ("h" + hole file number + "pt.AVG" in the data directory). Tee Off reads
// its first three reals (on one line) and takes the third as the hole's average.
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

struct HoleStats {
    record::Table<record::Real, 3> Value;  // Value(3) is the hole's average strokes

    bool operator==(const HoleStats&) const = default;
};

// "C" and 9002 -> "C:\hmgolf\d\h9002pt.AVG".
std::string HoleStatsFileName(std::string_view installDrive, int holeFileNumber);

int ParseHoleStats(std::string_view contents, HoleStats& h, record::ReadReport* report = nullptr);
std::string FormatHoleStats(const HoleStats& h);  // the three on one line
int ReadHoleStats(const platform::Disk& disk, std::string_view dosPath, HoleStats& h,
                  record::ReadReport* report = nullptr);
int WriteHoleStats(platform::Disk& disk, std::string_view dosPath, const HoleStats& h);

}  // namespace layouts
