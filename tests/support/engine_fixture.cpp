#include "tests/support/engine_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/hole_files.h"
#include "platform/readback.h"
#include "platform/settings.h"
#include "shared/layouts/catalog.h"
#include "tools/hmginstall/install.h"

namespace engine_test {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool OnlyBlanksFrom(std::string_view contents, std::size_t at) {
    for (std::size_t i = at; i < contents.size(); ++i) {
        const char c = contents[i];
        if (c == '\x1a') return true;
        if (c != ' ' && c != '\r' && c != '\n') return false;
    }
    return true;
}

std::string Problem(const record::ReadReport& report, int rc) {
    return "field " + report.field + " (line " + std::to_string(report.line) + ", item " +
           std::to_string(report.item) + "): condition " + std::to_string(rc);
}

}  // namespace

std::string CheckByLayout(std::string_view fileName, std::string_view contents) {
    const std::string name = Lower(std::string(fileName));
    record::ReadReport report;
    int rc = 0;
    if (name.ends_with(".dat") && (name.starts_with("ld") || name.starts_with("lz") ||
                                   (name.starts_with("h") && name.ends_with("pt.dat")))) {
        if (name.starts_with("ld")) {
            engine::HoleDescription d;
            rc = engine::ParseHoleDescription(contents, d, &report);
        } else if (name.starts_with("lz")) {
            std::vector<engine::LandingZone> zones;
            rc = engine::ParseLandingZones(contents, zones, &report);
        } else {
            std::vector<engine::PinPlace> pins;
            rc = engine::ParsePinPlaces(contents, pins, &report);
        }
    } else {
        const std::string layout = layouts::GuessLayout(name);
        if (layout.empty()) return {};
        rc = layouts::ReadByLayout(layout, contents, report);
    }
    if (rc != 0) return Problem(report, rc);
    if (!OnlyBlanksFrom(contents, report.end)) return "items after the last field";
    return {};
}

InstalledHome::InstalledHome(std::string_view script, std::string_view time) {
    platform::headless::HeadlessOptions options;
    std::string error;
    if (!platform::headless::ParseTimeOfDay(std::string(time), options.startMicros)) {
        throw std::invalid_argument("bad time " + std::string(time));
    }
    if (!platform::headless::ParseKeyScript(script, options.script, error)) {
        throw std::invalid_argument("bad key script: " + error);
    }
    const fs::path base = fs::path(HM_BINARY_DIR) / "engine-homes";
    fs::create_directories(base);
    std::string pattern = (base / "homeXXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test home");
    home_ = pattern;

    hmginstall::InstallOptions install;
    install.home = home_;
    install.imageDir = std::string(HM_SOURCE_DIR) + "/data/hmgolf";
    install.pictureDir = std::string(HM_BINARY_DIR) + "/data";
    const hmginstall::InstallResult installed = hmginstall::Install(install);
    if (installed.outcome != hmginstall::InstallOutcome::Installed) {
        throw std::runtime_error("hmginstall: " + installed.message);
    }
    platform::Settings settings = platform::DefaultSettings(home_);
    if (!platform::LoadSettings(home_, settings, error)) throw std::runtime_error(error);
    backend_ = std::make_unique<platform::headless::HeadlessBackend>(std::move(options));
    machine_ = std::make_unique<platform::Machine>(*backend_, settings, nullptr);
    machine_->disk.ChangeDir("C:\\hmgolf");
}

InstalledHome::~InstalledHome() {
    std::error_code ignored;
    fs::remove_all(home_, ignored);
}

Outcome InstalledHome::Run(int (*entry)(platform::Machine&, const std::vector<std::string>&)) {
    Outcome out;
    try {
        entry(*machine_, {});
    } catch (const platform::ProgramExit& e) {
        out.exited = true;
        out.next = e.next;
    } catch (const platform::ScriptEnded&) {
        out.scriptEnded = true;
    }
    // A program in place of another starts in the installation folder, as the launcher has it.
    machine_->disk.ChangeDir("C:\\hmgolf");
    return out;
}

void InstalledHome::Put(std::string_view dosPath, std::string_view contents) {
    if (machine_->disk.WriteFile(dosPath, contents) != 0) {
        throw std::runtime_error("cannot write " + std::string(dosPath));
    }
}

std::string InstalledHome::Get(std::string_view dosPath) const {
    std::string contents;
    if (machine_->disk.ReadFile(dosPath, contents) != 0) return "<missing>";
    return contents;
}

bool InstalledHome::Has(std::string_view dosPath) const { return machine_->disk.Exists(dosPath); }

std::vector<std::string> InstalledHome::LayoutFailures() const {
    std::vector<std::string> failures;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(home_ + "/drive_c", ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream contents;
        contents << in.rdbuf();
        const std::string why = CheckByLayout(entry.path().filename().string(), contents.str());
        if (!why.empty()) failures.push_back(entry.path().string() + ": " + why);
    }
    return failures;
}

std::string InstalledHome::Screen() const { return platform::ReadScreen(machine_->screen); }

}  // namespace engine_test
