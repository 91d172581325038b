#include "shared/layouts/hole_stats_avg.h"

#include "shared/layouts/file_io.h"
#include "shared/layouts/player_stem.h"

namespace layouts {
namespace {

template <typename V, typename H>
void Fields(V& v, H& h) {
    for (int k = 1; k <= 3; ++k) v.Real(h.Value(k), "Value", k);
    v.EndLine();
}

}  // namespace

std::string HoleStatsFileName(std::string_view installDrive, int holeFileNumber) {
    return DataPath(installDrive) + "h" + std::to_string(holeFileNumber) + "pt.AVG";
}

int ParseHoleStats(std::string_view contents, HoleStats& h, record::ReadReport* report) {
    record::FieldReader in(contents, report);
    Fields(in, h);
    return in.condition();
}

std::string FormatHoleStats(const HoleStats& h) {
    record::FieldWriter out(48);
    Fields(out, h);
    return std::move(out.out);
}

int ReadHoleStats(const platform::Disk& disk, std::string_view dosPath, HoleStats& h,
                  record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParseHoleStats(c, h, report); });
}

int WriteHoleStats(platform::Disk& disk, std::string_view dosPath, const HoleStats& h) {
    return disk.WriteFile(dosPath, FormatHoleStats(h));
}

}  // namespace layouts
