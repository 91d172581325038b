#include "clubhouse/core/session.h"

namespace clubhouse {

int SeedFromSeconds(double secondsSinceMidnight) {
    long seed = static_cast<long>(secondsSinceMidnight);
    while (seed >= 32767) seed -= 32767;
    return static_cast<int>(seed);
}

std::string DataDir(const record::RoundRecord& round) {
    return round.InstallDrive + ":\\hmgolf\\d\\";
}

std::string SavedRoundDir(const record::RoundRecord& round) {
    return round.InstallDrive + ":\\hmgolf\\g\\";
}

}  // namespace clubhouse
