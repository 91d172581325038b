#pragma once
// Saved rounds: the whole set-up record and the round tables under a name of up to eight
// characters in the saved-round folder of the installation drive.
#include <string_view>

#include "shared/round_record.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// Works by `RoundFileMode`: "ll" load with the picker, "l" load the round named `ActiveRound`,
// "s" ask a name and save, "autosave" save under `ActiveRound`. Every call first raises tally 9
// of each player to his surplus of strengths over weaknesses. After a load `RoundFileMode` is
// "Load". A name that could reach outside the saved-round folder is refused with
// "No requested files exist." and nothing is read or written.
void SaveOrLoadRound(platform::Machine& m, record::RoundRecord& round);

// Tally 9 of players 1 to `PlayerCount`: characteristics 1-8 that are 1 (strengths) minus those
// that are 3 (weaknesses), when that is above the tally. It never goes down.
void UpdateSurplusTally(record::RoundRecord& round);

}  // namespace clubhouse
