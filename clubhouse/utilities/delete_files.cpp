#include "clubhouse/utilities/delete_files.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void DeleteGameFiles(platform::Machine& m, Session&) { StandInScreen(m, "DeleteGameFiles"); }

}  // namespace clubhouse
