#pragma once
// The image's files name drive C; a home installed on another drive gets its letter in
// drives.drv (InstallDrive), in every course entry file and in ftable.crx (the course tags).
#include <set>
#include <string>

#include "platform/disk.h"

namespace hmginstall {

// Rewrites, through their layouts, the files of `drive`:\hmgolf whose names (lower-cased) are
// in `installed`: the files this install put there. Files a player already had are left
// alone. False with a message naming the file on a failure.
bool RetagInstallation(platform::Disk& disk, char drive, const std::set<std::string>& installed,
                       std::string& error);

}  // namespace hmginstall
