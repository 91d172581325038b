#include "tests/support/core_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/readback.h"
#include "shared/layouts/drives_drv.h"
#include "shared/layouts/start_sdt.h"
#include "shared/layouts/startup_sdt.h"

namespace core_test {

namespace fs = std::filesystem;

Rig::Rig(std::string_view script, std::string_view time, std::string_view extraDrives) {
    platform::headless::HeadlessOptions options;
    std::string error;
    if (!platform::headless::ParseTimeOfDay(std::string(time), options.startMicros)) {
        throw std::invalid_argument("bad time " + std::string(time));
    }
    if (!platform::headless::ParseKeyScript(script, options.script, error)) {
        throw std::invalid_argument("bad key script: " + error);
    }
    const fs::path base = fs::path(HM_BINARY_DIR) / "core-homes";
    fs::create_directories(base);
    std::string pattern = (base / "homeXXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test home");
    home_ = pattern;
    driveC_ = home_ + "/drive_c";
    for (const char* dir : {"hmgolf/d", "hmgolf/g", "hmgolf/r"}) {
        fs::create_directories(fs::path(driveC_) / dir);
    }
    platform::Settings settings;
    settings.home = home_;
    settings.drives.push_back(platform::DriveMap{'C', driveC_});
    for (const char letter : extraDrives) {
        const std::string folder = home_ + "/drive_" + std::string(1, letter);
        fs::create_directories(fs::path(folder) / "hmgolf");
        settings.drives.push_back(platform::DriveMap{letter, folder});
    }
    backend_ = std::make_unique<platform::headless::HeadlessBackend>(std::move(options));
    machine_ = std::make_unique<platform::Machine>(*backend_, settings, nullptr);
    machine_->disk.ChangeDir("C:\\hmgolf");
}

Rig::~Rig() {
    std::error_code ignored;
    fs::remove_all(home_, ignored);
}

void Rig::Put(std::string_view dosPath, std::string_view contents) {
    if (machine_->disk.WriteFile(dosPath, contents) != 0) {
        throw std::runtime_error("cannot write " + std::string(dosPath));
    }
}

std::string Rig::Get(std::string_view dosPath) const {
    std::string contents;
    if (machine_->disk.ReadFile(dosPath, contents) != 0) return "<missing>";
    return contents;
}

bool Rig::Has(std::string_view dosPath) const { return machine_->disk.Exists(dosPath); }

void Rig::Install(bool resumePending, std::string_view resumeRound) {
    record::InstallSettings install;
    install.SourceDrive = "A";
    install.InstallDrive = "C";
    install.LockKeysOff = -1;
    install.DefaultClockFactor = 1.5f;
    layouts::WriteDrivesDrv(machine_->disk, layouts::kDrivesFile, install);

    record::RoundRecord r;
    r.PlayerCount = 1;
    r.StartHole = 1;
    r.PlayerName(1) = "Ann";
    r.ClockFactor = 2;
    r.TeeChoice = 1;
    r.PinChoice = 1;
    r.RoundType = "n";
    r.WindVolatility = "ss";
    r.ConditionsMode = "p";
    layouts::WriteStartupSdt(machine_->disk, layouts::kStartupFile, r);

    layouts::ResumeRequest q;
    q.ClearScreenMode = 7;
    q.ResumePending = resumePending ? -1 : 0;
    q.ResumeRound = std::string(resumeRound);
    layouts::WriteStartSdt(machine_->disk, layouts::kStartFile, q);
}

Outcome Rig::Run(int (*entry)(platform::Machine&, const std::vector<std::string>&)) {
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

std::string Rig::Screen() const { return platform::ReadScreen(machine_->screen); }
std::string Rig::Row(int row) const { return platform::ReadRow(machine_->screen, row); }

int Rig::Tones(double frequency) const {
    int n = 0;
    for (const auto& line : machine_->trace.lines()) {
        if (line.kind == platform::TraceLine::Kind::Tone && line.frequency == frequency) ++n;
    }
    return n;
}

}  // namespace core_test
