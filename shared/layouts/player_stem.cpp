#include "shared/layouts/player_stem.h"

namespace layouts {

std::string PlayerFileStem(std::string_view name) {
    std::string stem;
    for (const char c : name) {
        if (stem.size() == 8) break;
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || (digit && stem.size() >= 2)) stem.push_back(c);
    }
    return stem.empty() ? std::string("noname") : stem;
}

std::string DataPath(std::string_view installDrive) {
    return std::string(installDrive) + ":\\hmgolf\\d\\";
}

std::string SavedRoundPath(std::string_view installDrive) {
    return std::string(installDrive) + ":\\hmgolf\\g\\";
}

}  // namespace layouts
