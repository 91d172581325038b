#include "shared/layouts/ftable_crx.h"

#include "shared/layouts/file_io.h"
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
        in.Text(e.Name, "Name", k);
        in.Text(e.AverageFile, "AverageFile", k);
        in.Text(e.CardFile, "CardFile", k);
        in.Text(e.Tag, "Tag", k);
        if (in.condition() != 0) break;  // the file ended: keep the records read so far
        t.Courses.push_back(std::move(e));
    }
    return in.condition();
}

std::string FormatCourseTable(const CourseTable& t) {
    std::string out;
    out.reserve(16 + t.Courses.size() * 48);
    record::WriteReal(out, static_cast<record::Real>(t.Courses.size()));
    record::EndLine(out);
    for (const CourseEntry& e : t.Courses) {
        record::WriteQuoted(out, e.Name);
        record::WriteQuoted(out, e.AverageFile);
        record::WriteQuoted(out, e.CardFile);
        record::WriteQuoted(out, e.Tag);
        record::EndLine(out);
    }
    return out;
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
