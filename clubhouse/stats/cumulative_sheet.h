#pragma once
// The cumulative statistics of the round's players, with ranks and the reset.
#include "clubhouse/core/session.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// Leaves the word of the key that ended the screen in `StepWord`.
void ShowCumulativeStats(platform::Machine& m, Session& s);

}  // namespace clubhouse
