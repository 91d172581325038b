#include "clubhouse/setup/players_page.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowPlayersPage(platform::Machine& m, Session& s) { s.StateWord = StandInPage(m, 1); }

}  // namespace clubhouse
