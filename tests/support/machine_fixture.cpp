#include "tests/support/machine_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/headless/key_script.h"
#include "platform/settings.h"

namespace hmtest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hmtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Read-only files and folders made by tests must not stop the clean-up.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        std::filesystem::permissions(
            it->path(), std::filesystem::perms::owner_all,
            std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& relative, const std::string& contents) const {
    std::filesystem::path file = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file.string();
}

std::string TempDir::Read(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(path_) / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

HeadlessMachine::HeadlessMachine(const std::string& script, const std::string& time) {
    for (const char* sub : {"drive_c", "floppy_a", "floppy_b"}) {
        std::filesystem::create_directories(std::filesystem::path(home_.path()) / sub);
    }
    platform::headless::HeadlessOptions options;
    EXPECT_TRUE(platform::headless::ParseTimeOfDay(time, options.startMicros)) << time;
    std::string error;
    EXPECT_TRUE(platform::headless::ParseKeyScript(script, options.script, error)) << error;
    backend_ = std::make_unique<platform::headless::HeadlessBackend>(std::move(options));
    platform::Settings settings = platform::DefaultSettings(home_.path());
    machine_ =
        std::make_unique<platform::Machine>(*backend_, settings, platform::MakePrinter(settings));
}

}  // namespace hmtest
