#pragma once
// A headless machine for the toolkit tests: a key script, a time of day, and a drive C in a
// fresh folder of the build tree.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/readback.h"

namespace toolkit_test {

class Rig {
  public:
    // script: key-script words; time: "HH:MM:SS".
    explicit Rig(std::string_view script = "", std::string_view time = "12:00:00");
    ~Rig();

    platform::Machine& m() { return *machine_; }
    // The host folder of C:\ (the current directory), for writing fixture files.
    const std::string& driveC() const { return driveC_; }
    // What the screen shows: the text of count cells from (row, column), a cell's colours.
    std::string Text(int row, int column, int count) const;
    platform::CellColours Colours(int row, int column) const;
    // Tones of the trace at the given frequency.
    std::vector<platform::TraceLine> Tones(double frequency) const;
    // Writes a screenshot under the build folder (HM_BINARY_DIR/toolkit-shots/NAME.png) and
    // returns its path.
    std::string Shot(std::string_view name) const;

  private:
    std::string home_, driveC_;
    std::unique_ptr<platform::headless::HeadlessBackend> backend_;
    std::unique_ptr<platform::Machine> machine_;
};

}  // namespace toolkit_test
