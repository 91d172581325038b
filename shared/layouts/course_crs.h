#pragma once
// A course entry file (".crs"): one line of the four quoted texts of a course-table record; after
// a transfer, the first three texts and a second line holding the drive. Both read the same.
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/layouts/ftable_crx.h"

namespace layouts {

enum class CrsForm { OneLine, DriveLine };

int ParseCourseCrs(std::string_view contents, CourseEntry& e, record::ReadReport* report = nullptr);
std::string FormatCourseCrs(const CourseEntry& e, CrsForm form = CrsForm::OneLine);
int ReadCourseCrs(const platform::Disk& disk, std::string_view dosPath, CourseEntry& e,
                  record::ReadReport* report = nullptr);
int WriteCourseCrs(platform::Disk& disk, std::string_view dosPath, const CourseEntry& e,
                   CrsForm form = CrsForm::OneLine);

}  // namespace layouts
