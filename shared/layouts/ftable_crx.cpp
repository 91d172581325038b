#include "shared/layouts/ftable_crx.h"

#include "shared/layouts/file_io.h"
#include "shared/layouts/private/common_fields.h"
#include "shared/record/rounding.h"

namespace layouts {

int ParseCourseTable(std::string_view contents, CourseTable& t, record::ReadReport* report) {
    record::FieldReader in(contents, report);
    in.Real(t.CourseCount, "CourseCount");
    if (in.condition() != 0) return in.condition();
    record::Int count = 0;
    if (record::ToInt(t.CourseCount, count) != 0 || count < 0) count = 0;
    t.Courses.clear();
    for (int k = 1; k <= count; ++k) {
        CourseEntry e;
        CourseRecordFields(in, e, k);
        if (in.condition() != 0) break;  // the file ended: keep the records read so far
        t.Courses.push_back(std::move(e));
    }
    return in.condition();
}

std::string FormatCourseTable(const CourseTable& t) {
    record::FieldWriter out(16 + t.Courses.size() * 48);
    out.Real(static_cast<record::Real>(t.Courses.size()), "CourseCount");
    out.EndLine();
    for (const CourseEntry& e : t.Courses) CourseRecordFields(out, e);
    return std::move(out.out);
}

int ReadCourseTable(const platform::Disk& disk, std::string_view dosPath, CourseTable& t,
                    record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParseCourseTable(c, t, report); });
}

int WriteCourseTable(platform::Disk& disk, std::string_view dosPath, const CourseTable& t) {
    return disk.WriteFile(dosPath, FormatCourseTable(t));
}

const CourseEntry* FindCourse(const CourseTable& t, std::string_view name) {
    for (const CourseEntry& e : t.Courses) {
        if (e.Name == name) return &e;
    }
    return nullptr;
}

}  // namespace layouts
