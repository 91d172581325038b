#include "shared/layouts/player_sts.h"

#include "platform/conditions.h"
#include "shared/layouts/file_io.h"
#include "shared/layouts/player_stem.h"

namespace layouts {

std::string PlayerStsPath(std::string_view installDrive, std::string_view playerName) {
    return DataPath(installDrive) + PlayerFileStem(playerName) + ".sts";
}

int ParsePlayerSts(std::string_view contents, PlayerStats& s, record::ReadReport* report) {
    record::FieldReader in(contents, report);
    for (int k = 1; k <= 18; ++k) in.Real(s.Stat(k), "Stat", k);
    return in.condition();
}

std::string FormatPlayerSts(const PlayerStats& s) {
    std::string out;
    out.reserve(18 * 10);
    for (int k = 1; k <= 18; ++k) record::WriteReal(out, s.Stat(k));
    return out;
}

std::string FormatPlayerStsReset() {
    std::string out;
    for (int k = 1; k <= 18; ++k) {
        record::WriteReal(out, 0);
        record::EndLine(out);
    }
    return out;
}

int ReadPlayerSts(const platform::Disk& disk, std::string_view dosPath, PlayerStats& s,
                  record::ReadReport* report) {
    const int rc = ReadWith(disk, dosPath, report,
                            [&](std::string_view c) { return ParsePlayerSts(c, s, report); });
    if (rc == platform::kFileNotFound) s = PlayerStats{};
    return rc;
}

int WritePlayerSts(platform::Disk& disk, std::string_view dosPath, const PlayerStats& s) {
    return disk.WriteFile(dosPath, FormatPlayerSts(s));
}

int ResetPlayerSts(platform::Disk& disk, std::string_view dosPath) {
    return disk.WriteFile(dosPath, FormatPlayerStsReset());
}

}  // namespace layouts
