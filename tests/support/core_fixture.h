#pragma once
// A headless machine with a fresh installation folder for the clubhouse core tests: drive C in
// a new folder of the build tree with \hmgolf, \hmgolf\d, \hmgolf\g and \hmgolf\r, current dir
// C:\hmgolf. Put, Get, Has, Run and Screen come with the machine.
#include <string>
#include <string_view>

#include "tests/support/machine_fixture.h"

namespace core_test {

using Outcome = hmtest::Outcome;

class Rig : public hmtest::HeadlessMachine {
  public:
    // extraDrives: letters of further hard drives, each a fresh folder with \hmgolf.
    explicit Rig(std::string_view script = "", std::string_view time = "12:00:00",
                 std::string_view extraDrives = "");

    // drives.drv for drive C (locks off), a STARTUP.SDT of one player and START.SDT.
    void Install(bool resumePending = false, std::string_view resumeRound = "current");

    std::string Row(int row) const;
    int Tones(double frequency) const;
};

}  // namespace core_test
