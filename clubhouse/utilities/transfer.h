#pragma once
// File transfer to and from floppy.
#include "clubhouse/core/session.h"

namespace platform {
class Machine;
}

namespace clubhouse {

// The whole utility; returns when the player leaves its first menu.
void TransferFiles(platform::Machine& m, Session& s);

}  // namespace clubhouse
