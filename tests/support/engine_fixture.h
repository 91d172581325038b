#pragma once
// A freshly installed home (hmginstall's own routine, the image of the source tree and the
// pictures of the build) and one headless machine on it, for the play engine's tests. Programs
// run on the machine in turn; the key script runs on across them. Put, Get, Has and Screen
// come with the machine; home().path() is the host folder of the home.
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/machine_fixture.h"

namespace engine_test {

using Outcome = hmtest::Outcome;

// A home made in the build tree's folder `folder` with hmginstall's installation of the source
// tree's image and the build's pictures, read by the host's settings, current folder C:\hmgolf.
hmtest::MachineSetup InstalledSetup(std::string_view folder, std::string_view script,
                                    std::string_view time);

class InstalledHome : public hmtest::HeadlessMachine {
  public:
    explicit InstalledHome(std::string_view script = "", std::string_view time = "12:00:00");

    // Runs a program entry, then goes back to C:\hmgolf for the next one.
    Outcome Run(hmtest::ProgramEntry entry);

    // Every file of drive C that has a layout, read by it: a line per file that does not read
    // whole or has items after its last field (empty when all pass). Hole files are read by the
    // engine's own layouts; pictures and files of no layout are passed over.
    std::vector<std::string> LayoutFailures() const;
};

// The layout check of one file's contents by its name: empty when it reads whole, else why not.
std::string CheckByLayout(std::string_view fileName, std::string_view contents);

}  // namespace engine_test
