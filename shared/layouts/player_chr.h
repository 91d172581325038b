#pragma once
// A player's characteristics file (stem + ".chr"): seventeen lines of one integer each,
// RemovedClubs(p,1..4), Characteristics(p,1..12), Handedness(p).
#include <string>
#include <string_view>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace layouts {

// The values of a new player: clubs 7, 17, 2, 6 out, every characteristic 2, handedness 1.
void SetDefaultCharacteristics(record::RoundRecord& r, int player);

// "C:\hmgolf\d\" + stem + ".chr".
std::string PlayerChrPath(std::string_view installDrive, std::string_view playerName);

int ParsePlayerChr(std::string_view contents, record::RoundRecord& r, int player,
                   record::ReadReport* report = nullptr);
std::string FormatPlayerChr(const record::RoundRecord& r, int player);
// A missing file is 53 and leaves the player's values unchanged (the set-up then gives the
// player the defaults).
int ReadPlayerChr(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                  int player, record::ReadReport* report = nullptr);
int WritePlayerChr(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r,
                   int player);

}  // namespace layouts
