#include "tests/support/menus_fixture.h"

#include <stdexcept>

#include "clubhouse/core/startup_files.h"
#include "shared/layouts/saved_round_gdt.h"
#include "shared/ui/toolkit.h"

namespace menus_test {

Home::Home(std::string_view script, bool plain, std::string_view time)
    : InstalledHome(script, time) {
    if (plain) Put("drives.drv", "\"A\"\r\n\"C\"\r\n-1  1 -1  0 \r\n");
    if (clubhouse::ReadInstallSettings(m(), s) != 0) {
        throw std::runtime_error("drives.drv does not read");
    }
    s.round.InstallDrive = s.install.InstallDrive;
    s.round.ActiveRound = "current";
    s.round.ScorecardStyle = "t";
    s.NormalPalette = ui::NormalPalette();
    s.TitlePalette = ui::TitlePalette();
}

Outcome Home::Call(const std::function<void()>& body) {
    Outcome out;
    try {
        body();
    } catch (const platform::ProgramExit& e) {
        out.exited = true;
        out.next = e.next;
        out.status = e.status;
    } catch (const platform::ScriptEnded&) {
        out.scriptEnded = true;
    }
    return out;
}

std::string Home::Text(int row, int column, int count) const {
    return platform::ReadText(m().screen, row, column, count);
}

platform::CellColours Home::Colours(int row, int column) const {
    return platform::ReadCellColours(m().screen, row, column);
}

int Home::Pixel(int x, int y) const { return m().screen.Point(x, y); }

int Home::PlainMarked() const {
    for (int k = 1; k <= 6; ++k) {
        if (Text(2 * k + 10, 29, 2) == "\xCD\x10") return k;
    }
    return 0;
}

void Home::SaveRound(const std::string& name) {
    layouts::WriteSavedRound(m().disk, layouts::SavedRoundFile(s.install.InstallDrive, name),
                             s.round);
}

}  // namespace menus_test
