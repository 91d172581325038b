#include "clubhouse/setup/clubs_page.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowClubsPage(platform::Machine& m, Session& s) { s.StateWord = StandInPage(m, 5); }

}  // namespace clubhouse
