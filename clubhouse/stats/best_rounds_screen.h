#pragma once
// The best rounds, overall or of one course.
#include "clubhouse/core/session.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// Leaves the word of the key that ended the screen in `StepWord`.
void ShowBestRounds(platform::Machine& m, Session& s);

}  // namespace clubhouse
