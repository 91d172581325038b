#include "clubhouse/stats/stat_sheet.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowStatSheet(platform::Machine& m, Session& s) { s.round.StepWord = StandInScreen(m, "ShowStatSheet"); }

}  // namespace clubhouse
