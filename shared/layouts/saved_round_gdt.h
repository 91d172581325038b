#pragma once
// A saved round (round name + ".GDT" in the saved-round directory): the whole set-up record and
// the round tables in three lines; line 2 ends with the end marker 123456; line 3 (no line end)
// holds CourseAverageFile, RoundNumber and the mode word RoundFileMode twice. The mode word is
// read only when the file has not ended before it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

// The end marker of line 2, a long integer; read and passed over.
inline constexpr long kSavedRoundEndMarker = 123456;

// The saved-round routine writes StartHole as 19 when HoleFinished is set; the layout writes
// what it is given, so that routine passes `startHole` (empty: r.StartHole as held).
std::string FormatSavedRound(const record::RoundRecord& r,
                             std::optional<record::Int> startHole = std::nullopt);
int ParseSavedRound(std::string_view contents, record::RoundRecord& r,
                    record::ReadReport* report = nullptr);
int ReadSavedRound(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                   record::ReadReport* report = nullptr);
int WriteSavedRound(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r,
                    std::optional<record::Int> startHole = std::nullopt);

// "C:\hmgolf\g\" + name + ".GDT".
std::string SavedRoundFile(std::string_view installDrive, std::string_view roundName);

}  // namespace layouts
