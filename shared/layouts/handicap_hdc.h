#pragma once
// The hole-handicap file: the hole-average file's name with its last three characters replaced by
// "HDC"; 19 reals into HoleHandicap(1..19) (stroke indexes 1-18, then the course rating).
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

// "C:\hmgolf\d\HERONBA0.HAV" -> "C:\hmgolf\d\HERONBA0.HDC".
std::string HandicapFileName(std::string_view averageFile);

int ParseHandicap(std::string_view contents, record::RoundRecord& r,
                  record::ReadReport* report = nullptr);
std::string FormatHandicap(const record::RoundRecord& r);  // one real a line
int ReadHandicap(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                 record::ReadReport* report = nullptr);
int WriteHandicap(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r);

}  // namespace layouts
