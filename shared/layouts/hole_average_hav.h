#pragma once
// A course hole-average file (".HAV"): 20 reals into HoleAverage(1..20), one a line.
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

int ParseHoleAverage(std::string_view contents, record::RoundRecord& r,
                     record::ReadReport* report = nullptr);
std::string FormatHoleAverage(const record::RoundRecord& r);
int ReadHoleAverage(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                    record::ReadReport* report = nullptr);
int WriteHoleAverage(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r);

}  // namespace layouts
