#include "clubhouse/menus/title.h"

#include <cmath>
#include <string>

#include "clubhouse/menus/plain_looks.h"
#include "platform/machine.h"
#include "shared/ui/toolkit.h"

namespace clubhouse {

namespace {

struct SweepColours {
    int leading, middle, trailing;
};

constexpr SweepColours kLightUp{8, 7, 15};
constexpr SweepColours kFadeOut{7, 8, 0};

// Characters of text from index `first` (0-based) in the given colours, from (row, column).
void PrintRun(platform::Machine& m, std::string_view text, int row, int column, int first,
              std::initializer_list<int> colours) {
    m.screen.Locate(row, column);
    int index = first;
    for (int colour : colours) {
        m.screen.SetTextColour(colour);
        m.screen.Print(text.substr(static_cast<size_t>(index), 1));
        ++index;
    }
}

// The pause after each position of the sweep. Steps never look at the keyboard.
void Step(platform::Machine& m, bool click, double speed) {
    const double steps = std::floor((click ? 35 : 20) * speed);
    m.TimingSteps(steps > 0 ? static_cast<long>(steps) : 0, speed);
    if (click) m.speaker.Tone(180, 0.1);
}

void Sweep(platform::Machine& m, std::string_view text, int row, int column, SweepColours c,
           bool click, double speed) {
    const int n = static_cast<int>(text.size());
    if (n == 0) return;
    PrintRun(m, text, row, column, 0, {c.leading});
    Step(m, click, speed);
    if (n == 1) {
        PrintRun(m, text, row, column, 0, {c.trailing});
        return;
    }
    PrintRun(m, text, row, column, 0, {c.middle, c.leading});
    Step(m, click, speed);
    for (int i = 1; i <= n - 2; ++i) {
        PrintRun(m, text, row, column + i - 1, i - 1, {c.trailing, c.middle, c.leading});
        Step(m, click, speed);
    }
    PrintRun(m, text, row, column + n - 2, n - 2, {c.trailing, c.middle});
    Step(m, click, speed);
    PrintRun(m, text, row, column + n - 1, n - 1, {c.trailing});
}

}  // namespace

void TitleSweep(platform::Machine& m, int pause, std::string_view text, int row, int column,
                bool twoSweeps, double speed) {
    m.screen.ResetView();
    Sweep(m, text, row, column, kLightUp, twoSweeps, speed);
    m.keyboard.Flush();
    if (!twoSweeps) return;
    m.Pause(pause);
    Sweep(m, text, row, column, kFadeOut, false, speed);
}

void ShowTitle(platform::Machine& m, Session& s) {
    s.round.ClearScreenMode = platform::kMode320x200;
    m.screen.SelectMode(platform::kMode320x200);
    m.screen.Clear();
    const double speed = s.install.DefaultClockFactor;
    TitleSweep(m, 2, "Quillon Software, Inc.", 12, 8, true, speed);
    TitleSweep(m, 1, "Presents", 12, 16, true, speed);

    m.screen.SelectMode(platform::kMode640x350);
    m.screen.ApplyPalette(s.TitlePalette);
    if (s.install.PlainScreens == 0) {
        ui::LoadPicture(m, "page1");
    } else {
        ShowPlainSignpost(m, s.labels, kPlainTitle);
    }
    m.Pause(45);
    m.keyboard.Flush();
}

}  // namespace clubhouse
