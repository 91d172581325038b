#include "tests/support/toolkit_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace toolkit_test {

namespace fs = std::filesystem;

Rig::Rig(std::string_view script, std::string_view time) {
    platform::headless::HeadlessOptions options;
    std::string error;
    if (!platform::headless::ParseTimeOfDay(std::string(time), options.startMicros)) {
        throw std::invalid_argument("bad time " + std::string(time));
    }
    if (!platform::headless::ParseKeyScript(script, options.script, error)) {
        throw std::invalid_argument("bad key script: " + error);
    }
    const fs::path base = fs::path(HM_BINARY_DIR) / "toolkit-homes";
    fs::create_directories(base);
    std::string pattern = (base / "homeXXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test home");
    home_ = pattern;
    driveC_ = home_ + "/drive_c";
    fs::create_directories(driveC_);

    platform::Settings settings;
    settings.home = home_;
    settings.drives.push_back(platform::DriveMap{'C', driveC_});
    backend_ = std::make_unique<platform::headless::HeadlessBackend>(std::move(options));
    machine_ = std::make_unique<platform::Machine>(*backend_, settings, nullptr);
}

Rig::~Rig() {
    std::error_code ignored;
    fs::remove_all(home_, ignored);
}

std::string Rig::Text(int row, int column, int count) const {
    return platform::ReadText(machine_->screen, row, column, count);
}

platform::CellColours Rig::Colours(int row, int column) const {
    return platform::ReadCellColours(machine_->screen, row, column);
}

std::vector<platform::TraceLine> Rig::Tones(double frequency) const {
    std::vector<platform::TraceLine> tones;
    for (const platform::TraceLine& line : machine_->trace.lines()) {
        if (line.kind == platform::TraceLine::Kind::Tone && line.frequency == frequency) {
            tones.push_back(line);
        }
    }
    return tones;
}

std::string Rig::Shot(std::string_view name) const {
    const fs::path folder = fs::path(HM_BINARY_DIR) / "toolkit-shots";
    fs::create_directories(folder);
    const std::string path = (folder / (std::string(name) + ".png")).string();
    std::string error;
    if (!platform::headless::WriteScreenshot(machine_->screen, path, error)) {
        ADD_FAILURE() << "screenshot " << path << ": " << error;
    }
    return path;
}

}  // namespace toolkit_test
