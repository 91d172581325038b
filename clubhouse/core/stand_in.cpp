#include "clubhouse/core/stand_in.h"

#include "platform/machine.h"
#include "shared/ui/read_key.h"
#include "shared/ui/toolkit.h"

namespace clubhouse {

int StandInPage(platform::Machine& m, int page) {
    m.screen.SetTextColour(15);
    ui::PrintAt(m, 1, 17, " Page " + std::to_string(page) + " ");
    const std::string word = ui::ReadKey(m);
    if (word == "72") return -10;
    if (word == "73") return -3;
    if (word == std::string("\0D", 2)) return 100;
    return 3;
}

std::string StandInScreen(platform::Machine& m, std::string_view name) {
    m.screen.Clear();
    m.screen.SetTextColour(15);
    ui::PrintAt(m, 2, 2, std::string(name) + " (stand-in)");
    return ui::ReadKey(m);
}

}  // namespace clubhouse
