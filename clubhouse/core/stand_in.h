#pragma once
// Stand-ins for screens that are still being built: a labelled page that waits for a key.
#include <string>
#include <string_view>

namespace platform {
class Machine;
}

namespace clubhouse {

// " Page n " at (1, 17) on the 40-column screen; Up gives -10, PgUp -3, F10 100, any other key 3.
int StandInPage(platform::Machine& m, int page);
// The screen's name on a cleared screen; returns the word of the key that ends it.
std::string StandInScreen(platform::Machine& m, std::string_view name);

}  // namespace clubhouse
