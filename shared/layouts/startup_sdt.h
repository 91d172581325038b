#pragma once
// STARTUP.SDT: the remembered set-up. Line 1: 18 numbers from PlayerCount to BirdChirp. Line 2:
// RemovedClubs (16), Characteristics (48), Handedness (4), the four quoted PlayerName, then the
// quoted CourseName, RoundType, WindVolatility and ConditionsMode. The course name is written
// but read and dropped: CourseName always comes from the course list.
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

inline constexpr std::string_view kStartupFile = "STARTUP.SDT";

int ParseStartupSdt(std::string_view contents, record::RoundRecord& r,
                    record::ReadReport* report = nullptr);
std::string FormatStartupSdt(const record::RoundRecord& r);
int ReadStartupSdt(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                   record::ReadReport* report = nullptr);
int WriteStartupSdt(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r);

}  // namespace layouts
