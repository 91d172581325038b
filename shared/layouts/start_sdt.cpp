#include "shared/layouts/start_sdt.h"

#include "shared/layouts/file_io.h"

namespace layouts {
namespace {

template <typename V, typename Q>
void Fields(V& v, Q& q) {
    v.Int(q.ClearScreenMode, "ClearScreenMode");
    v.Int(q.ResumePending, "ResumePending");
    v.EndLine();
    v.Text(q.ResumeRound, "ResumeRound");
    v.EndLine();
}

}  // namespace

int ParseStartSdt(std::string_view contents, ResumeRequest& q, record::ReadReport* report) {
    record::FieldReader in(contents, report);
    Fields(in, q);
    return in.condition();
}

std::string FormatStartSdt(const ResumeRequest& q) {
    record::FieldWriter out(32);
    Fields(out, q);
    return std::move(out.out);
}

int ReadStartSdt(const platform::Disk& disk, std::string_view dosPath, ResumeRequest& q,
                 record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParseStartSdt(c, q, report); });
}

int WriteStartSdt(platform::Disk& disk, std::string_view dosPath, const ResumeRequest& q) {
    return disk.WriteFile(dosPath, FormatStartSdt(q));
}

}  // namespace layouts
