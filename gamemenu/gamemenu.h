#pragma once
// The start menu program: Play (through the launcher), Problem Solving and Exit.
#include <string>
#include <vector>

namespace platform {
class Machine;
}

namespace gamemenu {

// Runs in the installation folder. Ends with status 0, or 1 after the failure page, or hands
// over to hmgstart.
int Gamemenu(platform::Machine& m, const std::vector<std::string>& args);

}  // namespace gamemenu
