#include "shared/layouts/player_chr.h"

#include "shared/layouts/file_io.h"
#include "shared/layouts/player_stem.h"

namespace layouts {
namespace {

template <typename V, typename R>
void Fields(V& v, R& r, int p) {
    for (int k = 1; k <= 4; ++k) {
        v.Int(r.RemovedClubs(p, k), "RemovedClubs", p, k);
        v.EndLine();
    }
    for (int k = 1; k <= 12; ++k) {
        v.Int(r.Characteristics(p, k), "Characteristics", p, k);
        v.EndLine();
    }
    v.Int(r.Handedness(p), "Handedness", p);
    v.EndLine();
}

}  // namespace

void SetDefaultCharacteristics(record::RoundRecord& r, int player) {
    const record::Int clubs[4] = {7, 17, 2, 6};
    for (int k = 1; k <= 4; ++k) r.RemovedClubs(player, k) = clubs[k - 1];
    for (int k = 1; k <= 12; ++k) r.Characteristics(player, k) = 2;
    r.Handedness(player) = 1;
}

std::string PlayerChrPath(std::string_view installDrive, std::string_view playerName) {
    return DataPath(installDrive) + PlayerFileStem(playerName) + ".chr";
}

int ParsePlayerChr(std::string_view contents, record::RoundRecord& r, int player,
                   record::ReadReport* report) {
    record::FieldReader in(contents, report);
    Fields(in, r, player);
    return in.condition();
}

std::string FormatPlayerChr(const record::RoundRecord& r, int player) {
    record::FieldWriter out(96);
    Fields(out, r, player);
    return std::move(out.out);
}

int ReadPlayerChr(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                  int player, record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParsePlayerChr(c, r, player, report); });
}

int WritePlayerChr(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r,
                   int player) {
    return disk.WriteFile(dosPath, FormatPlayerChr(r, player));
}

}  // namespace layouts
