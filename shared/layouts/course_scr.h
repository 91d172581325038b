#pragma once
// A course card file (".scr"): Par and CardHandicap for holes 1-18, Yardage(1..21),
// HoleTableA(1..18), HoleTableB(1..18), CardRating, PrevailingWindLabel, and optionally the
// yardage table YardageTable(1..18, 1..17).
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

enum class YardageTableRead {
    Skip,       // the table is not read (tee or pin choice 9)
    Read,       // read; a card that ends before it leaves the table and answers 62
    IfPresent,  // read when the file has not ended after the label (the inspector)
};

int ParseCourseScr(std::string_view contents, record::RoundRecord& r, YardageTableRead table,
                   record::ReadReport* report = nullptr);
std::string FormatCourseScr(const record::RoundRecord& r, bool withYardageTable);
int ReadCourseScr(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                  YardageTableRead table, record::ReadReport* report = nullptr);
int WriteCourseScr(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r,
                   bool withYardageTable);

// The yardages from the yardage table for TeeChoice and PinChoice: an empty table (columns 1
// and 10 of hole 1 both 0) leaves Yardage; column 10 of hole 1 at 0 means whole lengths per tee;
// else base (column 9) + tee offset + pin offset. The sums 10, 20 and 21 follow. Choices outside
// 1..8 leave Yardage as it is.
void ApplyYardageTable(record::RoundRecord& r);

}  // namespace layouts
