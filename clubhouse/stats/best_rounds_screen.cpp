#include "clubhouse/stats/best_rounds_screen.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowBestRounds(platform::Machine& m, Session& s) { s.round.StepWord = StandInScreen(m, "ShowBestRounds"); }

}  // namespace clubhouse
