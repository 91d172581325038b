#pragma once
// SYSTEM.CQM: the round handed to the play engine at Tee Off. Two lines: 16 numbers; then 480
// numbers and 17 quoted texts, StepWord last.
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

inline constexpr std::string_view kHandOffFile = "SYSTEM.CQM";

int ParseSystemCqm(std::string_view contents, record::RoundRecord& r,
                   record::ReadReport* report = nullptr);
std::string FormatSystemCqm(const record::RoundRecord& r);
int ReadSystemCqm(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                  record::ReadReport* report = nullptr);
int WriteSystemCqm(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r);

}  // namespace layouts
