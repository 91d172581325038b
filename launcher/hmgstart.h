#pragma once
// The start launcher: makes the installation's game folder current and starts the clubhouse.
#include <string>
#include <vector>

namespace platform {
class Machine;
}

namespace launcher {

// Clears the screen, reads the two drive texts of drives.drv in the current folder, makes the
// installation drive and its \hmgolf current and starts hmg75 there. Any failure ends it at
// once without a message (status 1), except on a drive with no installation at all, where the
// host is given a line that says so.
int Hmgstart(platform::Machine& m, const std::vector<std::string>& args);

}  // namespace launcher
