#include "clubhouse/setup/tees_pins_page.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowTeesPinsPage(platform::Machine& m, Session& s) { s.StateWord = StandInPage(m, 2); }

}  // namespace clubhouse
