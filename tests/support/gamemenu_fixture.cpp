#include "tests/support/gamemenu_fixture.h"

#include <algorithm>

namespace gamemenu_test {
namespace {

hmtest::MachineSetup MenuSetup(std::string_view script) {
    hmtest::MachineSetup setup = hmtest::BuildTreeSetup("gamemenu-homes", script, "12:00:00");
    setup.folders = {"hmgolf/d", "hmgolf/g", "hmgolf/r"};
    setup.startDir = "C:\\hmgolf";
    return setup;
}

}  // namespace

Rig::Rig(std::string_view script, std::string_view drives, bool install)
    : HeadlessMachine(MenuSetup(script)) {
    if (install) Put(kDrivesPath, drives);
}

std::string Rig::Text(int row, int column, int count) const {
    return platform::ReadText(m().screen, row, column, count);
}

platform::CellColours Rig::Colours(int row, int column) const {
    return platform::ReadCellColours(m().screen, row, column);
}

std::vector<uint8_t> Rig::Pixels() const {
    const platform::Screen& s = m().screen;
    return {s.pixels(), s.pixels() + s.width() * s.height()};
}

bool Rig::Blank() const {
    const std::vector<uint8_t> pixels = Pixels();
    return std::all_of(pixels.begin(), pixels.end(), [](uint8_t p) { return p == 0; });
}

bool Rig::TraceHas(std::string_view note) const {
    for (const platform::TraceLine& line : m().trace.lines()) {
        if (line.kind == platform::TraceLine::Kind::Note && line.text == note) return true;
    }
    return false;
}

}  // namespace gamemenu_test
