#include "tests/support/core_fixture.h"

#include "platform/readback.h"
#include "shared/layouts/drives_drv.h"
#include "shared/layouts/start_sdt.h"
#include "shared/layouts/startup_sdt.h"

namespace core_test {

namespace {

hmtest::MachineSetup CoreSetup(std::string_view script, std::string_view time,
                               std::string_view extraDrives) {
    hmtest::MachineSetup setup = hmtest::BuildTreeSetup("core-homes", script, time);
    setup.extraDrives = extraDrives;
    setup.folders = {"hmgolf/d", "hmgolf/g", "hmgolf/r"};
    setup.startDir = "C:\\hmgolf";
    return setup;
}

}  // namespace

Rig::Rig(std::string_view script, std::string_view time, std::string_view extraDrives)
    : HeadlessMachine(CoreSetup(script, time, extraDrives)) {}

void Rig::Install(bool resumePending, std::string_view resumeRound) {
    record::InstallSettings install;
    install.SourceDrive = "A";
    install.InstallDrive = "C";
    install.LockKeysOff = -1;
    install.DefaultClockFactor = 1.5f;
    layouts::WriteDrivesDrv(m().disk, layouts::kDrivesFile, install);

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
    layouts::WriteStartupSdt(m().disk, layouts::kStartupFile, r);

    layouts::ResumeRequest q;
    q.ClearScreenMode = 7;
    q.ResumePending = resumePending ? -1 : 0;
    q.ResumeRound = std::string(resumeRound);
    layouts::WriteStartSdt(m().disk, layouts::kStartFile, q);
}

std::string Rig::Row(int row) const { return platform::ReadRow(m().screen, row); }

int Rig::Tones(double frequency) const {
    return static_cast<int>(hmtest::TonesAt(m().trace, frequency).size());
}

}  // namespace core_test
