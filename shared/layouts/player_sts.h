#pragma once
// A player's cumulative statistics (stem + ".sts"): eighteen real running sums. The update writes
// them on one line without a line end; the reset writes eighteen zeros, one a line.
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

struct PlayerStats {
    record::Table<record::Real, 18> Stat;  // Stat(1) strokes, Stat(2) to par, Stat(3) rounds ...

    bool operator==(const PlayerStats&) const = default;
};

std::string PlayerStsPath(std::string_view installDrive, std::string_view playerName);

int ParsePlayerSts(std::string_view contents, PlayerStats& s, record::ReadReport* report = nullptr);
std::string FormatPlayerSts(const PlayerStats& s);  // one line, no line end
std::string FormatPlayerStsReset();                 // eighteen zero lines
// A missing file reads as eighteen zeros (the values are set to 0) and answers 53.
int ReadPlayerSts(const platform::Disk& disk, std::string_view dosPath, PlayerStats& s,
                  record::ReadReport* report = nullptr);
int WritePlayerSts(platform::Disk& disk, std::string_view dosPath, const PlayerStats& s);
int ResetPlayerSts(platform::Disk& disk, std::string_view dosPath);

}  // namespace layouts
