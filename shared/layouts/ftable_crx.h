#pragma once
// The course table ftable.crx (working directory): the number of courses as a real, then one line
// per course of four quoted texts: name, hole-average file, card file, tag.
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

inline constexpr std::string_view kCourseTableFile = "ftable.crx";

struct CourseEntry {
    record::Text Name;
    record::Text AverageFile;
    record::Text CardFile;
    record::Text Tag;  // the drive letter of the course's hole files

    bool operator==(const CourseEntry&) const = default;
};

struct CourseTable {
    record::Real CourseCount = 0;  // as read; Courses holds the records found
    std::vector<CourseEntry> Courses;

    bool operator==(const CourseTable&) const = default;
};

// Reads the count, then that many records (rounded halves to even), stopping at the end of the
// file: a short table is 62 with the records read so far.
int ParseCourseTable(std::string_view contents, CourseTable& t,
                     record::ReadReport* report = nullptr);
// Writes Courses.size() as the count, and the records in the order given.
std::string FormatCourseTable(const CourseTable& t);
int ReadCourseTable(const platform::Disk& disk, std::string_view dosPath, CourseTable& t,
                    record::ReadReport* report = nullptr);
int WriteCourseTable(platform::Disk& disk, std::string_view dosPath, const CourseTable& t);

// The first record whose name equals `name`, or nullptr.
const CourseEntry* FindCourse(const CourseTable& t, std::string_view name);

}  // namespace layouts
