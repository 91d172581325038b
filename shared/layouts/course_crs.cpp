#include "shared/layouts/course_crs.h"

#include "shared/layouts/file_io.h"
#include "shared/layouts/private/common_fields.h"

namespace layouts {

int ParseCourseCrs(std::string_view contents, CourseEntry& e, record::ReadReport* report) {
    record::FieldReader in(contents, report);
    CourseRecordFields(in, e);
    return in.condition();
}

std::string FormatCourseCrs(const CourseEntry& e, CrsForm form) {
    record::FieldWriter out(64);
    CourseRecordFields(out, e, 0, form == CrsForm::DriveLine);
    return std::move(out.out);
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
