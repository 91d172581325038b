#include "shared/layouts/drives_drv.h"

#include "shared/layouts/file_io.h"

namespace layouts {
namespace {

template <typename V, typename S>
void Fields(V& v, S& s) {
    v.Text(s.SourceDrive, "SourceDrive");
    v.EndLine();
    v.Text(s.InstallDrive, "InstallDrive");
    v.EndLine();
    v.Int(s.LockKeysOff, "LockKeysOff");
    v.Real(s.DefaultClockFactor, "DefaultClockFactor");
    v.Int(s.PlainScreens, "PlainScreens");
    v.Int(s.SpareSetting, "SpareSetting");
    v.EndLine();
}

}  // namespace

int ParseDrivesDrv(std::string_view contents, record::InstallSettings& s,
                   record::ReadReport* report) {
    record::FieldReader in(contents, report);
    Fields(in, s);
    return in.condition();
}

std::string FormatDrivesDrv(const record::InstallSettings& s) {
    record::FieldWriter out(64);
    Fields(out, s);
    return std::move(out.out);
}

int ReadDrivesDrv(const platform::Disk& disk, std::string_view dosPath, record::InstallSettings& s,
                  record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParseDrivesDrv(c, s, report); });
}

int WriteDrivesDrv(platform::Disk& disk, std::string_view dosPath,
                   const record::InstallSettings& s) {
    return disk.WriteFile(dosPath, FormatDrivesDrv(s));
}

std::string MissingInstallationNote(const platform::Disk& disk, std::string_view home) {
    const std::string folder = std::string(1, disk.currentDrive()) + ":\\HMGOLF";
    if (disk.Exists(folder)) return {};
    return "no game installed in " + folder + " of " + std::string(home) + "; run hmginstall";
}

}  // namespace layouts
