#pragma once
// The information pages of the Utilities menu.
#include "clubhouse/core/session.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// Page set 1: add-ons and miscellaneous, 2: user registration, 3: warranty and licence.
void ShowInfoPages(platform::Machine& m, Session& s, int set);

}  // namespace clubhouse
