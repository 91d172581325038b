#pragma once
// Where the installation image is at run time: the first of $HOLLOWMERE_DATA, the share folder
// beside the running program (BIN/../share/hollowmere) and the build tree's data folder
// (BIN/../data). An image folder holds hmgolf/ (the record files, with d/ below) and the
// drawn pictures (NAME0.GRA .. NAME3.GRA).
#include <string>

namespace platform {

struct ImageFolder {
    std::string root;    // the folder itself
    std::string origin;  // how it was found, for the user: "$HOLLOWMERE_DATA", ...
};

// False with one line naming the places looked at when none holds the image.
bool FindInstallImage(ImageFolder& found, std::string& error);

// The folder of the running program (from /proc/self/exe), empty when unknown.
std::string ProgramFolder();

}  // namespace platform
