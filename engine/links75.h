#pragma once
// links75: the stand-in play engine. Reads the round that Tee Off handed over in SYSTEM.CQM,
// plays holes by a small simulation, leaves the saved round, the resume request START.SDT and,
// after a full round, cumstats.dat, and starts hmg75 in its place.
#include <string>
#include <vector>

#include "platform/machine.h"

namespace engine {

int Links75(platform::Machine& machine, const std::vector<std::string>& args);

}  // namespace engine
