#include "shared/layouts/startup_sdt.h"

#include "shared/layouts/file_io.h"
#include "shared/layouts/private/common_fields.h"

namespace layouts {
namespace {

template <typename V, typename R>
void Fields(V& v, R& r) {
    PlayersAndConditions(v, r);
    v.Real(r.ClockFactor, "ClockFactor");
    v.Int(r.BirdChirp, "BirdChirp");
    v.EndLine();
    ClubsAndCharacteristics(v, r);
    for (int p = 1; p <= 4; ++p) v.Text(r.PlayerName(p), "PlayerName", p);
    if constexpr (V::kReading) {
        record::Text dropped;  // CourseName always comes from the course list
        v.Text(dropped, "CourseName");
    } else {
        v.Text(r.CourseName, "CourseName");
    }
    v.Text(r.RoundType, "RoundType");
    v.Text(r.WindVolatility, "WindVolatility");
    v.Text(r.ConditionsMode, "ConditionsMode");
    v.EndLine();
}

}  // namespace

int ParseStartupSdt(std::string_view contents, record::RoundRecord& r, record::ReadReport* report) {
    record::FieldReader in(contents, report);
    Fields(in, r);
    return in.condition();
}

std::string FormatStartupSdt(const record::RoundRecord& r) {
    record::FieldWriter out(512);
    Fields(out, r);
    return std::move(out.out);
}

int ReadStartupSdt(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                   record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParseStartupSdt(c, r, report); });
}

int WriteStartupSdt(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r) {
    return disk.WriteFile(dosPath, FormatStartupSdt(r));
}

}  // namespace layouts
