#pragma once
// The set-up sequence: loads the course and leads through the six pages.
#include "clubhouse/core/session.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// Entry by `StateWord`: -3 resumes at page 6, -4 opens the calibration page, anything else
// starts a new set-up. Leaves -10 or -3 (backed out of page 1), 100 (F10) or the last page's
// code in `StateWord`.
void RunSetupSequence(platform::Machine& m, Session& s);

}  // namespace clubhouse
