#pragma once
// drives.drv: the installation settings, three lines: "SourceDrive", "InstallDrive", then
// LockKeysOff, DefaultClockFactor (real), PlainScreens and a spare integer.
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

inline constexpr std::string_view kDrivesFile = "drives.drv";

int ParseDrivesDrv(std::string_view contents, record::InstallSettings& s,
                   record::ReadReport* report = nullptr);
std::string FormatDrivesDrv(const record::InstallSettings& s);
int ReadDrivesDrv(const platform::Disk& disk, std::string_view dosPath, record::InstallSettings& s,
                  record::ReadReport* report = nullptr);
int WriteDrivesDrv(platform::Disk& disk, std::string_view dosPath,
                   const record::InstallSettings& s);

}  // namespace layouts
