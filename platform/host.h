#pragma once
// Runs programs on one machine: parses the machine's own options, finds the home, builds the
// backend, then runs the named program and whatever it starts in turn.
#include <map>
#include <string>
#include <vector>

namespace platform {

class Machine;
using ProgramEntry = int (*)(Machine& machine, const std::vector<std::string>& args);
using ProgramTable = std::map<std::string, ProgramEntry>;

// Options: --headless --keys SCRIPT --time HH:MM:SS --date YYYY-MM-DD --shot FILE.png
// --home DIR --trace FILE --dir DOSPATH. The first non-option word may name the program when
// program is empty. Returns the process exit status.
int RunHost(int argc, char** argv, const ProgramTable& programs, std::string program);

}  // namespace platform
