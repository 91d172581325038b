#pragma once
// The scorecard on the screen, wide or narrow by `ScorecardStyle`.
#include "clubhouse/core/session.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// Leaves the word of the key that ended the screen in `StepWord`.
void ShowScorecard(platform::Machine& m, Session& s);

}  // namespace clubhouse
