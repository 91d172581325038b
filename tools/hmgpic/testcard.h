#pragma once
// The test card: the 16 attributes under the three palettes and every drawing primitive, shown
// in the machine's window (Space changes the palette, Esc ends).
#include <string>
#include <vector>

#include "platform/machine.h"

namespace hmgpic {

void DrawTestCard(platform::Screen& screen, int paletteIndex);
int TestCardProgram(platform::Machine& machine, const std::vector<std::string>& args);

}  // namespace hmgpic
