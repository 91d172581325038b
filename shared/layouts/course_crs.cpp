#include "shared/layouts/course_crs.h"

#include "shared/layouts/file_io.h"

namespace layouts {

int ParseCourseCrs(std::string_view contents, CourseEntry& e, record::ReadReport* report) {
    record::FieldReader in(contents, report);
    in.Text(e.Name, "Name");
    in.Text(e.AverageFile, "AverageFile");
    in.Text(e.CardFile, "CardFile");
    in.Text(e.Tag, "Tag");
    return in.condition();
}

std::string FormatCourseCrs(const CourseEntry& e, CrsForm form) {
    std::string out;
    record::WriteQuoted(out, e.Name);
    record::WriteQuoted(out, e.AverageFile);
    record::WriteQuoted(out, e.CardFile);
    if (form == CrsForm::DriveLine) record::EndLine(out);
    record::WriteQuoted(out, e.Tag);
    record::EndLine(out);
    return out;
}

int ReadCourseCrs(const platform::Disk& disk, std::string_view dosPath, CourseEntry& e,
                  record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParseCourseCrs(c, e, report); });
}

int WriteCourseCrs(platform::Disk& disk, std::string_view dosPath, const CourseEntry& e,
                   CrsForm form) {
    return disk.WriteFile(dosPath, FormatCourseCrs(e, form));
}

}  // namespace layouts
