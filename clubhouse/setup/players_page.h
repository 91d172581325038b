#pragma once
// Page 1 of the set-up: players, initial hole and round type.
#include "clubhouse/core/session.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// Takes `StateWord` on entry (-10: start on the last field) and leaves the code of the key
// that ended the page in it.
void ShowPlayersPage(platform::Machine& m, Session& s);

}  // namespace clubhouse
