#include "clubhouse/utilities/info_pages.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void ShowInfoPages(platform::Machine& m, Session&, int set) { StandInScreen(m, set == 1 ? "Add-ons" : set == 2 ? "Registration" : "Warranty"); }

}  // namespace clubhouse
