#include "clubhouse/setup/wind_page.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowWindPage(platform::Machine& m, Session& s) { s.StateWord = StandInPage(m, 3); }

}  // namespace clubhouse
