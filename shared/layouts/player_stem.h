#pragma once
// The file-name stem of a player's files (".chr", ".sts"), made from the player's name.
#include <string>
#include <string_view>

namespace layouts {

// Letters are kept, digits only once two characters are kept, at most eight; nothing kept gives
// "noname". "Jo 2 Smith" -> "Jo2Smith", "42nd Street" -> "ndStreet", "12" -> "noname".
std::string PlayerFileStem(std::string_view name);

// The data directory of an installation drive: "C" -> "C:\hmgolf\d\".
std::string DataPath(std::string_view installDrive);
// The saved-round directory: "C" -> "C:\hmgolf\g\".
std::string SavedRoundPath(std::string_view installDrive);

}  // namespace layouts
