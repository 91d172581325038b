#pragma once
// A headless machine for the toolkit tests: a key script, a time of day, and a drive C in a
// fresh folder of the build tree.
#include <string>
#include <string_view>
#include <vector>

#include "platform/readback.h"
#include "tests/support/machine_fixture.h"

namespace toolkit_test {

// m() is the machine; driveC() the host folder of C:\ (the current directory), for writing
// fixture files.
class Rig : public hmtest::HeadlessMachine {
  public:
    // script: key-script words; time: "HH:MM:SS".
    explicit Rig(std::string_view script = "", std::string_view time = "12:00:00");

    // What the screen shows: the text of count cells from (row, column), a cell's colours.
    std::string Text(int row, int column, int count) const;
    platform::CellColours Colours(int row, int column) const;
    // Tones of the trace at the given frequency.
    std::vector<platform::TraceLine> Tones(double frequency) const;
    // Writes a screenshot under the build folder (HM_BINARY_DIR/toolkit-shots/NAME.png) and
    // returns its path.
    std::string Shot(std::string_view name) const;
};

}  // namespace toolkit_test
