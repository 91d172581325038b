// Set-up pages 2 to 6 driven by keys: where each key takes the cursor, what it stores and how
// the page ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/setup/pages_fixture.h"

namespace {

using namespace pages_test;
using record::RoundRecord;

std::string N(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// One run of a page: the entry `StateWord` and the keys; then the outcome (kWaits: still on a
// field), the cursor's cell when it waits (row 0: not checked) and one value of the record.
struct Nav {
    int entry;
    const char* keys;
    int outcome;
    int row = 0, column = 0;
    std::string (*what)(const RoundRecord&) = nullptr;
    const char* want = "";
};

void RunTable(PageEntry page, std::initializer_list<Nav> table,
              void (*prepare)(RoundRecord&) = nullptr) {
    for (const Nav& n : table) {
        SCOPED_TRACE(std::string("entry ") + std::to_string(n.entry) + ", keys: " + n.keys);
        PageRig rig(n.keys);
        if (prepare) prepare(rig.s.round);
        EXPECT_EQ(rig.Outcome(page, n.entry), n.outcome);
        if (n.row) {
            EXPECT_EQ(rig.Cursor(), std::make_pair(n.row, n.column));
        }
        if (n.what) {
            EXPECT_EQ(n.what(rig.s.round), n.want);
        }
    }
}

std::string Tee(const RoundRecord& r) { return N(r.TeeChoice); }
std::string Pin(const RoundRecord& r) { return N(r.PinChoice); }
std::string Mode(const RoundRecord& r) { return r.ConditionsMode; }

TEST(PagesNavigation, TeesPins) {
    RunTable(clubhouse::ShowTeesPinsPage,
             {
                 {0, "", kWaits, 5, 9},
                 {-10, "", kWaits, 19, 17},
                 {3, "", kWaits, 5, 9},
                 {0, "Up", -10},
                 {0, "PgUp", -3},
                 {0, "Enter PgDn", 3},
                 {-10, "F10", 100},
                 {0, "Right Right Right", kWaits, 5, 9, Tee, "1"},
                 {0, "Left", kWaits, 5, 9, Tee, "6"},
                 {0, "l", kWaits, 11, 9, Tee, "6"},
                 {0, "R", kWaits, 11, 9, Tee, "9"},
                 {0, "Tab", kWaits, 11, 9, Tee, "7"},
                 {0, "Down s", kWaits, 19, 17, Pin, "8"},
                 {0, "Enter Left Left", kWaits, 11, 9, Pin, "5"},
                 {0, "Enter Up", kWaits, 5, 9},
                 {0, "Enter Enter Up", kWaits, 11, 9},
                 {-10, "t", 0, 0, 0, Mode, "t"},
                 {-10, "T", 0, 0, 0, Mode, "r"},
                 {-10, "Enter", 0, 0, 0, Mode, "p"},  // an empty entry keeps the mode
                 {-10, "Down", 1, 0, 0, Mode, "p"},
                 {-10, "Right", kWaits, 19, 17, Mode, "t"},
                 {-10, "Right Right Right", kWaits, 19, 17, Mode, "p"},
                 {-10, "Left", kWaits, 19, 17, Mode, "r"},
                 {-10, "Left Left", kWaits, 19, 17, Mode, "t"},
                 // Alt+Q answered no reads the same field again; F1 returns to it.
                 {0, "Alt+Q n", kWaits, 5, 9},
                 {-10, "Alt+Q n", kWaits, 19, 17},
                 {0, "Enter F1 Space", kWaits, 11, 9},
             });
}

std::string Range(const RoundRecord& r) {
    return N(r.WindMin) + "/" + N(r.WindMax) + "/" + N(r.WindInitial);
}
std::string Volatility(const RoundRecord& r) { return r.WindVolatility; }
std::string Direction(const RoundRecord& r) { return N(r.WindDirection); }

TEST(PagesNavigation, Wind) {
    RunTable(
        clubhouse::ShowWindPage,
        {
            {0, "", kWaits, 4, 16},
            {-10, "", kWaits, 16, 19},  // the compass, on the mark of Prevailing winds
            {-3, "", kWaits, 4, 16},
            {0, "Up", -10},
            {0, "Enter Up", -10},  // the maximum and initial fields go back to page 2 too
            {0, "Enter Enter Up", -10},
            {0, "Enter Enter PgUp", -3},
            {0, "Down PgDn", 3},
            {-10, "F10", 100},
            {-10, "Enter", 0},
            {-10, "Down", 1},
            {-10, "Alt+Q n", 0},  // taken as Enter
            {0, "Right", kWaits, 4, 24},
            {0, "Left", kWaits, 4, 16},
            {0, "Enter Left", kWaits, 4, 16},
            {0, "Enter Enter Left", kWaits, 4, 24},
            {0, "Enter Enter Enter", kWaits, 9, 19},
            {0, "Enter Enter Right", kWaits, 9, 19},
            {0, "Down Up", kWaits, 4, 33},
            {0, "Down Enter Up", kWaits, 9, 19},
            {0, "Down Down", kWaits, 10, 19},
            // Entries: a full field moves on; Down runs the section's check, PgDn none.
            {0, "\"7\" Down", kWaits, 9, 19, Range, "7/10/7"},
            {0, "\"7\" PgDn", 3, 0, 0, Range, "7/10/5"},
            {0, "\"40\"", kWaits, 4, 24, Range, "40/10/5"},
            {0, "\"40\" Down", kWaits, 9, 19, Range, "40/40/5"},
            {0, "\"40\" Enter Down", kWaits, 9, 19, Range, "10/10/10"},
            {0, "\"99\" \"2\" Enter", kWaits, 4, 33, Range, "75/75/5"},
            {0, "\"3\" Enter \"8\" Enter \"9\" Enter", kWaits, 9, 19, Range, "3/8/8"},
            {0, "Enter Enter \".5\"", kWaits, 9, 19, Range, "0/10/0.5"},
            {0, "\"4\" F1 Space", kWaits, 4, 16, Range, "4/10/5"},  // typed text is taken before F1
            {0, "Enter", kWaits, 4, 24, Range, "0/10/5"},
            // Volatility: steps stay, letters move on, the record follows the letters shown.
            {0, "Down Right", kWaits, 9, 27},
            {0, "Down Right Right Enter", kWaits, 10, 19, Volatility, "ws"},
            {0, "Down Left Enter", kWaits, 10, 19, Volatility, "ws"},
            {0, "Down m", kWaits, 10, 19, Volatility, "ms"},
            {0, "Down S", kWaits, 10, 19, Volatility, "ws"},
            {0, "Down Enter m", kWaits, 16, 19, Volatility, "sm"},
            {0, "Down Enter Enter", kWaits, 16, 19, Volatility, "ss"},  // empty entries keep them
            {0, "Down Right PgDn", 3, 0, 0, Volatility, "ms"},
            // Compass: steps around the ring of eighteen, letters end the page.
            {-10, "Right", kWaits, 16, 35, Direction, "-22.5"},
            {-10, "Right Right", kWaits, 18, 3, Direction, "0"},
            {-10, "Left", kWaits, 21, 36, Direction, "337.5"},
            {-10, "Left Left Left", kWaits, 21, 26, Direction, "292.5"},
            {-10, "E wait:1", 0, 0, 0, Direction, "90"},
            {-10, "r wait:1", 0, 0, 0, Direction, "-22.5"},
            {-10, "q wait:1", 0, 0, 0, Direction, "360"},
            {-10, "Right Enter", 0, 0, 0, Direction, "-22.5"},
            {-10, "Up", kWaits, 10, 19},
            {-10, "F1 Space", kWaits, 16, 19},
        });
}

TEST(PagesNavigation, CompassLetterWaitsOneSecond) {
    PageRig rig("E wait:1");
    const int64_t start = rig.m().clock.Micros();
    ASSERT_EQ(rig.Outcome(clubhouse::ShowWindPage, -10), 0);
    EXPECT_GE(rig.m().clock.Micros() - start, 1'000'000);
    EXPECT_LT(rig.m().clock.Micros() - start, 1'200'000);

    // A key ends the pause early and stays for whatever reads keys next.
    PageRig early("E Enter");
    const int64_t from = early.m().clock.Micros();
    ASSERT_EQ(early.Outcome(clubhouse::ShowWindPage, -10), 0);
    EXPECT_LT(early.m().clock.Micros() - from, 500'000);
    EXPECT_TRUE(early.m().keyboard.Pending());
}

std::string Weather(const RoundRecord& r) {
    return N(r.Temperature) + "/" + N(r.PrecipitationLevel) + "/" + N(r.SkyCondition) + "/" +
           N(r.GroundCondition);
}

TEST(PagesNavigation, Weather) {
    RunTable(clubhouse::ShowWeatherPage,
             {
                 {0, "", kWaits, 5, 32},
                 {-10, "", kWaits, 20, 21},
                 {-3, "", kWaits, 5, 32},
                 {0, "Up", -10},
                 {0, "Enter Enter PgUp", -3},
                 {-10, "PgDn", 3},
                 {0, "Enter F10", 100},
                 {0, "Right", kWaits, 8, 32},
                 {0, "Left", kWaits, 5, 32},
                 {0, "Down Up", kWaits, 5, 32},
                 {0, "Enter Left", kWaits, 5, 32},
                 {0, "Enter Right", kWaits, 13, 7},
                 {0, "Enter Enter Up", kWaits, 8, 32},
                 {0, "Enter Enter Enter", kWaits, 20, 21},
                 {-10, "Up", kWaits, 13, 7},
                 {-10, "Enter", 0},
                 {-10, "Down", 1},
                 {-10, "Alt+Q n", 0},
                 {0, "Alt+Q n", kWaits, 8, 32},
                 {0, "\"150\"", kWaits, 8, 32, Weather, "110/0/1/3"},
                 {0, "\"7.5\"", kWaits, 8, 32, Weather, "7.5/0/1/3"},
                 {0, "\"abc\"", kWaits, 8, 32, Weather, "0/0/1/3"},
                 {0, "\"-5\" Down", kWaits, 8, 32, Weather, "0/0/1/3"},
                 {0, "Enter \"50\" Enter", kWaits, 13, 7, Weather, "72/2.66667/1/3"},
                 {0, "Enter \"999\"", kWaits, 13, 7, Weather, "72/40/1/3"},
                 {0, "Enter Enter Left", kWaits, 13, 33, Weather, "72/0/4/3"},
                 {0, "Enter Enter Right Right", kWaits, 13, 25, Weather, "72/0/3/3"},
                 {0, "Enter Enter R", kWaits, 20, 21, Weather, "72/0/4/3"},
                 {0, "Enter Enter C", kWaits, 20, 21, Weather, "72/0/3/3"},
                 {0, "Enter Enter x", kWaits, 20, 21, Weather, "72/0/2/3"},
                 {-10, "Right Right Right", kWaits, 20, 7, Weather, "72/0/1/1"},
                 {-10, "Left Left Left", kWaits, 20, 35, Weather, "72/0/1/5"},
                 {-10, "W", 0, 0, 0, Weather, "72/0/1/1"},
                 {-10, "w", 0, 0, 0, Weather, "72/0/1/2"},
                 {-10, "N", 0, 0, 0, Weather, "72/0/1/3"},
                 {-10, "d", 0, 0, 0, Weather, "72/0/1/4"},
                 {-10, "D", 0, 0, 0, Weather, "72/0/1/5"},
                 {-10, "q", 0, 0, 0, Weather, "72/0/1/3"},
                 {0, "Enter Enter F1 Space", kWaits, 13, 7},
             });
}

std::string Bags(const RoundRecord& r) {
    std::string text;
    for (int p = 1; p <= 2; ++p) {
        for (int k = 1; k <= 4; ++k)
            text += N(r.RemovedClubs(p, k)) + (k < 4 ? "," : p < 2 ? " " : "");
    }
    return text;
}

void TwoPlayers(RoundRecord& r) {
    r.PlayerCount = 2;
    r.PlayerName(2) = "Ann";
    r.RemovedClubs(2, 1) = 0;  // no bag yet
}

TEST(PagesNavigation, Clubs) {
    const char* down6 = "Down Down Down Down Down Down";
    const std::string toPutter = std::string(down6) + " " + down6 + " " + down6;
    const std::string unmark7 = std::string(down6) + " Space";
    RunTable(
        clubhouse::ShowClubsPage,
        {
            {0, "", kWaits, 6, 9},
            {-10, "", kWaits, 6, 9},
            {0, "Up", -10},
            {0, "Down PgUp", -3},
            {0, "PgDn", 3, 0, 0, Bags, "7,17,2,6 7,17,2,6"},
            {0, "F10", 100},
            {0, "Down Down", kWaits, 8, 9},
            {0, "Down Tab Up", kWaits, 7, 9},
            {0, "Left Right", kWaits, 6, 9},
            {0, "Alt+Q n", kWaits, 6, 9},
            {0, "F1 Space", kWaits, 6, 9},
            {0, toPutter.c_str(), kWaits, 23, 9},  // Down on the putter stays
            // A toggle off moves the last slot into the gap; PgDn with three marks keeps the bag.
            {0, (unmark7 + " PgDn").c_str(), 3, 0, 0, Bags, "7,17,2,6 7,17,2,6"},
            {0, (unmark7 + " Up Up Up Up Up Up Space F10").c_str(), 100, 0, 0, Bags,
             "6,17,2,1 7,17,2,6"},
            {0,
             (unmark7 + " " + down6 + " " + down6 + " Down Down Down Down Down Space PgDn").c_str(),
             3, 0, 0, Bags, "6,17,2,21 7,17,2,6"},
            {0, "Space Space Enter x PgDn", 3, 0, 0, Bags, "7,17,2,6 7,17,2,6"},  // refused
        });
    // Two players: each screen opens from the record, unsaved marks are lost on the way back.
    RunTable(
        clubhouse::ShowClubsPage,
        {
            {-10, "", kWaits, 6, 9, Bags, "7,17,2,6 2,6,7,17"},
            {0, "PgDn PgDn", 3, 0, 0, Bags, "7,17,2,6 2,6,7,17"},
            {0, "PgDn PgUp Up", -10},
            {0, "PgDn Up PgUp", -3},
            {0, "PgDn Down Space Down Space PgUp PgDn PgDn", 3, 0, 0, Bags, "7,17,2,6 2,6,7,17"},
            {0, "PgDn Down Space Down Space PgDn", 3, 0, 0, Bags, "7,17,2,6 17,6,7,3"},
            {0, "PgDn Down Space Down Down Down Down Space PgDn", 3, 0, 0, Bags,
             "7,17,2,6 2,6,7,17"},
        },
        TwoPlayers);
}

std::string Settings(const RoundRecord& r) {
    std::string text;
    for (int k = 1; k <= 12; ++k) text += N(r.Characteristics(1, k));
    return text + " " + N(r.Handedness(1));
}

TEST(PagesNavigation, Characteristics) {
    RunTable(clubhouse::ShowCharacteristicsPage,
             {
                 {0, "", kWaits, 8, 10},
                 {-10, "", kWaits, 8, 10},  // always player 1 on Driver
                 {-3, "", kWaits, 8, 10},
                 {0, "Up", -10},
                 {0, "Down PgUp", -3},
                 {0, "PgDn PgDn F10", 100},
                 {0, "Right", kWaits, 8, 10, Settings, "322222222222 1"},
                 {0, "Right Right", kWaits, 8, 10, Settings, "122222222222 1"},
                 {0, "Left", kWaits, 8, 10, Settings, "122222222222 1"},
                 {0, "A", kWaits, 9, 10, Settings, "222222222222 1"},
                 {0, "s W", kWaits, 10, 10, Settings, "132222222222 1"},
                 {0, "q", kWaits, 9, 10, Settings, "222222222222 1"},
                 {0, "Tab Down Up", kWaits, 9, 10},
                 {0, "Alt+Q n", kWaits, 9, 10},
                 {0, "F1 Space", kWaits, 8, 10},
                 {0, "PgDn", kWaits, 18, 4},
                 {0, "Down Down Down Down Down Down Down Enter", kWaits, 18, 4},
                 {0, "PgDn Up", kWaits, 15, 10},
                 {0, "PgDn PgUp", kWaits, 15, 10},
                 {0, "PgDn n", kWaits, 19, 4, Settings, "222222222222 1"},
                 {0, "PgDn Left x", kWaits, 19, 4, Settings, "222222222222 1"},
                 {0, "PgDn Right", kWaits, 18, 4, Settings, "222222222322 1"},
                 {0, "PgDn Enter Right", kWaits, 19, 4, Settings,
                  "222222222223 1"},  // row 19: setting 12
                 {0, "PgDn Enter Enter Left", kWaits, 20, 4, Settings, "222222222212 1"},
                 {0, "PgDn Enter Enter Enter", kWaits, 23, 24},
                 {0, "PgDn Enter Enter Up", kWaits, 19, 4},
                 {0, "PgDn PgDn", kWaits, 23, 24},
                 {0, "PgDn F1 Space", kWaits, 18, 4},
                 {0, "PgDn PgDn Left", kWaits, 23, 15, Settings, "222222222222 -1"},
                 {0, "PgDn PgDn Left Right", kWaits, 23, 24, Settings, "222222222222 1"},
                 {0, "PgDn PgDn Up", kWaits, 20, 4},
                 {0, "PgDn PgDn PgUp", kWaits, 20, 4},
                 {0, "PgDn PgDn Enter", 0},
                 {0, "PgDn PgDn Down", 1},
                 {0, "PgDn PgDn PgDn", 3},
                 {0, "PgDn PgDn Alt+Q n", 0},
                 {0, "PgDn PgDn L wait:1", 0, 0, 0, Settings, "222222222222 -1"},
                 {0, "PgDn PgDn Left q", 0, 0, 0, Settings, "222222222222 -1"},
                 {0, "PgDn PgDn F1 Space", kWaits, 23, 24},
             });
    RunTable(clubhouse::ShowCharacteristicsPage,
             {
                 {0, "PgDn PgDn Enter", kWaits, 8, 10},
                 {0, "PgDn PgDn Enter PgDn PgDn Down", 1},
                 {0, "PgDn PgDn Enter Up Up", -10},
                 {0, "PgDn PgDn Enter PgUp PgUp", -3},
                 {0, "PgDn PgDn Enter Right PgUp PgDn PgDn Enter", kWaits, 8, 10, Settings,
                  "222222222222 1"},
             },
             TwoPlayers);
}

TEST(PagesNavigation, CharacteristicsChangesStayAndSettingNineIsKept) {
    PageRig rig("w Right Right Left PgDn Right Left Left PgDn Left PgDn");
    rig.s.round.Characteristics(1, 9) = 7;
    ASSERT_EQ(rig.Outcome(clubhouse::ShowCharacteristicsPage), 3);
    EXPECT_EQ(Settings(rig.s.round), "332222227122 -1");

    // A hand letter waits one second before the page ends.
    PageRig hand("PgDn PgDn r wait:1");
    hand.s.round.Handedness(1) = -1;
    const int64_t start = hand.m().clock.Micros();
    ASSERT_EQ(hand.Outcome(clubhouse::ShowCharacteristicsPage), 0);
    EXPECT_EQ(hand.s.round.Handedness(1), 1);
    EXPECT_GE(hand.m().clock.Micros() - start, 1'000'000);
}

TEST(PagesNavigation, DoubleQuoteIsRefusedAndChangesNothing) {
    // The record files cannot hold it: the field beeps and goes on, so it neither toggles a
    // club nor counts as "any other character".
    for (const PageEntry page : {clubhouse::ShowClubsPage, clubhouse::ShowTeesPinsPage}) {
        PageRig rig("PgDn");
        rig.m().keyboard.Push(platform::Key{'"', 0x28});
        ASSERT_EQ(rig.Outcome(page), 3);
        EXPECT_EQ(rig.Tones(800).size(), 1u);
        EXPECT_EQ(rig.s.round.TeeChoice, 7);
        EXPECT_EQ(Bags(rig.s.round), "7,17,2,6 7,17,2,6");
    }
}

}  // namespace
