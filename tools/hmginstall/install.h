#pragma once
// Lays out a Hollowmere home from the installation image: the drive folder with \hmgolf, d, g
// and r, the courses, pictures and start-up files, two empty floppy folders and the settings
// file. An existing installation is left alone; a repair puts back only the image's files that
// are missing, so players, statistics and saved rounds stay as they are.
#include <string>
#include <vector>

namespace hmginstall {

struct InstallOptions {
    std::string home;  // host folder of the home
    char drive = 'C';  // the hard drive to install on, C to Z
    bool driveGiven = false;
    bool repair = false;
    std::string imageDir;    // the record files of the image (data/hmgolf, with d/ below it)
    std::string pictureDir;  // the drawn pictures (NAME0.GRA .. NAME3.GRA)
};

enum class InstallOutcome { Installed, AlreadyInstalled, Repaired, Failed };

struct InstallResult {
    InstallOutcome outcome = InstallOutcome::Failed;
    std::string message;                // what was done, or why it failed
    std::vector<std::string> warnings;  // done, but something is missing
    int written = 0;                    // files the install wrote
    int kept = 0;                       // files a repair found in place
};

InstallResult Install(const InstallOptions& options);

}  // namespace hmginstall
