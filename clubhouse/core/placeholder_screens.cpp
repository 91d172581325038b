#include "clubhouse/core/placeholder_screens.h"

#include <cctype>
#include <string>
#include <vector>

#include "clubhouse/stats/file_lists.h"
#include "clubhouse/stats/saved_rounds.h"
#include "shared/ui/prompts.h"
#include "shared/ui/toolkit.h"
#include "platform/machine.h"
#include "shared/layouts/ftable_crx.h"

namespace clubhouse {

namespace {

const std::string kF10("\0D", 2);
const std::string kAltQ("\0\x10", 2);

void LoadRound(platform::Machine& m, Session& s) {
    s.round.RoundFileMode = "l";
    SaveOrLoadRound(m, s.round);
}

void NoCourses(platform::Machine& m, Session& s) {
    m.screen.Clear();
    for (const char* line :
         {"There are no golf courses on file.", "", "Delete game from disk by using Utilities,",
          "then try to  install  program  again,  or", "contact Quillon Software, Inc.", "",
          "Press any key to continue."}) {
        m.screen.Print(line, true);
    }
    m.TakeKey();
    s.round.CourseName = "sp";
    s.round.StepWord = kF10;
}

// The course table, rebuilt from the entry files whenever its count does not match them.
bool ReadyCourseTable(platform::Machine& m, Session& s, layouts::CourseTable& table) {
    const int entries = CountFiles(m, "*.crs");
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (s.CourseTableReady == 0) {
            if (entries == 0) return false;
            RebuildCourseTable(m, "*.crs");
            s.CourseTableReady = -1;
        }
        table = {};
        layouts::ReadCourseTable(m.disk, layouts::kCourseTableFile, table);
        if (static_cast<int>(table.CourseCount) == entries &&
            static_cast<int>(table.Courses.size()) == entries) {
            return true;
        }
        s.CourseTableReady = 0;
    }
    return !table.Courses.empty();
}

void DrawCourseList(platform::Machine& m, const std::vector<std::string>& names, int& selected) {
    m.screen.Clear();
    m.screen.SetTextColour(15);
    ui::PrintAt(m, 2, 27, "COURSE LIST (placeholder)");
    ui::PrintAt(m, 4, 20, "Up/Down to choose, Enter to select a course");
    ui::PrintAt(m, 5, 20, "F10 = Signpost      Alt+Q = Quit");
    ShowNameList(m, names, selected, "");
}

void DrawSignpost(platform::Machine& m, const Session& s) {
    const auto& r = s.round;
    m.screen.Clear();
    m.screen.SetTextColour(15);
    ui::PrintAt(m, 2, 28, "SIGNPOST (placeholder)");
    ui::PrintAt(m, 5, 10, "Round:   " + r.ActiveRound);
    ui::PrintAt(m, 6, 10, "Course:  " + r.CourseName);
    std::string players;
    for (int p = 1; p <= r.PlayerCount && p <= 4; ++p) {
        if (p > 1) players += ", ";
        players += r.PlayerName(p);
    }
    ui::PrintAt(m, 7, 10, "Players: " + players);
    ui::PrintAt(m, 8, 10, "Hole:    " + std::to_string(r.StartHole));
    ui::PrintAt(m, 12, 10, "T = Tee Off    R = Resume    C = Course list    Alt+Q = Quit");
}

}  // namespace

void PlaceholderTitle(platform::Machine& m, Session& s) {
    s.round.ClearScreenMode = platform::kMode320x200;
    m.screen.SelectMode(platform::kMode640x350);
    m.screen.ApplyPalette(s.TitlePalette);
    m.screen.SetTextColour(15);
    ui::PrintAt(m, 11, 36, "HOLLOWMERE");
    ui::PrintAt(m, 13, 31, "(title placeholder)");
    if (m.Pause(45)) m.keyboard.Take();
}

void PlaceholderCourseList(platform::Machine& m, Session& s) {
    auto& r = s.round;
    r.CourseName = " ";
    layouts::CourseTable table;
    if (!ReadyCourseTable(m, s, table)) {
        NoCourses(m, s);
        return;
    }
    std::vector<std::string> names;
    for (const auto& c : table.Courses) names.push_back(c.Name);
    int selected = 1;
    DrawCourseList(m, names, selected);
    for (;;) {
        double clock = ui::kClockDigital;
        const std::string word = ui::ReadKey(m, clock);
        if (word == "\r" && selected >= 1) {
            const layouts::CourseEntry& c = table.Courses[selected - 1];
            r.StepWord = "1";
            r.CourseName = c.Name;
            r.CourseAverageFile = c.AverageFile;
            r.CourseCardFile = c.CardFile;
            r.CourseTag = c.Tag;
            break;
        }
        if (word == kF10) {
            r.CourseName = "sp";
            break;
        }
        if (word == kAltQ) {
            ui::QuitPrompt(m, 14);
            continue;
        }
        ShowNameList(m, names, selected, word);
    }
    m.Pause(1);  // a key ends it early and is kept for the next screen
    r.ActiveRound = "current";
    m.screen.SetTextColour(7);
}

void PlaceholderSignpost(platform::Machine& m, Session& s) {
    auto& r = s.round;
    if (s.ResumePending != 0) {
        LoadRound(m, s);
        s.ResumePending = 0;
    }
    DrawSignpost(m, s);
    for (;;) {
        std::string word = ui::ReadKey(m);
        if (word == kAltQ) {
            ui::QuitPrompt(m, 14);
            continue;
        }
        if (word.size() == 1)
            word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
        if (word == "t" || word == "1") {
            r.StepWord = "t";
            return;
        }
        if (word == "c" || word == "2") {
            r.StepWord = "c";
            return;
        }
        if (word == "r" || word == "5") {
            if (r.ActiveRound.empty() || r.ActiveRound == "teeoff") r.ActiveRound = "current";
            LoadRound(m, s);
            r.StepWord = word;
            return;
        }
    }
}

}  // namespace clubhouse
