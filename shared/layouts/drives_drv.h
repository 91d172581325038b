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

// What a program that found no drives.drv tells the player on the host's standard error when
// the current drive has no \HMGOLF at all: what is missing and how to mend it. Empty when the
// folder is there (a damaged installation fails as it always has, without a word).
std::string MissingInstallationNote(const platform::Disk& disk, std::string_view home);

}  // namespace layouts
