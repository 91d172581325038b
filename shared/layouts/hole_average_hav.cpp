#include "shared/layouts/hole_average_hav.h"

#include "shared/layouts/file_io.h"

namespace layouts {
namespace {

template <typename V, typename R>
void Fields(V& v, R& r) {
    for (int h = 1; h <= 20; ++h) {
        v.Real(r.HoleAverage(h), "HoleAverage", h);
        v.EndLine();
    }
}

}  // namespace

int ParseHoleAverage(std::string_view contents, record::RoundRecord& r,
                     record::ReadReport* report) {
    record::FieldReader in(contents, report);
    Fields(in, r);
    return in.condition();
}

std::string FormatHoleAverage(const record::RoundRecord& r) {
    record::FieldWriter out(256);
    Fields(out, r);
    return std::move(out.out);
}

int ReadHoleAverage(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                    record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParseHoleAverage(c, r, report); });
}

int WriteHoleAverage(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r) {
    return disk.WriteFile(dosPath, FormatHoleAverage(r));
}

}  // namespace layouts
