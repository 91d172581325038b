#include "clubhouse/stats/best_rounds_screen.h"

#include <numbers>

#include "clubhouse/stats/course_choice.h"
#include "clubhouse/stats/scorecard.h"
#include "clubhouse/stats/stat_sheet.h"
#include "platform/machine.h"
#include "shared/layouts/ftable_crx.h"
#include "shared/layouts/player_stem.h"
#include "shared/record/items.h"
#include "shared/record/using.h"
#include "shared/ui/labels.h"
#include "shared/ui/prompts.h"
#include "shared/ui/read_key.h"

namespace clubhouse {

namespace {

constexpr int kHiddenScore = 50;

// A text cut to the room before the next column.
std::string Cut(const std::string& text, std::size_t width) { return text.substr(0, width); }

// Rings and arcs around the choice window, in the colours of the menus.
void DrawFrame(platform::Screen& screen) {
    screen.FillBox(208, 94, 431, 250, 1);
    screen.Box(208, 94, 431, 250, 15);
    screen.Box(212, 98, 427, 246, 11);
    constexpr double kPi = std::numbers::pi;
    constexpr int kCorners[4][2] = {{208, 94}, {431, 94}, {208, 250}, {431, 250}};
    for (const auto& corner : kCorners) {
        screen.Arc(corner[0], corner[1], 14, 14, 0, 2 * kPi);
        screen.Arc(corner[0], corner[1], 9, 11, 0, 2 * kPi);
    }
    screen.Arc(320, 94, 40, 11, 0, kPi);
    screen.Arc(320, 250, 40, 11, kPi, 2 * kPi);
}

void DrawList(platform::Machine& m, const layouts::BestRoundsList& list, bool marked) {
    platform::Screen& screen = m.screen;
    screen.Clear();
    ui::DrawCells(screen, 2, 34, "BEST ROUNDS", 14, 1);
    ui::DrawCells(screen, 4, 2,
                  "Player       Course              Score  Total  Tee  Pin    Date     Round   S/W",
                  15, 0);
    for (int k = 1; k <= 15; ++k) {
        for (const BestRoundText& t : BestRoundTexts(list(k), marked))
            ui::DrawCells(screen, BestRoundRow(k), t.column, t.text, t.colour, 0);
    }
}

const std::string kF1{'\0', 59};
const std::string kAltQ{'\0', 16};

}  // namespace

int BestRoundRow(int entry) { return 6 + (entry - 1) + (entry - 1) / 3; }

std::vector<BestRoundText> BestRoundTexts(const layouts::BestRoundEntry& e, bool marked) {
    if (e.BestScore >= kHiddenScore) return {};
    std::vector<BestRoundText> out = {
        {2, Cut(e.BestPlayer, 12), 15},
        {15, Cut(e.BestCourse, 19), 15},
        {35, ToParText(e.BestScore, ToParPlace::Wide), e.BestScore < 0 ? 12 : 15},
        {42, record::NumberText(e.BestStrokes), 15},
        {49, ChoiceText(e.BestTee), 15},
        {54, ChoiceText(e.BestPin), 15},
        {58, Cut(e.BestDate, 11), 15},
        {70, Cut(e.BestRound, 8), 15},
        {78, record::Using("+#", e.BestSurplus), 15},
    };
    // Under "S/W", clear of the surplus's digit.
    if (marked && e.BestClean == 0) out.push_back({80, "x", 15});
    return out;
}

void ShowBestRounds(platform::Machine& m, Session& s) {
    platform::Screen& screen = m.screen;
    layouts::CourseTable table;
    layouts::ReadCourseTable(m.disk, layouts::kCourseTableFile, table);  // short: the courses read
    std::vector<std::string> names = {"Overall"};
    for (const layouts::CourseEntry& c : table.Courses) names.push_back(c.Name);

    screen.Clear();
    DrawFrame(screen);
    CourseChoice choice;
    const std::string word = ShowCourseChoice(m, names, choice, 0);
    if (word != "\r") {
        if (word == kAltQ) ui::QuitPrompt(m, 14);  // a no leaves the screen
        s.round.StepWord = word == kF1 || word == "h" ? "h" : word;
        return;
    }

    MarkChosenCourse(m, names, choice);
    const std::string file = choice.selected == 0
                                 ? std::string(layouts::kAllCoursesBestRounds)
                                 : layouts::CourseBestRoundsName(names[choice.selected]);
    m.Pause(1);
    layouts::BestRoundsList list;
    layouts::ReadBestRounds(m.disk, layouts::DataPath(s.round.InstallDrive) + file, list);

    DrawList(m, list, false);
    s.round.StepWord = KeyWordAfterCtrlP(m, [&] { DrawList(m, list, true); });
    screen.SetTextColour(7, 0);
}

}  // namespace clubhouse
