#include "tests/support/toolkit_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace toolkit_test {

namespace fs = std::filesystem;

Rig::Rig(std::string_view script, std::string_view time)
    : HeadlessMachine(hmtest::BuildTreeSetup("toolkit-homes", script, time)) {}

std::string Rig::Text(int row, int column, int count) const {
    return platform::ReadText(m().screen, row, column, count);
}

platform::CellColours Rig::Colours(int row, int column) const {
    return platform::ReadCellColours(m().screen, row, column);
}

std::vector<platform::TraceLine> Rig::Tones(double frequency) const {
    return hmtest::TonesAt(m().trace, frequency);
}

std::string Rig::Shot(std::string_view name) const {
    const fs::path folder = fs::path(HM_BINARY_DIR) / "toolkit-shots";
    fs::create_directories(folder);
    const std::string path = (folder / (std::string(name) + ".png")).string();
    std::string error;
    if (!platform::headless::WriteScreenshot(m().screen, path, error)) {
        ADD_FAILURE() << "screenshot " << path << ": " << error;
    }
    return path;
}

}  // namespace toolkit_test
