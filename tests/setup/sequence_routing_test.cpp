// The set-up sequence with its pages replaced by scripted stand-ins: the road through the pages,
// the files it writes, and the keys it lets through.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "clubhouse/setup/setup_sequence.h"
#include "shared/layouts/ftable_crx.h"
#include "shared/layouts/player_chr.h"
#include "shared/layouts/startup_sdt.h"
#include "tests/setup/sequence_fixture.h"

namespace {

using clubhouse::Session;
using sequence_test::Rig;

// Each page records its name and the `StateWord` it was entered with, then answers with the next
// of its scripted outcomes (1, forwards, when none is left).
struct Pages {
    std::map<std::string, std::deque<int>> outcomes;
    std::string visits;

    clubhouse::SetupRoutines Routines() {
        clubhouse::SetupRoutines r;
        for (int p = 1; p <= 6; ++p) r.page[p] = Page("P" + std::to_string(p));
        r.calibration = Page("C");
        r.fraction = [] { return 0.5; };
        return r;
    }

    clubhouse::SetupPage Page(const std::string& name) {
        return [this, name](platform::Machine&, Session& s) {
            if (!visits.empty()) visits += ' ';
            visits += name + ":" + std::to_string(s.StateWord);
            std::deque<int>& q = outcomes[name];
            s.StateWord = 1;
            if (!q.empty()) {
                s.StateWord = static_cast<record::Int>(q.front());
                q.pop_front();
            }
        };
    }
};

struct RoutingCase {
    const char* name;
    const char* mode;  // ConditionsMode
    int entry;
    std::map<std::string, std::deque<int>> outcomes;
    const char* visits;
    int result;
    bool written;  // STARTUP.SDT and the player's .chr
};

TEST(SetupSequence, LeadsThroughThePages) {
    const std::vector<RoutingCase> cases = {
        {"forward, player select", "p", 0, {}, "P1:1 P2:1 P3:1 P4:1 P5:1 P6:1", 1, true},
        {"forward, computer select", "t", 0, {}, "P1:1 P2:1 P5:1 P6:1", 1, true},
        {"PgDn on every page",
         "p",
         0,
         {{"P1", {3}}, {"P2", {3}}, {"P3", {3}}, {"P4", {3}}, {"P5", {3}}, {"P6", {3}}},
         "P1:1 P2:3 P3:3 P4:3 P5:3 P6:3",
         3,
         true},
        {"PgUp on page 5 in computer select goes to page 2",
         "t",
         0,
         {{"P5", {-3}}},
         "P1:1 P2:1 P5:1 P2:-3 P5:1 P6:1",
         1,
         true},
        {"PgUp on page 5 in player select goes to page 4",
         "p",
         0,
         {{"P5", {-3}}},
         "P1:1 P2:1 P3:1 P4:1 P5:1 P4:-3 P5:1 P6:1",
         1,
         true},
        {"Up on page 2 goes to page 1's last field",
         "p",
         0,
         {{"P2", {-10}}},
         "P1:1 P2:1 P1:-10 P2:1 P3:1 P4:1 P5:1 P6:1",
         1,
         true},
        {"Up on page 3 goes to page 2",
         "p",
         0,
         {{"P3", {-10}}},
         "P1:1 P2:1 P3:1 P2:-10 P3:1 P4:1 P5:1 P6:1",
         1,
         true},
        {"back on pages 4 and 6",
         "p",
         0,
         {{"P4", {-10}}, {"P6", {-3}}},
         "P1:1 P2:1 P3:1 P4:1 P3:-10 P4:1 P5:1 P6:1 P5:-3 P6:1",
         1,
         true},
        {"Up on page 1", "p", 0, {{"P1", {-10}}}, "P1:1", -10, false},
        {"PgUp on page 1", "p", 0, {{"P1", {-3}}}, "P1:1", -3, false},
        {"back to page 1 and out",
         "p",
         0,
         {{"P2", {-3}}, {"P1", {1, -3}}},
         "P1:1 P2:1 P1:-3",
         -3,
         false},
        {"F10 on page 1", "p", 0, {{"P1", {100}}}, "P1:1", 100, true},
        {"F10 on page 4", "p", 0, {{"P4", {100}}}, "P1:1 P2:1 P3:1 P4:1", 100, true},
        {"resume at page 6", "p", -3, {}, "P6:-3", 1, true},
        {"calibration", "p", -4, {{"C", {0}}}, "C:-4", 0, true},
        {"PgUp on calibration goes to page 6", "p", -4, {{"C", {-3}}}, "C:-4 P6:-3", 1, true},
        {"F10 on calibration", "p", -4, {{"C", {100}}}, "C:-4", 100, true},
    };
    for (const RoutingCase& c : cases) {
        Rig rig;
        rig.s.round.ConditionsMode = c.mode;
        rig.s.StateWord = static_cast<record::Int>(c.entry);
        Pages pages{c.outcomes, ""};
        clubhouse::RunSetupSequence(rig.m(), rig.s, pages.Routines());
        EXPECT_EQ(pages.visits, c.visits) << c.name;
        EXPECT_EQ(rig.s.StateWord, c.result) << c.name;
        EXPECT_EQ(rig.Has("C:\\hmgolf\\STARTUP.SDT"), c.written) << c.name;
        EXPECT_EQ(rig.Has("C:\\hmgolf\\d\\Ann.chr"), c.written) << c.name;
    }
}

TEST(SetupSequence, EmptiesTheKeyBufferBeforeEveryPageButTheFirst) {
    Rig rig;
    std::string pending;
    auto page = [&](const std::string& name) {
        return [&, name](platform::Machine& m, Session& s) {
            pending += name + (m.keyboard.Pending() ? "+ " : "- ");
            m.keyboard.Push(platform::CharacterKey('x'));  // typed ahead
            s.StateWord = 1;
        };
    };
    clubhouse::SetupRoutines routines;
    for (int p = 1; p <= 6; ++p) routines.page[p] = page("P" + std::to_string(p));
    routines.fraction = [] { return 0.5; };
    rig.m().keyboard.Push(platform::CharacterKey('k'));  // typed on the course list
    clubhouse::RunSetupSequence(rig.m(), rig.s, routines);
    EXPECT_EQ(pending, "P1+ P2- P3- P4- P5- P6- ");

    // Calibration too.
    Rig cal;
    cal.s.StateWord = -4;
    routines.calibration = page("C");
    pending.clear();
    cal.m().keyboard.Push(platform::CharacterKey('k'));
    clubhouse::RunSetupSequence(cal.m(), cal.s, routines);
    EXPECT_EQ(pending, "C- ");
}

TEST(SetupSequence, F10StillRunsTheStepsBetweenPages) {
    // Player select: the wind is put in order though page 3 is never shown.
    Rig rig;
    rig.s.round.WindMin = 20;
    rig.s.round.WindMax = 10;
    rig.s.round.WindInitial = 5;
    rig.s.round.WindDirection = -22.5f;
    layouts::WriteStartupSdt(rig.m().disk, layouts::kStartupFile, rig.s.round);
    Pages pages{{{"P1", {100}}}, ""};
    clubhouse::RunSetupSequence(rig.m(), rig.s, pages.Routines());
    EXPECT_EQ(rig.s.round.WindMax, 20);
    EXPECT_EQ(rig.s.round.WindInitial, 20);
    EXPECT_EQ(rig.s.round.WindKind, 2);

    // Computer select: no normalisation, the roll at the finish (every fraction 0.5).
    Rig typical;
    typical.s.round.ConditionsMode = "t";
    typical.s.round.WindKind = 3;
    layouts::WriteStartupSdt(typical.m().disk, layouts::kStartupFile, typical.s.round);
    Pages again{{{"P1", {100}}}, ""};
    clubhouse::RunSetupSequence(typical.m(), typical.s, again.Routines());
    EXPECT_EQ(typical.s.round.WindKind, 5);
    EXPECT_EQ(typical.s.round.WindMin, 5);
    EXPECT_EQ(typical.s.round.WindMax, 17);
    EXPECT_EQ(typical.s.round.Temperature, 77);
    // STARTUP.SDT keeps the conditions from before the roll.
    record::RoundRecord saved;
    layouts::ReadStartupSdt(typical.m().disk, layouts::kStartupFile, saved);
    EXPECT_EQ(saved.WindKind, 3);
}

TEST(SetupSequence, StartReadsTheRememberedSetUpAndTheCourse) {
    Rig rig;
    record::RoundRecord file = rig.s.round;
    file.PlayerCount = 9;  // out of range in the file: brought to 1-4 and 1-18
    file.StartHole = 30;
    file.ClockFactor = -1;
    file.BirdChirp = 0;
    file.PlayerName(2) = "Bob";
    layouts::WriteStartupSdt(rig.m().disk, layouts::kStartupFile, file);
    layouts::CourseTable table;
    table.CourseCount = 2;
    table.Courses = {{"Other", "O.HAV", "O.scr", "C"},
                     {"Dune Links", "DUNE.HAV", "X:\\far\\away\\DUNE.scr", "D"}};
    layouts::WriteCourseTable(rig.m().disk, layouts::kCourseTableFile, table);
    rig.s.round.CourseName = "Dune Links";
    rig.s.install.DefaultClockFactor = 2.5f;
    rig.s.StateWord = -3;  // page 6 only: no course loading afterwards
    Pages pages;
    clubhouse::RunSetupSequence(rig.m(), rig.s, pages.Routines());
    const record::RoundRecord& r = rig.s.round;
    EXPECT_EQ(r.PlayerCount, 4);
    EXPECT_EQ(r.StartHole, 18);
    EXPECT_EQ(r.PlayerName(2), "Bob");
    EXPECT_EQ(r.CourseName, "Dune Links");  // the file's course name is dropped
    EXPECT_FLOAT_EQ(r.ClockFactor, 2.5f);
    EXPECT_EQ(r.BirdChirp, -1);
    EXPECT_EQ(r.CourseAverageFile, "C:\\hmgolf\\d\\DUNE.HAV");
    EXPECT_EQ(r.CourseCardFile, "X:\\far\\away\\DUNE.scr");
    EXPECT_EQ(r.CourseTag, "D");

    // A course card already named, or a course not in the table, leaves the files alone.
    for (const char* card : {"C:\\hmgolf\\d\\kept.scr", ""}) {
        Rig other;
        layouts::WriteCourseTable(other.m().disk, layouts::kCourseTableFile, table);
        other.s.round.CourseName = *card ? "Other" : "Nowhere";
        other.s.round.CourseCardFile = card;
        other.s.round.CourseAverageFile = "avg";
        other.s.StateWord = -3;
        Pages none;
        clubhouse::RunSetupSequence(other.m(), other.s, none.Routines());
        EXPECT_EQ(other.s.round.CourseCardFile, card);
        EXPECT_EQ(other.s.round.CourseAverageFile, "avg");
    }
}

// The dispatcher clears with the mode the files name; the pages need the 320 x 200 screen.
TEST(SetupSequence, PagesAreShownOnTheSmallScreen) {
    for (const int mode :
         {platform::kMode640x350, platform::kMode640x200, platform::kMode320x200}) {
        SCOPED_TRACE(mode);
        Rig rig;
        rig.m().screen.SelectMode(mode);
        rig.m().screen.FillBox(0, 0, 20, 20, 4);
        clubhouse::SetupRoutines routines = Pages().Routines();
        int shownIn = -1, corner = -1;
        routines.page[1] = [&](platform::Machine& m, Session& s) {
            shownIn = m.screen.mode();
            corner = m.screen.Point(10, 10);
            s.StateWord = 100;
        };
        clubhouse::RunSetupSequence(rig.m(), rig.s, routines);
        EXPECT_EQ(shownIn, platform::kMode320x200);
        EXPECT_EQ(corner, 0);
    }
}

TEST(SetupSequence, NewSetUpClearsTheRound) {
    Rig rig;
    record::RoundRecord& r = rig.s.round;
    for (int p = 1; p <= 4; ++p) {
        for (int h = 1; h <= 20; ++h) {
            r.HoleScore(p, h) = 9;
            r.RunningToPar(p, h) = 9;
        }
        for (int h = 1; h <= 18; ++h) r.RoundStats(p, h) = 9;
        r.TotalScore(p) = 99;
        r.FinishMark(p) = "x";
        r.RunningValue(p) = 3;
    }
    Pages pages{{{"P1", {-3}}}, ""};  // leaves at once: nothing after the clearing
    clubhouse::RunSetupSequence(rig.m(), rig.s, pages.Routines());
    for (int p = 1; p <= 4; ++p) {
        for (int h = 1; h <= 18; ++h) {
            EXPECT_EQ(r.HoleScore(p, h), 0);
            EXPECT_EQ(r.RunningToPar(p, h), 0);
            EXPECT_EQ(r.RoundStats(p, h), 0);
        }
        EXPECT_EQ(r.HoleScore(p, 19), 9);  // beyond the 18 holes: the play engine's
        EXPECT_EQ(r.TotalScore(p), 0);
        EXPECT_EQ(r.FinishMark(p), "f");
        EXPECT_EQ(r.RunningValue(p), 0);
    }
}

TEST(SetupSequence, PlayerFilesLoadAfterPageOne) {
    Rig rig;
    record::RoundRecord& r = rig.s.round;
    r.PlayerCount = 3;
    r.PlayerName(1) = "Ann";  // existing file
    r.PlayerName(2) = "Bob";  // none: defaults
    r.PlayerName(3) = "Cy";   // short file: what it holds, the rest kept
    r.PlayerName(4) = "Dee";  // above PlayerCount: never read
    r.ConditionsMode = "t";
    for (int p = 1; p <= 4; ++p) {
        for (int c = 1; c <= 4; ++c) r.RemovedClubs(p, c) = 1;
        for (int c = 1; c <= 12; ++c) r.Characteristics(p, c) = 4;
        r.Handedness(p) = 0;
    }
    rig.Put("C:\\hmgolf\\d\\Ann.chr",
            " 1 \r\n 3 \r\n 4 \r\n 5 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n"
            " 1 \r\n 1 \r\n 1 \r\n 3 \r\n-1 \r\n");
    rig.Put("C:\\hmgolf\\d\\Cy.chr", " 9 \r\n 8 \r\n");
    rig.Put("C:\\hmgolf\\d\\Dee.chr", " 9 \r\n");
    layouts::WriteStartupSdt(rig.m().disk, layouts::kStartupFile, r);
    // Page 5 changes Ann's clubs and goes back to page 2, which goes back to page 1: her file
    // is read again there.
    Pages pages{{{"P2", {1, -10, 1}}, {"P5", {-3, 1}}}, ""};
    clubhouse::SetupRoutines routines = pages.Routines();
    std::vector<int> seenOnPage2;
    const clubhouse::SetupPage page2 = routines.page[2];
    const clubhouse::SetupPage page5 = routines.page[5];
    routines.page[2] = [&](platform::Machine& m, Session& s) {
        seenOnPage2.push_back(s.round.RemovedClubs(1, 1));
        page2(m, s);
    };
    routines.page[5] = [&](platform::Machine& m, Session& s) {
        s.round.RemovedClubs(1, 1) = 12;
        page5(m, s);
    };
    clubhouse::RunSetupSequence(rig.m(), rig.s, routines);
    EXPECT_EQ(pages.visits, "P1:1 P2:1 P5:1 P2:-3 P1:-10 P2:1 P5:1 P6:1");
    EXPECT_EQ(seenOnPage2, (std::vector<int>{1, 12, 1}));
    EXPECT_EQ(r.RemovedClubs(1, 2), 3);
    EXPECT_EQ(r.Characteristics(1, 12), 3);
    EXPECT_EQ(r.Handedness(1), -1);
    EXPECT_EQ(r.RemovedClubs(2, 1), 7);
    EXPECT_EQ(r.RemovedClubs(2, 4), 6);
    EXPECT_EQ(r.Characteristics(2, 7), 2);
    EXPECT_EQ(r.Handedness(2), 1);
    EXPECT_EQ(r.RemovedClubs(3, 1), 9);
    EXPECT_EQ(r.RemovedClubs(3, 2), 8);
    EXPECT_EQ(r.RemovedClubs(3, 3), 1);
    EXPECT_EQ(r.RemovedClubs(4, 1), 1);
    EXPECT_EQ(rig.Get("C:\\hmgolf\\d\\Dee.chr"), " 9 \r\n");
}

TEST(SetupSequence, EarlierMissingFilesNeverMakeAKnownPlayerNew) {
    // No STARTUP.SDT, no ftable.crx, no card: a failure before the player files must not give
    // Ann the defaults and then overwrite her file with them.
    Rig rig;
    rig.s.round.CourseName = "Nowhere";
    rig.s.round.CourseCardFile = "";
    const std::string ann =
        " 1 \r\n 3 \r\n 4 \r\n 5 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n"
        " 1 \r\n 1 \r\n 1 \r\n 3 \r\n-1 \r\n";
    rig.Put("C:\\hmgolf\\d\\Ann.chr", ann);
    Pages pages;
    clubhouse::RunSetupSequence(rig.m(), rig.s, pages.Routines());
    EXPECT_EQ(rig.s.round.RemovedClubs(1, 1), 1);
    EXPECT_EQ(rig.Get("C:\\hmgolf\\d\\Ann.chr"), ann);
}

TEST(SetupSequence, FinishWritesTheFilesBeforeTheRoll) {
    Rig rig;
    record::RoundRecord& r = rig.s.round;
    r.PlayerCount = 2;
    r.StartHole = 10;
    r.PlayerName(2) = "Bob";
    r.PlayerName(3) = "Old";
    r.ConditionsMode = "r";
    r.PrecipitationLevel = 1.5f;
    r.WindKind = 2;
    r.WindInitial = 12;
    r.GroundCondition = 3;
    r.SkyCondition = 2;
    r.WindMin = 4;
    r.WindMax = 20;
    r.TeeInUse = 7;
    r.Temperature = 68.5f;
    r.WindDirection = 45;
    r.CardRating = 71.2f;
    r.ClockFactor = 0.49f;
    r.BirdChirp = 0;
    r.HoleFinished = 5;
    for (int p = 1; p <= 4; ++p) {
        for (int c = 1; c <= 4; ++c) r.RemovedClubs(p, c) = static_cast<record::Int>(c);
        for (int c = 1; c <= 12; ++c) r.Characteristics(p, c) = static_cast<record::Int>(p);
        r.Handedness(p) = -1;
    }
    r.CourseName = "Other";
    r.CourseCardFile = "none.scr";
    Pages pages{{{"P1", {100}}}, ""};
    clubhouse::SetupRoutines routines = pages.Routines();
    routines.fraction = [] { return 0.7; };
    clubhouse::RunSetupSequence(rig.m(), rig.s, routines);

    // Players 1 and 2 are new (defaults); players 3 and 4 are written as they stand.
    EXPECT_EQ(rig.Get("C:\\hmgolf\\STARTUP.SDT"),
              " 2  10  1.5  2  12  0  3  2  4  20  7  7  7  68.5  45  71.2  .49  0 \r\n"
              " 7  17  2  6  7  17  2  6  1  2  3  4  1  2  3  4 "
              " 2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2  2 "
              " 3  3  3  3  3  3  3  3  3  3  3  3  4  4  4  4  4  4  4  4  4  4  4  4 "
              " 1  1 -1 -1 \"Ann\"\"Bob\"\"Old\"\"\"\"Other\"\"n\"\"ss\"\"r\"\r\n");
    EXPECT_EQ(rig.Get("C:\\hmgolf\\d\\Bob.chr"),
              " 7 \r\n 17 \r\n 2 \r\n 6 \r\n 2 \r\n 2 \r\n 2 \r\n 2 \r\n 2 \r\n 2 \r\n 2 \r\n"
              " 2 \r\n 2 \r\n 2 \r\n 2 \r\n 2 \r\n 1 \r\n");
    EXPECT_FALSE(rig.Has("C:\\hmgolf\\d\\Old.chr"));  // player 3 does not play
    EXPECT_EQ(r.RoundStats(1, 18), 10);
    EXPECT_EQ(r.HoleFinished, 0);
    // The roll came after the file: every fraction 0.7 gives kind 5 from 247.5 degrees.
    EXPECT_EQ(r.WindKind, 5);
    EXPECT_EQ(r.WindDirection, 247.5f);
}

}  // namespace

namespace {

TEST(SetupSequence, PlayersSharingAStemShareOneFile) {
    // "Bob" and "BOB" name one file; the later player's values are the ones kept.
    Rig rig;
    record::RoundRecord& r = rig.s.round;
    r.PlayerCount = 2;
    r.PlayerName(1) = "Bob";
    r.PlayerName(2) = "BOB";
    Pages pages;
    clubhouse::SetupRoutines routines = pages.Routines();
    routines.page[6] = [](platform::Machine&, Session& s) {
        s.round.Handedness(1) = -1;
        s.round.Handedness(2) = 0;
        s.StateWord = 1;
    };
    clubhouse::RunSetupSequence(rig.m(), rig.s, routines);
    const std::string file = rig.Get("C:\\hmgolf\\d\\Bob.chr");
    EXPECT_EQ(file.substr(file.rfind('\n', file.size() - 2) + 1), " 0 \r\n");
}

}  // namespace
