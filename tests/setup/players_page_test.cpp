// Set-up page 1 driven by key scripts: what each field stores and shows, where the cursor goes,
// the welcome window and the help window.
#include "clubhouse/setup/players_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "shared/layouts/player_chr.h"
#include "tests/setup/sequence_fixture.h"

namespace {

using sequence_test::Rig;

// Two known players (their .chr files exist), hole 1, practice, no multi-round data.
struct Page1 : Rig {
    // Sets up the state and the disk before any page runs, so a test can still change fields or
    // files between construction and Run(). All four names are stored and get a file even when
    // players is 2, because the page shows names 3 and 4 too.
    explicit Page1(std::string_view script, int players = 2) : Rig(script) {
        m().screen.SelectMode(platform::kMode320x200);
        s.round.PlayerCount = static_cast<record::Int>(players);
        const char* names[] = {"Ann", "Bob", "Cy", "Dee"};
        for (int p = 1; p <= 4; ++p) {
            s.round.PlayerName(p) = names[p - 1];
            Known(names[p - 1]);
        }
        // StateWord goes in as the way of entering the page and comes out as the way it ended. 1
        // enters forwards, with the cursor on Total Players; the navigation cases replace it with
        // -10 to enter at the last field.
        s.StateWord = 1;
    }
    // Makes a name count as an existing player by writing its .chr file with default
    // characteristics. Player 1's slot of the round serves as the workspace whichever name is
    // given, so each call resets player 1's characteristics in s.round.
    void Known(const std::string& name) {
        layouts::SetDefaultCharacteristics(s.round, 1);
        layouts::WritePlayerChr(m().disk, layouts::PlayerChrPath("C", name), s.round, 1);
    }
    // Makes a name a new player by removing its file. The path must be built exactly as in
    // Known(), or the file the constructor wrote would stay and no welcome window would open.
    void Unknown(const std::string& name) { m().disk.Delete(layouts::PlayerChrPath("C", name)); }
    // Runs the page: true when it returned, false when it was still waiting for a key.
    bool Run() {
        // A script that runs out of keys throws ScriptEnded from inside the page's wait for a key.
        // Catching it here leaves the screen, cursor and records as they stood at that moment,
        // which is what the drawing and cursor tests look at. Other exceptions pass through and
        // fail the test.
        try {
            clubhouse::ShowPlayersPage(m(), s);
            return true;
        } catch (const platform::ScriptEnded&) {
            return false;
        }
    }
    // Copies the whole screen, one element per pixel, so two pages can be compared after both have
    // run.
    std::vector<uint8_t> Pixels() const {
        const platform::Screen& sc = m().screen;
        return {sc.pixels(), sc.pixels() + sc.width() * sc.height()};
    }
};

// With an empty script the page draws itself and stops at its first wait for a key, so these are
// the opening texts. Player 3's name is expected although the count is 2.
TEST(PlayersPage, DrawsItsTextsWhereTheyBelong) {
    Page1 page("");
    page.s.round.StartHole = 7;
    page.s.round.PlayerName(3) = "Cy";
    ASSERT_FALSE(page.Run());
    struct Expect {
        int row, column;
        const char* text;
        int colour;
    };
    // Colour 15 marks the field with the cursor, here the count; the other fields are 7. Colour 0
    // stands for the title and key line, which are drawn in 0 on a background of 7.
    const std::vector<Expect> texts = {
        {1, 17, " Page 1 ", 0},     {4, 3, "Total", 7},
        {5, 2, "Players", 7},       {7, 5, "2", 15},
        {9, 3, "1 - 4", 7},         {4, 10, "Player 1", 7},
        {6, 10, "Player 2", 7},     {8, 10, "Player 3", 7},
        {10, 10, "Player 4", 7},    {4, 19, "Ann         ", 7},
        {8, 19, "Cy          ", 7}, {4, 33, "Initial", 7},
        {5, 34, "Hole?", 7},        {7, 35, " 7", 7},
        {9, 34, "1  18", 7},        {15, 7, "Tournament", 7},
        {15, 20, "\x1B", 7},        {15, 23, "\x1A", 7},
        {15, 27, "Practice", 7},    {20, 2, "Enter multiple round data?", 7},
        {22, 31, "No   Yes", 7},    {25, 1, " F1=Help     F10=Signpost    Alt+Q=Quit ", 0},
    };
    for (const Expect& e : texts) {
        EXPECT_EQ(page.Text(e.row, e.column, static_cast<int>(std::string(e.text).size())), e.text)
            << e.row << "," << e.column;
        // A space has no ink to measure, so the colour is read at the first character that is not
        // blank. For " 7" at column 35, lead is 1 and the cell read is column 36.
        const int lead = static_cast<int>(std::string(e.text).find_first_not_of(' '));
        // Ink needs to be told which colour is the background: 7 for the two bars, 0 elsewhere.
        // Passing 0 for a bar gives back the 7 behind the letters, which the two checks after the
        // loop use.
        const int background = e.colour == 0 ? 7 : 0;
        EXPECT_EQ(page.Ink(e.row, e.column + lead, background), e.colour)
            << e.row << "," << e.column;
    }
    EXPECT_EQ(page.Ink(1, 18, 0), 7);  // title and key line 0 on 7
    EXPECT_EQ(page.Ink(25, 2, 0), 7);
    EXPECT_EQ(page.Text(15, 25, 1), "x");  // practice chosen
    EXPECT_EQ(page.Text(15, 18, 1), " ");
    EXPECT_EQ(page.Text(20, 31, 1), "x");  // the no box
    EXPECT_EQ(page.s.MultiRoundAnswer, "n");
}

// With the answer "y" the table takes the place of the yes/no question on rows 20 and 22. Scores
// are three cells wide, right-aligned, at columns 18, 24, 30 and 36, so player p starts at 18 + 6
// * (p - 1). Zero shows as E, a positive score gets a plus sign, and a negative one is drawn in 12
// instead of 7. All four scores appear even with two players.
TEST(PlayersPage, ShowsTheScoreTableForMultiRoundData) {
    Page1 page("");
    page.s.MultiRoundAnswer = "y";
    page.s.round.RoundNumber = "2";
    page.s.round.PriorScore(1) = -5;
    page.s.round.PriorScore(2) = 0;
    page.s.round.PriorScore(3) = 12;
    page.s.round.PriorScore(4) = -99;
    ASSERT_FALSE(page.Run());
    EXPECT_EQ(page.Text(20, 2, 37), "  2      Score   -5     E   +12   -99");
    EXPECT_EQ(page.Text(22, 2, 37), "Round#          p#1   p#2   p#3   p#4");
    EXPECT_EQ(page.Text(20, 18, 3), " -5");
    EXPECT_EQ(page.Ink(20, 20), 12);
    EXPECT_EQ(page.Text(20, 24, 3), "  E");
    EXPECT_EQ(page.Ink(20, 26), 7);
    EXPECT_EQ(page.Text(20, 30, 3), "+12");
    EXPECT_EQ(page.Ink(20, 31), 7);
    EXPECT_EQ(page.Text(20, 36, 3), "-99");
    EXPECT_EQ(page.Ink(20, 37), 12);
}

// One row of the field table: prepare changes the state after construction and before the run,
// script types the keys, and value turns the fields of interest into text so that numbers and
// strings share one comparison.
struct EntryCase {
    const char* name;
    const char* script;
    std::function<void(Page1&)> prepare;
    std::function<std::string(const Page1&)> value;
    const char* expected;
};

std::string Count(const Page1& p) { return std::to_string(p.s.round.PlayerCount); }
std::string Name1(const Page1& p) { return p.s.round.PlayerName(1); }
// Joins the first two names, so that characters running over from name 1 into name 2 can be seen.
std::string Names(const Page1& p) {
    return p.s.round.PlayerName(1) + "|" + p.s.round.PlayerName(2);
}
std::string Hole(const Page1& p) { return std::to_string(p.s.round.StartHole); }
std::string Type(const Page1& p) { return p.s.round.RoundType; }
// The answer followed by the page's outcome: "y3" is yes and then left by PgDn, "n0" is a no that
// ended the page by itself, "n1" a no left with Down.
std::string Answer(const Page1& p) { return p.s.MultiRoundAnswer + std::to_string(p.s.StateWord); }
// The brackets make a blank round number visible: "[ ]0,0" is cleared data, "[3]5,-4" the data
// OldRound() put there.
std::string RoundData(const Page1& p) {
    return "[" + p.s.round.RoundNumber + "]" + std::to_string(p.s.round.PriorScore(1)) + "," +
           std::to_string(p.s.round.PriorScore(2));
}
// RoundType holds "y" for a tournament and "n" for practice, whatever letter was typed: the key t
// stores "y".
void Tournament(Page1& p) { p.s.round.RoundType = "y"; }
void Hole5(Page1& p) { p.s.round.StartHole = 5; }
// Leaves the multi-round answer at no while old round data is present, the state in which leaving
// the question can clear that data.
void OldRound(Page1& p) {
    p.s.round.RoundNumber = "3";
    p.s.round.PriorScore(1) = 5;
    p.s.round.PriorScore(2) = -4;
}
// The same data with the answer yes, so the fifth Down lands on the round number instead of the
// question.
void MultiRound(Page1& p) {
    OldRound(p);
    p.s.MultiRoundAnswer = "y";
}
void Nothing(Page1&) {}

// From Total Players: "Down" to name 1, "Down Down Down" to the hole (two players), four to the
// round type, five to the question or the round number.
TEST(PlayersPage, FieldsStoreWhatIsTyped) {
    // A field that is full ends its entry without Enter. "ABCDEFGHIJKLMNO" puts twelve letters in
    // name 1 and the remaining MNO in name 2; "2.5" and "3.5" fill two three-cell scores, store 2
    // and 4, and the second one ends the page. Values above the limit are cut to it (count 7 to 4,
    // hole 25 to 18, score 999 to 99), while a zero or unreadable count or hole keeps the old
    // value. An unreadable score becomes 0, even par. PgDn stores a half-typed entry before it
    // leaves the page.
    const std::vector<EntryCase> cases = {
        {"count 3", "3 PgDn", Nothing, Count, "3"},
        {"count 7 gives 4", "7 PgDn", Nothing, Count, "4"},
        {"count 0 keeps", "0 PgDn", Nothing, Count, "2"},
        {"count letter keeps", "x PgDn", Nothing, Count, "2"},
        {"count point keeps", ". PgDn", Nothing, Count, "2"},
        {"count Enter keeps", "Enter PgDn", Nothing, Count, "2"},
        {"name trimmed", "Down \"  Zed\" Space Enter PgDn", Nothing, Name1, "Zed"},
        {"empty name keeps", "Down Enter PgDn", Nothing, Name1, "Ann"},
        {"blank name keeps", "Down \"   \" Enter PgDn", Nothing, Name1, "Ann"},
        {"name ends at 12", "Down \"ABCDEFGHIJKLMNO\" PgDn", Nothing, Names, "ABCDEFGHIJKL|MNO"},
        {"hole 12", "Down Down Down \"12\" PgDn", Nothing, Hole, "12"},
        {"hole 25 gives 18", "Down Down Down \"25\" PgDn", Nothing, Hole, "18"},
        {"hole 0 keeps", "Down Down Down 0 Enter PgDn", Hole5, Hole, "5"},
        {"hole -5 keeps", "Down Down Down \"-5\" PgDn", Hole5, Hole, "5"},
        {"hole x keeps", "Down Down Down x Enter PgDn", Hole5, Hole, "5"},
        {"hole Enter keeps", "Down Down Down Enter PgDn", Hole5, Hole, "5"},
        {"hole 2. gives 2", "Down Down Down \"2.\" PgDn", Hole5, Hole, "2"},
        {"type t", "Down Down Down Down t PgDn", Nothing, Type, "y"},
        {"type y", "Down Down Down Down y PgDn", Nothing, Type, "y"},
        {"type T is practice", "Down Down Down Down T PgDn", Tournament, Type, "n"},
        {"type x is practice", "Down Down Down Down x PgDn", Tournament, Type, "n"},
        {"type Enter keeps", "Down Down Down Down Enter PgDn", Tournament, Type, "y"},
        {"type Down keeps", "Down Down Down Down Down PgDn", Tournament, Type, "y"},
        {"type Left toggles", "Down Down Down Down Left PgDn", Nothing, Type, "y"},
        {"type Right toggles", "Down Down Down Down Right PgDn", Tournament, Type, "n"},
        {"type twice back", "Down Down Down Down Left Right PgDn", Nothing, Type, "n"},
        {"question y", "Down Down Down Down Down y PgDn", Nothing, Answer, "y3"},
        {"question Y", "Down Down Down Down Down Y PgDn", Nothing, Answer, "y3"},
        {"question Right", "Down Down Down Down Down Right PgDn", Nothing, Answer, "y3"},
        {"question n ends", "Down Down Down Down Down n", Nothing, Answer, "n0"},
        {"question x ends", "Down Down Down Down Down x", Nothing, Answer, "n0"},
        {"question Enter ends", "Down Down Down Down Down Enter", Nothing, Answer, "n0"},
        {"question Down ends", "Down Down Down Down Down Down", Nothing, Answer, "n1"},
        {"question Left stays", "Down Down Down Down Down Left PgDn", Nothing, Answer, "n3"},
        // Leaving the question backwards or off the page forgets the old round's data.
        {"question Up clears", "Down Down Down Down Down Up PgDn", OldRound, RoundData, "[ ]0,0"},
        {"question PgUp clears", "Down Down Down Down Down PgUp", OldRound, RoundData, "[ ]0,0"},
        {"question PgDn clears", "Down Down Down Down Down PgDn", OldRound, RoundData, "[ ]0,0"},
        {"question F10 clears", "Down Down Down Down Down F10", OldRound, RoundData, "[ ]0,0"},
        {"question x keeps", "Down Down Down Down Down x", OldRound, RoundData, "[3]5,-4"},
        {"question Down keeps", "Down Down Down Down Down Down", OldRound, RoundData, "[3]5,-4"},
        {"question Enter keeps", "Down Down Down Down Down Enter", OldRound, RoundData, "[3]5,-4"},
        {"round 7", "Down Down Down Down Down 7 PgDn", MultiRound, RoundData, "[7]5,-4"},
        {"round x is blank", "Down Down Down Down Down x PgDn", MultiRound, RoundData, "[ ]5,-4"},
        {"round 0 is blank", "Down Down Down Down Down 0 PgDn", MultiRound, RoundData, "[ ]5,-4"},
        {"round Enter is blank", "Down Down Down Down Down Enter PgDn", MultiRound, RoundData,
         "[ ]5,-4"},
        {"round Right keeps", "Down Down Down Down Down Right PgDn", MultiRound, RoundData,
         "[3]5,-4"},
        {"round Up keeps", "Down Down Down Down Down Up PgDn", MultiRound, RoundData, "[3]5,-4"},
        // Prior scores, from the round number with Right.
        {"scores typed", "Down Down Down Down Down Right \"-5\" Enter \"12\" Enter", MultiRound,
         RoundData, "[3]-5,12"},
        {"score 999 gives 99", "Down Down Down Down Down Right \"999\" PgDn", MultiRound, RoundData,
         "[3]99,-4"},
        {"score -99", "Down Down Down Down Down Right \"-99\" PgDn", MultiRound, RoundData,
         "[3]-99,-4"},
        {"score E is even", "Down Down Down Down Down Right E Enter PgDn", MultiRound, RoundData,
         "[3]0,-4"},
        {"score x is even", "Down Down Down Down Down Right x Enter PgDn", MultiRound, RoundData,
         "[3]0,-4"},
        {"score halves to even", "Down Down Down Down Down Right \"2.5\" \"3.5\"", MultiRound,
         RoundData, "[3]2,4"},
        {"score after a blank", "Down Down Down Down Down Right Space \"7\" Enter PgDn", MultiRound,
         RoundData, "[3]7,-4"},
        // Moving through the scores without typing keeps them.
        {"scores passed over", "Down Down Down Down Down Right Enter Right", MultiRound, RoundData,
         "[3]5,-4"},
        {"score Left keeps", "Down Down Down Down Down Right Right Left Left PgDn", MultiRound,
         RoundData, "[3]5,-4"},
    };
    for (const EntryCase& c : cases) {
        // Each case gets its own page, since a run changes the records and uses up its script.
        Page1 page(c.script);
        c.prepare(page);
        // A script that stops short would leave a half-way value to compare, so the return is
        // checked too. EXPECT rather than ASSERT lets the remaining cases run after a failure.
        EXPECT_TRUE(page.Run()) << c.name << ": the page did not end";
        EXPECT_EQ(c.value(page), c.expected) << c.name;
    }
}

// The keys go through the page in order: "0" fills the count and moves on, Zed is stored as name
// 1, Down passes name 2, "25" fills the hole, Down passes the round type, Y opens the score table,
// Right goes to score 1, and Enter after -7 moves to score 2.
TEST(PlayersPage, FieldsAreRedrawnWithTheirStoredValue) {
    Page1 page("\"0\" \"  Zed\" Enter Down \"25\" Down Y Right \"-7\" Enter");
    // Without a file for Zed, leaving the names would open the welcome window, and the key that
    // closes it is swallowed: the 2 of "25" would be lost and the hole would receive just the 5.
    page.Known("Zed");
    ASSERT_FALSE(page.Run());
    EXPECT_EQ(page.Text(7, 5, 1), "2");  // "0" left the count
    // The count was white while it had the cursor and must be back to 7 once left.
    EXPECT_EQ(page.Ink(7, 5), 7);
    EXPECT_EQ(page.Text(4, 19, 12), "Zed         ");
    EXPECT_EQ(page.Text(7, 35, 2), "18");
    EXPECT_EQ(page.Text(20, 18, 3), " -7");
    EXPECT_EQ(page.Ink(20, 19), 12);
    // The cursor waits on player 2's score, whose column is picked out in the header.
    EXPECT_EQ(page.Ink(22, 24), 15);
    // Player 1's heading has to go grey again when the cursor moves on to player 2.
    EXPECT_EQ(page.Ink(22, 18), 7);
}

struct Place {
    int row, column;
};

// One walk over the page: the state it starts from, the keys, and the cell where the cursor stands
// once the keys have run out.
struct NavigationCase {
    const char* script;
    int players;
    bool multiRound;
    int entry;
    Place waits;  // where the cursor waits for the next key
};

TEST(PlayersPage, CursorMovesBetweenTheFields) {
    // The cursor of the round type stays at column 18, the tournament box, even when practice is
    // chosen and the x is at column 25. The question's cursor likewise stands at its no box.
    const Place count{7, 5}, name1{4, 19}, name2{6, 19}, name3{8, 19}, name4{10, 19}, hole{7, 35},
        type{15, 18}, question{20, 31}, round{20, 4}, score1{20, 18}, score2{20, 24},
        score4{20, 36};
    // Up from the hole goes to the last player's name, but Left goes to name 1. Right on a name
    // jumps straight to the hole. Entering with -10 puts the cursor on the question, or, with
    // multi-round data, on the last player's score: column 24 for two players, 36 for four.
    const std::vector<NavigationCase> cases = {
        {"", 2, false, 1, count},
        {"Left", 2, false, 1, count},
        {"Right", 2, false, 1, name1},
        {"Tab", 2, false, 1, name1},
        {"Down Down", 2, false, 1, name2},
        {"Down Down Down", 2, false, 1, hole},  // names 3 and 4 are passed over
        {"Down Down Down", 4, false, 1, name3},
        {"Down Down Down Down", 4, false, 1, name4},
        {"Down Down Down Up", 2, false, 1, name2},
        {"Down Down Down Up", 4, false, 1, name2},
        {"Down Down Up", 2, false, 1, name1},
        {"Down Up", 2, false, 1, count},
        {"Down Down Left", 2, false, 1, count},
        {"Down Right", 4, false, 1, hole},
        {"Down Down Shift+Tab", 2, false, 1, name1},
        {"Down Right Right", 2, false, 1, hole},
        {"Down Right Left", 2, false, 1, name1},
        {"Down Right Up", 4, false, 1, name4},
        {"Down Right Down", 2, false, 1, type},
        {"Down Right Down Left Right", 2, false, 1, type},
        {"Down Right Down Up", 2, false, 1, hole},
        {"Down Right Down Down", 2, false, 1, question},
        {"Down Right Down Down Up", 2, false, 1, type},
        {"Down Right Down Down Left", 2, false, 1, question},
        {"Down Right Down Down", 2, true, 1, round},
        {"Down Right Down Down y", 2, false, 1, round},
        {"Down Right Down Down Up", 2, true, 1, type},
        {"Down Right Down Down Left", 2, true, 1, type},
        {"Down Right Down Down Right", 2, true, 1, score1},
        {"Down Right Down Down Right Right", 2, true, 1, score2},
        {"Down Right Down Down Right Right Left", 2, true, 1, score1},
        {"Down Right Down Down Right Left", 2, true, 1, round},
        {"Down Right Down Down Right Up", 2, true, 1, type},
        {"", 2, false, -10, question},
        {"", 2, true, -10, score2},
        {"", 4, true, -10, score4},
        {"Up", 2, false, -10, type},
    };
    for (const NavigationCase& c : cases) {
        Page1 page(c.script, c.players);
        if (c.multiRound) page.s.MultiRoundAnswer = "y";
        // Replaces the 1 set by the constructor, so it must come before Run(), which reads it as
        // the way in.
        page.s.StateWord = static_cast<record::Int>(c.entry);
        const std::string at = std::string(c.script) + " / " + std::to_string(c.players) +
                               (c.multiRound ? " y" : " n") + " / " + std::to_string(c.entry);
        // The cursor says something about navigation just while the page is still waiting, so a
        // page that has returned stops the test here.
        ASSERT_FALSE(page.Run()) << at;
        EXPECT_EQ(page.m().screen.cursorRow(), c.waits.row) << at;
        EXPECT_EQ(page.m().screen.cursorColumn(), c.waits.column) << at;
    }
}

// Outcomes tell the caller where to go: -10 for Up past the first field, 1 for Down past the last,
// 0 for Enter past the last score, -3 and 3 for PgUp and PgDn, 100 for F10. The values -10 and 1
// are also the ones that enter a page at its last and first field.
TEST(PlayersPage, KeysThatEndThePage) {
    struct Case {
        const char* script;
        bool multiRound;
        int outcome;
    };
    const std::vector<Case> cases = {
        {"Up", false, -10},
        {"PgUp", false, -3},
        {"Down Down PgDn", false, 3},
        {"Down Right Down F10", false, 100},
        {"Down Right Down Down Down", false, 1},
        {"Down Right Down Down Down", true, 1},  // Down on the round number
        {"Down Right Down Down Right Down", true, 1},
        {"Down Right Down Down Right Right Enter", true, 0},  // past the last player's score
    };
    for (const Case& c : cases) {
        Page1 page(c.script);
        if (c.multiRound) page.s.MultiRoundAnswer = "y";
        // The return has to be checked first: StateWord starts at 1, so the cases expecting 1
        // would pass even if the page were still waiting.
        ASSERT_TRUE(page.Run()) << c.script;
        EXPECT_EQ(page.s.StateWord, c.outcome) << c.script;
    }
}

TEST(PlayersPage, HelpAndQuitLeaveTheFieldAsItWas) {
    // F1 on the hole, any key, then the hole still takes the typed value.
    Page1 help("Down Down Down F1 x \"9\" PgDn");
    // The x is used up by closing the help window. The 9 does not fill the two-cell hole field, so
    // it is PgDn that stores it and then ends the page.
    ASSERT_TRUE(help.Run());
    EXPECT_EQ(help.s.round.StartHole, 9);
    // Alt+Q answered no on the count, then the count goes on.
    Page1 quit("Alt+Q n \"3\" PgDn");
    // The n answers the quit question and does not reach the count; the 3 that follows fills the
    // count.
    ASSERT_TRUE(quit.Run());
    EXPECT_EQ(quit.s.round.PlayerCount, 3);
}

// The entries of known match names by position. The size of names also sets the player count, so
// both vectors must have the same length.
struct WelcomeCase {
    const char* name;
    std::vector<const char*> names;
    std::vector<bool> known;
    bool otherPlayerFile;  // some .chr in the data directory
    const char* list;      // empty: no window
};

TEST(PlayersPage, WelcomesNewPlayers) {
    // Players who have a file are left out of the list. One or two new names are written in full;
    // with three they are cut to seven letters, so Alexandrina becomes Alexand and Bartholomew
    // becomes Barthol, while Cy stays as it is.
    const std::vector<WelcomeCase> cases = {
        {"none new", {"Ann", "Bob"}, {true, true}, true, ""},
        {"two new in full",
         {"Alexandrina", "Bartholomew"},
         {false, false},
         true,
         "Alexandrina, Bartholomew, "},
        {"one of two new", {"Ann", "Bartholomew"}, {true, false}, true, "Bartholomew, "},
        {"three new cut to 7",
         {"Alexandrina", "Bartholomew", "Cy"},
         {false, false, false},
         true,
         "Alexand, Barthol, Cy, "},
        {"four new",
         {"Al", "Bo", "Cy", "Di"},
         {false, false, false, false},
         false,
         "Al, Bo, Cy, Di,"},
    };
    for (const WelcomeCase& c : cases) {
        const int players = static_cast<int>(c.names.size());
        // Leaves the names forwards: Down on each, then waits on the window's key.
        std::string script;
        // One Down goes from the count to name 1 and one more leaves each name, so two players
        // need three. The last one opens the window if somebody is new, and the script ends with
        // the window still on the screen.
        for (int p = 0; p <= players; ++p) script += "Down ";
        Page1 page(script, players);
        // The constructor's four files must go before the new names are set, because the paths
        // come from the names in the record. A file left for Cy would make him a known player, and
        // a file left for anyone would spoil the case that needs an empty directory.
        for (int p = 1; p <= 4; ++p) page.Unknown(page.s.round.PlayerName(p));
        for (int p = 1; p <= players; ++p) {
            page.s.round.PlayerName(p) = c.names[static_cast<std::size_t>(p - 1)];
            if (c.known[static_cast<std::size_t>(p - 1)]) page.Known(c.names[p - 1]);
        }
        // Zoe is not playing: her file just shows that someone has been here before, which decides
        // whether the window includes the hint about F10.
        if (c.otherPlayerFile) page.Known("Zoe");
        ASSERT_FALSE(page.Run()) << c.name;
        if (*c.list == 0) {
            EXPECT_EQ(page.m().screen.cursorRow(), 7) << c.name;  // straight on to the hole
            EXPECT_EQ(page.m().screen.cursorColumn(), 35) << c.name;
            continue;
        }
        const int n = static_cast<int>(std::string(c.list).size());
        EXPECT_EQ(page.Text(14, 4, n), c.list) << c.name;
        EXPECT_EQ(page.Ink(14, 4), 12) << c.name;
        EXPECT_EQ(page.Text(16, 16, 10), "Welcome to") << c.name;
        EXPECT_EQ(page.Ink(16, 16), 15) << c.name;
        // The club's name stands one row higher when the two-line hint has to fit below it.
        const int clubRow = c.otherPlayerFile ? 19 : 18;
        EXPECT_EQ(page.Text(clubRow, 4, 26), "HOLLOWMERE  Country  Club.") << c.name;
        EXPECT_EQ(page.Ink(clubRow, 4), 15) << c.name;
        if (c.otherPlayerFile) {
            // The cells the hint would fill must be blank, which shows that it was left out and
            // not merely moved.
            EXPECT_EQ(page.Text(20, 5, 32), std::string(32, ' ')) << c.name;
            EXPECT_EQ(page.Text(21, 8, 27), std::string(27, ' ')) << c.name;
        } else {
            EXPECT_EQ(page.Text(20, 5, 32), "To go directly to the tee, press") << c.name;
            EXPECT_EQ(page.Ink(20, 5), 7) << c.name;
            EXPECT_EQ(page.Text(21, 8, 27), "F10. Choose Tee Off option.") << c.name;
        }
    }
}

TEST(PlayersPage, WelcomeClosesOnAKeyAndPutsTheScreenBack) {
    // The key that closes the window is taken: "5" does not reach the hole.
    Page1 closed("Down Down Down 5");
    // Bob is the second of two players, so the third Down leaves the last name and opens the
    // window; the 5 then closes it.
    closed.Unknown("Bob");
    ASSERT_FALSE(closed.Run());
    EXPECT_EQ(closed.m().screen.cursorRow(), 7);
    EXPECT_EQ(closed.m().screen.cursorColumn(), 35);
    // A 5 that got through to the hole would have been typed there; the hole keeps its starting
    // value and the cursor waits on it.
    EXPECT_EQ(closed.s.round.StartHole, 1);

    // The same page where nobody is new never had the window: the screens are equal.
    Page1 plain("Down Down Down");
    ASSERT_FALSE(plain.Run());
    // Comparing every pixel shows both that the area under the window was put back and that the
    // hole looks untouched.
    EXPECT_TRUE(closed.Pixels() == plain.Pixels());

    // F10 in the window ends the page with 100; Right on a name shows it too.
    Page1 f10("Down Right F10");
    f10.Unknown("Ann");
    // Right leaves name 1 forwards, which opens the window for Ann, so the F10 is read by the
    // window and not by the hole.
    ASSERT_TRUE(f10.Run());
    EXPECT_EQ(f10.s.StateWord, 100);
    // PgDn leaves the names without the window.
    Page1 pgdn("Down PgDn");
    pgdn.Unknown("Ann");
    // Returning at all is the proof that no window opened: the script has no key left to close
    // one, so Run() would have given false.
    ASSERT_TRUE(pgdn.Run());
    EXPECT_EQ(pgdn.s.StateWord, 3);
}

struct HelpCase {
    const char* script;  // reaches the field, then F1
    int row;
    const char* text;
    int redColumn;  // a cell of a piece to type, in 12; 0: none on this line
    int lastRow;    // "  Press any key", in 15
};

// Each script stops at F1, which leaves the help window open for its text and colours to be read.
// The y in two of them answers the question first, to reach the round number and the scores.
TEST(PlayersPage, HelpForEveryField) {
    const std::vector<HelpCase> cases = {
        {"F1", 6, " Enter 1, 2, 3 or", 19, 9},
        {"Down F1", 13, " Enter players.", 0, 22},
        {"Down Down Down F1", 6, "  Enter  1 to 18", 21, 7},
        {"Down Down Down Down F1", 9, "  Enter  t or p.", 21, 11},
        {"Down Down Down Down Down y F1", 10, " under/over score", 13, 16},
        {"Down Down Down Down Down y Right F1", 5, " Enter 1 - 9  for", 19, 16},
        {"Down Down Down Down Down F1", 5, " Enter n or y.   ", 19, 16},
    };
    for (const HelpCase& c : cases) {
        Page1 page(c.script);
        ASSERT_FALSE(page.Run()) << c.script;
        const int n = static_cast<int>(std::string(c.text).size());
        EXPECT_EQ(page.Text(c.row, 12, n), c.text) << c.script;
        const int first = 12 + static_cast<int>(std::string(c.text).find_first_not_of(' '));
        // Help text is 14 except for the pieces to type, which are 12. On the line " under/over
        // score" the first letter, at column 13, is itself such a piece, so the expected colour
        // depends on whether redColumn falls there.
        EXPECT_EQ(page.Ink(c.row, first), c.redColumn == first ? 12 : 14) << c.script;
        if (c.redColumn != 0) {
            EXPECT_EQ(page.Ink(c.row, c.redColumn), 12) << c.script;
        }
        EXPECT_EQ(page.Text(c.lastRow, 12, 15), "  Press any key") << c.script;
        // Column 14 is the P, after the two leading blanks of the closing line.
        EXPECT_EQ(page.Ink(c.lastRow, 14), 15) << c.script;
    }

    // A key closes the window and the screen is as before.
    Page1 closed("Down Down Down F1 x");
    ASSERT_FALSE(closed.Run());
    Page1 plain("Down Down Down");
    ASSERT_FALSE(plain.Run());
    // The closing x must neither reach the hole nor leave a trace of the window, so the screen
    // equals that of a page where help was not opened.
    EXPECT_TRUE(closed.Pixels() == plain.Pixels());
}

}  // namespace
