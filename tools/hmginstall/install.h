#pragma once
// Lays out a Hollowmere home from the installation image: the drive folder with \hmgolf, d, g
// and r, the courses, pictures and start-up files, two empty floppy folders and the settings
// file. Each file is copied beside its name and renamed, and the list of the image's files
// (hmimage.lst: names, sizes, checksums) is written last: a home counts as installed only once
// it is there, so a run that was stopped is finished by the next one. A repair replaces the
// image's fixed files (pictures, course cards, hole files, rankings) that differ from the list,
// puts back the files the game rewrites only when they are missing or do not read by their
// layout, and never touches players, statistics, saved rounds or replays.
#include <string>
#include <vector>

#include "platform/disk.h"

namespace hmginstall {

struct InstallOptions {
    std::string home;  // host folder of the home
    char drive = 'C';  // the hard drive to install on, C to Z
    bool driveGiven = false;
    bool repair = false;
    std::string imageDir;    // the record files of the image (data/hmgolf, with d/ below it)
    std::string pictureDir;  // the drawn pictures (NAME0.GRA .. NAME3.GRA)
    platform::DiskFaults* faults = nullptr;  // tests only: a failure or a stop at the Nth change
};

// The list of the image's files, in the installation folder; 8.3 and of no kind the game lists.
inline constexpr const char* kImageList = "hmimage.lst";

enum class InstallOutcome { Installed, AlreadyInstalled, Repaired, Failed };

struct InstallResult {
    InstallOutcome outcome = InstallOutcome::Failed;
    std::string message;                // what was done, or why it failed
    std::vector<std::string> warnings;  // done, but something is missing
    int written = 0;                    // files the install wrote
    int kept = 0;                       // files a repair found in place
    std::vector<std::string> replaced;  // files put back over a damaged or missing one
};

InstallResult Install(const InstallOptions& options);

// The list of the image's files (names, sizes, checksums), as the build makes it beside the
// pictures; an installation from an image that differs from its list is refused.
bool WriteImageList(const InstallOptions& options, const std::string& out, std::string& error);

}  // namespace hmginstall
