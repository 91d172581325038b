#include "clubhouse/utilities/transfer.h"

#include "clubhouse/core/stand_in.h"
#include "platform/machine.h"

namespace clubhouse {

void TransferFiles(platform::Machine& m, Session&) { StandInScreen(m, "TransferFiles"); }

}  // namespace clubhouse
