#include "shared/layouts/handicap_hdc.h"

#include "shared/layouts/file_io.h"

namespace layouts {
namespace {

template <typename V, typename R>
void Fields(V& v, R& r) {
    for (int h = 1; h <= 19; ++h) {
        v.Real(r.HoleHandicap(h), "HoleHandicap", h);
        v.EndLine();
    }
}

}  // namespace

std::string HandicapFileName(std::string_view averageFile) {
    const std::size_t keep = averageFile.size() >= 3 ? averageFile.size() - 3 : 0;
    return std::string(averageFile.substr(0, keep)) + "HDC";
}

int ParseHandicap(std::string_view contents, record::RoundRecord& r, record::ReadReport* report) {
    record::FieldReader in(contents, report);
    Fields(in, r);
    return in.condition();
}

std::string FormatHandicap(const record::RoundRecord& r) {
    record::FieldWriter out(256);
    Fields(out, r);
    return std::move(out.out);
}

int ReadHandicap(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                 record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParseHandicap(c, r, report); });
}

int WriteHandicap(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r) {
    return disk.WriteFile(dosPath, FormatHandicap(r));
}

}  // namespace layouts
