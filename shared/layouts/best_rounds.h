#pragma once
// Best-rounds files (".bst"): exactly 15 entries, best first, all on one line without a line end.
// "bestrnds.bst" holds the list over all courses; "br" + the first six non-blank characters of a
// course name + ".bst" the course's own list.
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

struct BestRoundEntry {
    record::Int BestScore = 100;  // relative to par; 50 or more is not shown
    record::Int BestStrokes = 0;
    record::Int BestTee = 0;
    record::Int BestPin = 0;
    record::Text BestPlayer;
    record::Text BestCourse;
    record::Text BestDate;
    record::Text BestRound;  // the saved round's name, empty when it had none
    record::Int BestClean = -1;
    record::Int BestSurplus = 0;

    bool operator==(const BestRoundEntry&) const = default;
};

// A default entry is an empty slot: score 100, zeros, empty texts, clean -1.
using BestRoundsList = record::Table<BestRoundEntry, 15>;

inline constexpr std::string_view kAllCoursesBestRounds = "bestrnds.bst";
// "br" + the first six characters of the course name that are neither blanks nor characters a
// DOS file name cannot hold, + ".bst": "Heron Bay" -> "brHeronB.bst".
std::string CourseBestRoundsName(std::string_view courseName);

int ParseBestRounds(std::string_view contents, BestRoundsList& list,
                    record::ReadReport* report = nullptr);
std::string FormatBestRounds(const BestRoundsList& list);
// A missing file reads as fifteen empty slots (the list is emptied) and answers 53.
int ReadBestRounds(const platform::Disk& disk, std::string_view dosPath, BestRoundsList& list,
                   record::ReadReport* report = nullptr);
int WriteBestRounds(platform::Disk& disk, std::string_view dosPath, const BestRoundsList& list);

}  // namespace layouts
