#pragma once
// The stat sheet of the active round and its tally page.
#include "clubhouse/core/session.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// Leaves the word of the key that ended the screen in `StepWord`.
void ShowStatSheet(platform::Machine& m, Session& s);

}  // namespace clubhouse
