// What set-up pages 2 to 6 show: the opening screens, the colours of the field with the cursor,
// the help and refusal windows, and records no page could show as they stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/setup/pages_fixture.h"

namespace {

using namespace pages_test;

struct Cells {
    int row, column;
    std::string text;
};

void ExpectTexts(const PageRig& rig, std::initializer_list<Cells> cells) {
    for (const Cells& c : cells) {
        EXPECT_EQ(rig.Text(c.row, c.column, static_cast<int>(c.text.size())), c.text)
            << "at (" << c.row << "," << c.column << ")";
    }
}

const std::string kLeft(1, '\x1B'), kRight(1, '\x1A');

TEST(PagesScreens, TeesPinsOpens) {
    PageRig rig;
    rig.Run(clubhouse::ShowTeesPinsPage);
    ExpectTexts(rig, {{1, 17, " Page 2 "},
                      {5, 2, "Tees:"},
                      {5, 9, "                x"},  // 7 Mid, column 25
                      {7, 2, "       1 2 3 4 5 Long Mid Short Random"},
                      {11, 2, "Pins:"},
                      {11, 25, "x"},
                      {13, 2, "       1 2 3 4 5 Long Mid Short Random"},
                      {17, 2, "Playing Conditions:"},
                      {19, 2, "Player Select: x"},
                      {21, 2, "Computer Select: Typical     Random"},
                      {21, 27, " "},
                      {25, 1, " F1=Help     F10=Signpost    Alt+Q=Quit "}});
    EXPECT_EQ(rig.Colours(1, 18).foreground, 0);
    EXPECT_EQ(rig.Colours(1, 18).background, 7);
    EXPECT_EQ(rig.Fg(5, 2), 15);
    EXPECT_EQ(rig.Fg(11, 2), 7);
    EXPECT_EQ(rig.Fg(19, 2), 7);

    // After three steps to the right, only the box of 1 is marked; the conditions, once active,
    // light the chosen option.
    PageRig steps("Right Right Right");
    steps.Run(clubhouse::ShowTeesPinsPage);
    ExpectTexts(steps, {{5, 9, "x                            "}});
    PageRig typical("Right", "12:00:00");
    typical.s.round.ConditionsMode = "t";
    typical.Run(clubhouse::ShowTeesPinsPage, -10);
    ExpectTexts(typical, {{21, 38, "x"}, {21, 27, " "}});
    EXPECT_EQ(typical.Fg(21, 2), 15);   // "Computer Select:"
    EXPECT_EQ(typical.Fg(21, 31), 15);  // "Random"
    EXPECT_EQ(typical.Fg(21, 19), 7);   // "Typical"
    EXPECT_EQ(typical.Fg(19, 2), 7);
    EXPECT_EQ(typical.Fg(17, 2), 15);
}

TEST(PagesScreens, WindOpens) {
    PageRig rig;
    rig.s.round.WindMin = 3;
    rig.s.round.WindInitial = 7.5f;  // the template rounds half away from zero
    rig.s.round.WindVolatility = "sm";
    rig.Run(clubhouse::ShowWindPage);
    ExpectTexts(rig, {{1, 17, " Page 3 "},
                      {4, 2, "Wind Range     3  to  10        8 "},
                      {5, 2, "(0-75 mph)    min     max    initial"},
                      {9, 2, "Wind Speed"},
                      {9, 19, "x       "},
                      {10, 2, "Wind Direction"},
                      {10, 19, "        x"},
                      {11, 17, "Steady Varying Varying"},
                      {14, 2, "Wind Direction:  (winds are out of...)"},
                      {16, 2, "Prevailing winds x SW     Random  "},
                      {19, 2, " n  n/ne  ne  e/ne  e  e/se  se  s/se"},
                      {22, 2, " s  s/sw  sw  w/sw  w  w/nw  nw  n/nw"},
                      {25, 1, " F1=Help     F10=Signpost    Alt+Q=Quit "}});
    // The minimum is edited: its label and value white on cyan, the others grey.
    EXPECT_EQ(rig.Colours(4, 17).background, 3);
    EXPECT_EQ(rig.Fg(4, 17), 15);
    EXPECT_EQ(rig.Fg(5, 16), 15);
    EXPECT_EQ(rig.Fg(4, 25), 7);
    EXPECT_EQ(rig.Fg(5, 24), 7);
    EXPECT_EQ(rig.Fg(9, 3), 7);
    EXPECT_EQ(rig.Fg(16, 19), 7);
    EXPECT_EQ(rig.Colours(16, 19).background, 3);
    EXPECT_EQ(rig.Pixels()[static_cast<size_t>(30 * 320 + 2)], 15);  // the white outline of A
    EXPECT_NE(rig.Pixels()[static_cast<size_t>(70 * 320 + 2)], 15);
}

TEST(PagesScreens, WindVolatilityColours) {
    PageRig rig("Down");
    rig.s.round.WindVolatility = "mw";
    rig.Run(clubhouse::ShowWindPage);
    EXPECT_EQ(rig.Fg(11, 17), 15);
    EXPECT_EQ(rig.Fg(11, 24), 14);
    EXPECT_EQ(rig.Fg(11, 32), 12);
    EXPECT_EQ(rig.Fg(9, 27), 14);   // speed "m": yellow
    EXPECT_EQ(rig.Fg(10, 35), 12);  // direction "w": light red
    EXPECT_EQ(rig.Fg(9, 3), 15);
    EXPECT_EQ(rig.Fg(10, 3), 7);
    EXPECT_EQ(rig.Fg(4, 3), 7);  // section A left by Down: grey again
    EXPECT_EQ(rig.Fg(4, 17), 7);

    // Leaving B for the compass turns it grey; the compass mark is white while active.
    PageRig compass("Down Enter Enter");
    compass.Run(clubhouse::ShowWindPage);
    EXPECT_EQ(compass.Fg(11, 24), 7);
    EXPECT_EQ(compass.Fg(9, 19), 7);
    EXPECT_EQ(compass.Fg(16, 19), 15);
    EXPECT_EQ(compass.Fg(14, 3), 15);

    // Right from the initial field leaves section A's labels lit; the outline moves on.
    PageRig sidestep("Enter Enter Right");
    sidestep.Run(clubhouse::ShowWindPage);
    EXPECT_EQ(sidestep.Fg(5, 31), 15);  // "initial"
    EXPECT_EQ(sidestep.Fg(9, 3), 15);
    EXPECT_EQ(sidestep.Pixels()[static_cast<size_t>(70 * 320 + 2)], 15);
    EXPECT_NE(sidestep.Pixels()[static_cast<size_t>(30 * 320 + 2)], 15);
}

TEST(PagesScreens, WeatherOpensAndColoursItsRows) {
    PageRig rig;
    rig.s.round.PrecipitationLevel = 2.5f;  // 47.5 per cent, shown to the even neighbour
    rig.Run(clubhouse::ShowWeatherPage);
    ExpectTexts(rig, {{1, 17, " Page 4 "},
                      {5, 2, "Temperature (0-110)"},
                      {5, 32, " 72 F"},
                      {8, 2, "Chance Precipitation (0-100)"},
                      {8, 32, " 48 %"},
                      {11, 2, "Sky Conditions:"},
                      {13, 7, "x"},
                      {15, 2, "    sun  sun/clouds  clouds   rain  "},
                      {18, 2, "Ground Conditions:"},
                      {20, 21, "x"},
                      {22, 2, " very wet  wet  normal  dry  very dry"},
                      {25, 1, " F1=Help     F10=Signpost    Alt+Q=Quit "}});
    EXPECT_EQ(rig.Fg(5, 2), 15);
    EXPECT_EQ(rig.Fg(5, 33), 15);
    EXPECT_EQ(rig.Colours(5, 33).background, 3);
    EXPECT_EQ(rig.Fg(8, 2), 7);
    EXPECT_EQ(rig.Fg(13, 7), 7);

    struct Row {
        int column, colour;
    };
    // Sky active at 30 F and at 33 F; ground active at both.
    for (const double temperature : {30.0, 33.0}) {
        const bool snow = temperature <= 32;
        SCOPED_TRACE(temperature);
        PageRig sky("Enter Enter");
        sky.s.round.Temperature = static_cast<record::Real>(temperature);
        sky.s.round.SkyCondition = 4;
        sky.Run(clubhouse::ShowWeatherPage);
        ExpectTexts(sky, {{15, 2,
                           snow ? "    sun  sun/clouds  clouds   snow  "
                                : "    sun  sun/clouds  clouds   rain  "}});
        for (const Row& r : {Row{6, 14}, Row{11, 14}, Row{14, 15}, Row{15, 7}, Row{27, 7},
                             Row{32, snow ? 15 : 11}}) {
            EXPECT_EQ(sky.Fg(15, r.column), r.colour) << r.column;
        }
        EXPECT_EQ(sky.Fg(13, 33), snow ? 15 : 11);
        EXPECT_EQ(sky.Fg(11, 2), 15);

        PageRig ground("Enter Enter Enter");
        ground.s.round.Temperature = static_cast<record::Real>(temperature);
        ground.s.round.GroundCondition = 2;
        ground.Run(clubhouse::ShowWeatherPage);
        ExpectTexts(ground, {{22, 2,
                              snow ? " very icy  icy  normal  dry  very dry"
                                   : " very wet  wet  normal  dry  very dry"}});
        for (const Row& r : {Row{3, 7}, Row{8, 12}, Row{13, 14}, Row{18, 2}, Row{26, 14},
                             Row{31, 7}, Row{36, 12}}) {
            EXPECT_EQ(ground.Fg(22, r.column), r.colour) << r.column;
        }
        EXPECT_EQ(ground.Fg(20, 14), 14);
        EXPECT_EQ(ground.Fg(15, 6), 7);  // the sky row, left by Enter, is grey again
    }

    // Right and Left move between sections without turning the old label grey.
    PageRig sidestep("Right");
    sidestep.Run(clubhouse::ShowWeatherPage);
    EXPECT_EQ(sidestep.Fg(5, 3), 15);
    EXPECT_EQ(sidestep.Fg(8, 3), 15);
    PageRig down("Down");
    down.Run(clubhouse::ShowWeatherPage);
    EXPECT_EQ(down.Fg(5, 3), 7);

    // The words follow the temperature as the sky row is entered.
    PageRig follow("\"30\" Enter Enter");
    follow.Run(clubhouse::ShowWeatherPage);
    ExpectTexts(follow, {{15, 32, "snow"}});
    ExpectTexts(follow, {{22, 2, " very wet"}});  // the ground row is not redrawn yet
}

TEST(PagesScreens, ClubsOpen) {
    PageRig rig;
    rig.s.round.PlayerName(1) = "Bartholomew1";
    rig.s.round.RemovedClubs(1, 4) = 21;  // the putter removed
    rig.Run(clubhouse::ShowClubsPage);
    ExpectTexts(rig, {{1, 17, " Page 5 "},
                      {3, 2, "Bartholo, remove (x) 4 clubs from bag."},
                      {6, 12, "Driver ......... 260"},
                      {7, 9, "x  2-Wood           250"},
                      {12, 9, "x  2-Iron           205"},
                      {20, 12, "Pitching Wedge   125"},
                      {21, 12, "Sand Wedge        93"},
                      {22, 9, "x  Lob Wedge         57"},
                      {23, 9, "x  Putter"},
                      {11, 9, " "},
                      {25, 1, " F1=Help   F10=Signpost   PGDN=Continue "}});
    EXPECT_EQ(rig.Fg(3, 3), 15);
    EXPECT_EQ(rig.Fg(3, 12), 7);
    EXPECT_EQ(rig.Fg(3, 20), 15);
    EXPECT_EQ(rig.Fg(6, 12), 15);
    EXPECT_EQ(rig.Fg(7, 12), 7);
    EXPECT_EQ(rig.Colours(25, 27).foreground, 4);
    EXPECT_EQ(rig.Colours(25, 27).background, 7);
    EXPECT_EQ(rig.Colours(25, 23).foreground, 0);

    // The cursor line moves: the one left is plain again, the putter is only drawn white.
    std::string down = "Down";
    for (int i = 0; i < 16; ++i) down += " Down";
    PageRig putter(down);
    putter.Run(clubhouse::ShowClubsPage);
    ExpectTexts(
        putter,
        {{22, 12, "Lob Wedge         57"}, {23, 12, "Putter"}, {6, 12, "Driver           260"}});
    EXPECT_EQ(putter.Fg(23, 12), 15);
    EXPECT_EQ(putter.Fg(22, 12), 7);
    EXPECT_EQ(putter.Cursor(), std::make_pair(23, 9));
}

TEST(PagesScreens, CharacteristicsOpenWithTheirMarks) {
    PageRig rig;
    auto& r = rig.s.round;
    r.PlayerName(1) = "Bartholomew12";
    r.Characteristics(1, 1) = 1;   // Driver: strength
    r.Characteristics(1, 2) = 3;   // Fairway Woods: weakness
    r.Characteristics(1, 10) = 1;  // Distance
    r.Characteristics(1, 12) = 3;  // ball flight Low, row 19
    r.Handedness(1) = -1;
    rig.Run(clubhouse::ShowCharacteristicsPage);
    ExpectTexts(rig, {{1, 17, " Page 6 "},
                      {3, 2, "Bartholomew1: Player characteristics."},
                      {6, 9, " s  w  strength weakness"},
                      {8, 8, kRight},
                      {8, 10, "s"},
                      {8, 13, " "},
                      {8, 15, " Driver         "},
                      {9, 10, " "},
                      {9, 13, "w"},
                      {15, 16, "Putting        "},
                      {18, 4, "x"},
                      {18, 7, " "},
                      {18, 9, "Distance | Normal   | Accuracy"},
                      {19, 4, " "},
                      {19, 7, "x"},
                      {19, 9, "High     | Normal   | Low"},
                      {20, 9, "Draw     | Straight | Fade"},
                      {23, 3, "Left-Handed x " + kLeft + "    " + kRight + "   Right-Handed"},
                      {25, 1, " F1=Help    F10=Signpost    Alt+Q=Quit  "}});
    EXPECT_EQ(rig.Fg(3, 3), 15);
    EXPECT_EQ(rig.Fg(3, 16), 7);
    EXPECT_EQ(rig.Fg(8, 16), 15);  // the cursor's label
    EXPECT_EQ(rig.Fg(9, 16), 7);
    EXPECT_EQ(rig.Colours(8, 10).background, 3);
    EXPECT_EQ(rig.Colours(10, 13).background, 3);
    // An average value is a small cyan cross between the two columns.
    const std::vector<uint8_t> pixels = rig.Pixels();
    const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * 320 + x)]; };
    const int row10 = 9 * 8;  // top of row 10
    EXPECT_EQ(at(86, row10 + 2), 3);
    EXPECT_EQ(at(88, row10 + 4), 3);
    EXPECT_EQ(at(90, row10 + 6), 3);
    EXPECT_EQ(at(88, 7 * 8 + 4), 0);   // none on the Driver row
    EXPECT_EQ(at(40, 19 * 8 + 4), 3);  // shape row, value 2
    EXPECT_EQ(at(40, 17 * 8 + 4), 0);
    EXPECT_TRUE(rig.Tones(800).empty());

    // On a style row the arrow stands at column 2 and the chosen word turns white; on the hand
    // row the chosen side's word and arrow.
    PageRig style("PgDn Enter");
    style.s.round.Characteristics(1, 12) = 3;
    style.Run(clubhouse::ShowCharacteristicsPage);
    ExpectTexts(style, {{19, 2, kRight}, {18, 2, " "}});
    EXPECT_EQ(style.Fg(19, 31), 15);
    EXPECT_EQ(style.Fg(19, 9), 7);
    EXPECT_EQ(style.Fg(8, 16), 7);
    PageRig hand("PgDn PgDn");
    hand.Run(clubhouse::ShowCharacteristicsPage);
    EXPECT_EQ(hand.Fg(23, 26), 15);
    EXPECT_EQ(hand.Fg(23, 22), 15);
    EXPECT_EQ(hand.Fg(23, 3), 7);
    EXPECT_EQ(hand.Fg(23, 17), 7);
}

// Every help window and the refusal window: its first line shows, a key closes it, and the
// page looks exactly as it did before.
struct Window {
    PageEntry page;
    int entry;
    const char* before;  // keys to the field
    const char* open;    // the key that opens the window
    int row, column;
    std::string first;
};

TEST(PagesScreens, WindowsRestoreThePage) {
    const std::vector<Window> windows = {
        {clubhouse::ShowTeesPinsPage, 0, "", "F1", 11, 13, "Rounds 1 - 4 are"},
        {clubhouse::ShowTeesPinsPage, 0, "Enter", "F1", 11, 13, "Select which set"},
        {clubhouse::ShowTeesPinsPage, -10, "", "F1", 3, 12,
         " Use " + kLeft + ", " + kRight + " keys or"},
        {clubhouse::ShowWindPage, 0, "", "F1", 9, 12, " Enter   0 to 75"},
        {clubhouse::ShowWindPage, 0, "\"6\" Enter", "F1", 9, 12, " Enter   6 to 75"},
        {clubhouse::ShowWindPage, 0, "Enter Enter", "F1", 9, 12, " Enter   0 to 10"},
        {clubhouse::ShowWindPage, 0, "Down", "F1", 14, 12, " Volatility    of"},
        {clubhouse::ShowWindPage, -10, "", "F1", 7, 12, " P=Prevailing SW"},
        {clubhouse::ShowWeatherPage, 0, "", "F1", 8, 14, "Enter 0 to 110"},
        {clubhouse::ShowWeatherPage, 0, "Enter", "F1", 11, 13, "Enter 0  to  100"},
        {clubhouse::ShowWeatherPage, 0, "Enter Enter", "F1", 18, 13, "Based on precip."},
        {clubhouse::ShowWeatherPage, -10, "", "F1", 8, 12, " Sun & wind grad-"},
        {clubhouse::ShowClubsPage, 0, "", "F1", 4, 12, " Select 14  clubs"},
        {clubhouse::ShowClubsPage, 0, "", "Space", 4, 12, " 4  clubs already"},
        {clubhouse::ShowCharacteristicsPage, 0, "", "F1", 15, 12, " your strengths &"},
        {clubhouse::ShowCharacteristicsPage, 0, "PgDn", "F1", 22, 12, " High,low hit ball"},
        {clubhouse::ShowCharacteristicsPage, 0, "PgDn PgDn", "F1", 17, 12, " Play  well,  and"},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(std::string(w.before) + " " + w.open + ": " + w.first);
        PageRig plain(w.before);
        ASSERT_FALSE(plain.Run(w.page, w.entry));
        PageRig open(std::string(w.before) + " " + w.open);
        ASSERT_FALSE(open.Run(w.page, w.entry));
        ExpectTexts(open, {{w.row, w.column, w.first}});
        PageRig closed(std::string(w.before) + " " + w.open + " Space");
        ASSERT_FALSE(closed.Run(w.page, w.entry));
        EXPECT_TRUE(closed.Pixels() == plain.Pixels());
        EXPECT_EQ(closed.Cursor(), plain.Cursor());
        EXPECT_EQ(closed.Tones(800).size(), std::string(w.open) == "Space" ? 1u : 0u);
        EXPECT_EQ(closed.s.round.RemovedClubs(1, 1), 7);
    }
}

TEST(PagesScreens, ValuesStayInSightBehindAWindow) {
    // The entry blanks its cell at the first key; a help window or the quit question opened by
    // that key still shows the value beside it.
    PageRig help("Enter F1");
    help.Run(clubhouse::ShowWindPage);
    EXPECT_EQ(help.Text(4, 24, 2), "10");
    PageRig typed("\"4\" F1");
    typed.Run(clubhouse::ShowWindPage);
    EXPECT_EQ(typed.Text(4, 16, 2), " 4");
    PageRig quit("Alt+Q");
    quit.Run(clubhouse::ShowWeatherPage);
    EXPECT_EQ(quit.Text(5, 32, 3), " 72");
}

}  // namespace
