#include "clubhouse/stats/scorecard.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowScorecard(platform::Machine& m, Session& s) { s.round.StepWord = StandInScreen(m, "ShowScorecard"); }

}  // namespace clubhouse
