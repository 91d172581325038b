#include "launcher/hmgstart.h"

#include <cctype>
#include <string>

#include "platform/machine.h"
#include "shared/layouts/drives_drv.h"
#include "shared/record/reader.h"

namespace launcher {

int Hmgstart(platform::Machine& m, const std::vector<std::string>&) {
    // A program before may have left a drawing view; the whole screen is cleared.
    m.screen.ResetView();
    m.screen.Clear();
    std::string contents;
    if (m.disk.ReadFile(layouts::kDrivesFile, contents) != 0) {
        const std::string note = layouts::MissingInstallationNote(m.disk, m.settings.home);
        if (!note.empty()) throw platform::ProgramExit{1, {}, {}, note};
        return 1;
    }
    record::Reader in(contents);
    std::string sourceDrive, installDrive;
    if (in.ReadText(sourceDrive) != 0 || in.ReadText(installDrive) != 0) return 1;
    if (installDrive.empty() || !std::isalpha(static_cast<unsigned char>(installDrive[0]))) {
        return 1;
    }
    const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(installDrive[0])));
    if (m.disk.SetDrive(drive) != 0) return 1;
    if (m.disk.ChangeDir(std::string(1, drive) + ":\\hmgolf") != 0) return 1;
    m.StartProgram("hmg75");
}

}  // namespace launcher
