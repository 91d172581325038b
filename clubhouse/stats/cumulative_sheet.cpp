#include "clubhouse/stats/cumulative_sheet.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowCumulativeStats(platform::Machine& m, Session& s) { s.round.StepWord = StandInScreen(m, "ShowCumulativeStats"); }

}  // namespace clubhouse
