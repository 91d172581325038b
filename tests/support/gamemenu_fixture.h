#pragma once
// A headless machine for the start menu tests: drive C in a fresh folder of the build tree with
// \hmgolf current and a DRIVES.DRV in it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/readback.h"
#include "tests/support/machine_fixture.h"

namespace gamemenu_test {

// The installation's settings: source A, installed on C, locks off, clock factor 1, normal
// opening screens.
inline constexpr std::string_view kDrives = "\"A\"\r\n\"C\"\r\n-1  1  0  0 \r\n";
inline constexpr std::string_view kDrivesPath = "C:\\hmgolf\\DRIVES.DRV";

class Rig : public hmtest::HeadlessMachine {
  public:
    // drives: the contents of C:\hmgolf\DRIVES.DRV; with `install` false there is none.
    explicit Rig(std::string_view script, std::string_view drives = kDrives, bool install = true);

    // The text of count cells from (row, column), and a cell's colours.
    std::string Text(int row, int column, int count) const;
    platform::CellColours Colours(int row, int column) const;
    std::vector<uint8_t> Pixels() const;  // the whole screen, attribute by attribute
    bool Blank() const;                   // every pixel 0
    bool TraceHas(std::string_view note) const;
};

}  // namespace gamemenu_test
