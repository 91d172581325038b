#pragma once
// The scorecard on the printer.
#include "clubhouse/core/session.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// Asks whether to print and, unless the answer is no, prints the card of the active round.
void PrintScorecard(platform::Machine& m, Session& s);

}  // namespace clubhouse
