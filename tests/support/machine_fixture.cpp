#include "tests/support/machine_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/headless/key_script.h"
#include "platform/readback.h"
#include "platform/settings.h"

namespace hmtest {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& parent) {
    const fs::path base = parent.empty() ? fs::temp_directory_path() : fs::path(parent);
    fs::create_directories(base);
    std::string pattern = (base / "hmtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Read-only files and folders made by tests must not stop the clean-up.
    for (auto it = fs::recursive_directory_iterator(path_, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        fs::permissions(it->path(), fs::perms::owner_all,
                        fs::perm_options::add | fs::perm_options::nofollow, ignored);
    }
    fs::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& relative, const std::string& contents) const {
    fs::path file = fs::path(path_) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file.string();
}

std::string TempDir::Read(const std::string& relative) const {
    std::ifstream in(fs::path(path_) / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

MachineSetup PlatformSetup(const std::string& script, const std::string& time) {
    MachineSetup setup;
    setup.script = script;
    setup.time = time;
    setup.hostSettings = true;
    setup.printer = true;
    return setup;
}

std::string DriveC(const platform::Settings& settings) {
    for (const platform::DriveMap& drive : settings.drives) {
        if (drive.letter == 'C') return drive.hostPath;
    }
    throw std::runtime_error("the settings have no drive C");
}

platform::Settings SettingsFor(const MachineSetup& setup, const std::string& home) {
    platform::Settings settings;
    if (setup.hostSettings) {
        settings = platform::DefaultSettings(home);
        std::string error;
        if (!platform::LoadSettings(home, settings, error)) throw std::runtime_error(error);
    } else {
        settings.home = home;
        settings.drives.push_back(platform::DriveMap{'C', home + "/drive_c"});
    }
    for (const char letter : setup.extraDrives) {
        const std::string folder = home + "/drive_" + std::string(1, letter);
        fs::create_directories(fs::path(folder) / "hmgolf");
        settings.drives.push_back(platform::DriveMap{letter, folder});
    }
    return settings;
}

}  // namespace

MachineSetup BuildTreeSetup(std::string_view folder, std::string_view script,
                            std::string_view time) {
    MachineSetup setup;
    setup.script = script;
    setup.time = time;
    setup.homeIn = (fs::path(HM_BINARY_DIR) / folder).string();
    return setup;
}

HeadlessMachine::HeadlessMachine(const std::string& script, const std::string& time)
    : HeadlessMachine(PlatformSetup(script, time)) {}

HeadlessMachine::HeadlessMachine(const MachineSetup& setup) : home_(setup.homeIn) {
    platform::headless::HeadlessOptions options;
    if (!platform::headless::ParseTimeOfDay(setup.time, options.startMicros)) {
        throw std::invalid_argument("bad time " + setup.time);
    }
    std::string error;
    if (!platform::headless::ParseKeyScript(setup.script, options.script, error)) {
        throw std::invalid_argument("bad key script: " + error);
    }
    options.endInDelay = setup.endInDelay;
    if (setup.prepare) setup.prepare(home_.path());
    const platform::Settings settings = SettingsFor(setup, home_.path());
    for (const platform::DriveMap& drive : settings.drives) fs::create_directories(drive.hostPath);
    for (const std::string& folder : setup.folders) {
        fs::create_directories(fs::path(DriveC(settings)) / folder);
    }
    backend_ = std::make_unique<platform::headless::HeadlessBackend>(std::move(options));
    machine_ = std::make_unique<platform::Machine>(
        *backend_, settings, setup.printer ? platform::MakePrinter(settings) : nullptr);
    if (!setup.startDir.empty() && machine_->disk.ChangeDir(setup.startDir) != 0) {
        throw std::runtime_error("cannot change to " + setup.startDir);
    }
}

std::string HeadlessMachine::driveC() const { return DriveC(machine_->settings); }

Outcome HeadlessMachine::Run(ProgramEntry entry) {
    Outcome out;
    try {
        out.status = entry(*machine_, {});
    } catch (const platform::ProgramExit& e) {
        out.exited = true;
        out.next = e.next;
        out.status = e.status;
    } catch (const platform::ScriptEnded&) {
        out.scriptEnded = true;
    }
    return out;
}

void HeadlessMachine::Put(std::string_view dosPath, std::string_view contents) {
    if (machine_->disk.WriteFile(dosPath, contents) != 0) {
        throw std::runtime_error("cannot write " + std::string(dosPath));
    }
}

std::string HeadlessMachine::Get(std::string_view dosPath) const {
    std::string contents;
    if (machine_->disk.ReadFile(dosPath, contents) != 0) return "<missing>";
    return contents;
}

bool HeadlessMachine::Has(std::string_view dosPath) const { return machine_->disk.Exists(dosPath); }

std::string HeadlessMachine::Screen() const { return platform::ReadScreen(machine_->screen); }

std::vector<platform::TraceLine> TonesAt(const platform::Trace& trace, double frequency) {
    std::vector<platform::TraceLine> tones;
    for (const platform::TraceLine& line : trace.lines()) {
        if (line.kind == platform::TraceLine::Kind::Tone && line.frequency == frequency) {
            tones.push_back(line);
        }
    }
    return tones;
}

}  // namespace hmtest
