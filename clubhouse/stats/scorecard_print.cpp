#include "clubhouse/stats/scorecard_print.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void PrintScorecard(platform::Machine& m, Session&) { StandInScreen(m, "PrintScorecard"); }

}  // namespace clubhouse
