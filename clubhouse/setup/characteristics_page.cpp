#include "clubhouse/setup/characteristics_page.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowCharacteristicsPage(platform::Machine& m, Session& s) { s.StateWord = StandInPage(m, 6); }

}  // namespace clubhouse
