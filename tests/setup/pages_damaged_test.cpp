// Records no page could show as they stand (a damaged STARTUP.SDT or .chr file): each page opens
// without an error, shows the fallback, and one step lands where the player can see it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/setup/pages_fixture.h"

namespace {

using namespace pages_test;
using record::RoundRecord;

struct Damage {
    const char* what;
    PageEntry page;
    int entry;
    void (*damage)(RoundRecord&);
    // What the page shows as it opens.
    int row, column;
    const char* shown;
    // One step, and what it leaves.
    const char* keys;
    int outcome;
    void (*check)(const PageRig&);
};

TEST(PagesDamaged, EveryPageSurvivesAndShowsTheFallback) {
    const Damage cases[] = {
        {"TeeChoice 0", clubhouse::ShowTeesPinsPage, 0, [](RoundRecord& r) { r.TeeChoice = 0; }, 5,
         9, "                           x", "Right", kWaits,
         [](const PageRig& g) {
             EXPECT_EQ(g.s.round.TeeChoice, 1);
             EXPECT_EQ(g.Text(5, 9, 28), "x                           ");
         }},
        {"PinChoice 12", clubhouse::ShowTeesPinsPage, 0, [](RoundRecord& r) { r.PinChoice = 12; },
         11, 36, "x", "PgDn", 3, [](const PageRig& g) { EXPECT_EQ(g.s.round.PinChoice, 9); }},
        {"ConditionsMode P", clubhouse::ShowTeesPinsPage, -10,
         [](RoundRecord& r) { r.ConditionsMode = "P"; }, 21, 38, "x", "Right", kWaits,
         [](const PageRig& g) {
             EXPECT_EQ(g.s.round.ConditionsMode, "p");
             EXPECT_EQ(g.Text(19, 17, 1), "x");
         }},
        {"ConditionsMode empty", clubhouse::ShowTeesPinsPage, 0,
         [](RoundRecord& r) { r.ConditionsMode = ""; }, 21, 38, "x", "F10", 100,
         [](const PageRig& g) { EXPECT_EQ(g.s.round.ConditionsMode, "r"); }},
        {"WindVolatility empty", clubhouse::ShowWindPage, 0,
         [](RoundRecord& r) { r.WindVolatility = ""; }, 9, 35, "x", "PgDn", 3,
         [](const PageRig& g) {
             EXPECT_EQ(g.Text(10, 35, 1), "x");
             EXPECT_EQ(g.s.round.WindVolatility, "ww");  // what was shown is played
         }},
        {"WindVolatility Sx", clubhouse::ShowWindPage, 0,
         [](RoundRecord& r) { r.WindVolatility = "Sx"; }, 9, 35, "x", "Down Left Enter", kWaits,
         [](const PageRig& g) { EXPECT_EQ(g.s.round.WindVolatility, "mw"); }},
        {"WindMin above WindMax", clubhouse::ShowWindPage, 0,
         [](RoundRecord& r) {
             r.WindMin = 150;
             r.WindMax = 3;
             r.WindInitial = -5.5f;
         },
         4, 16, "%150", "PgDn", 3,
         [](const PageRig& g) {
             EXPECT_EQ(g.Text(4, 24, 2), " 3");
             EXPECT_EQ(g.Text(4, 33, 2), "-6");
             EXPECT_EQ(g.s.round.WindMin, 150);  // kept for the closing checks
             EXPECT_FLOAT_EQ(g.s.round.WindInitial, -5.5f);
         }},
        {"direction 1000", clubhouse::ShowWindPage, -10,
         [](RoundRecord& r) { r.WindDirection = 1000; }, 16, 19, "x", "Left", kWaits,
         [](const PageRig& g) {
             EXPECT_FLOAT_EQ(g.s.round.WindDirection, 337.5f);
             EXPECT_EQ(g.Text(21, 36, 1), "x");
             EXPECT_EQ(g.Text(16, 19, 1), " ");
         }},
        {"direction 100", clubhouse::ShowWindPage, -10,
         [](RoundRecord& r) { r.WindDirection = 100; }, 18, 22, "x", "Right", kWaits,
         [](const PageRig& g) {
             EXPECT_FLOAT_EQ(g.s.round.WindDirection, 112.5f);
             EXPECT_EQ(g.Text(18, 26, 1), "x");
         }},
        {"label Northwesterly", clubhouse::ShowWindPage, -10,
         [](RoundRecord& r) { r.PrevailingWindLabel = "Northwesterly"; }, 16, 19, "x Northw Random",
         "F1", kWaits,
         [](const PageRig& g) { EXPECT_EQ(g.Text(7, 12, 18), " P=Prevailing Nort"); }},
        {"Temperature and level out of range", clubhouse::ShowWeatherPage, 0,
         [](RoundRecord& r) {
             r.Temperature = -40;
             r.PrecipitationLevel = -1;
         },
         5, 32, "-40", "PgDn", 3,
         [](const PageRig& g) {
             EXPECT_EQ(g.Text(8, 32, 3), "-20");
             EXPECT_FLOAT_EQ(g.s.round.Temperature, -40);
         }},
        {"sky 2.5", clubhouse::ShowWeatherPage, 0, [](RoundRecord& r) { r.SkyCondition = 2.5f; },
         13, 33, "x", "Enter Enter Right", kWaits,
         [](const PageRig& g) {
             EXPECT_FLOAT_EQ(g.s.round.SkyCondition, 1);
             EXPECT_EQ(g.Text(13, 7, 1), "x");
             EXPECT_EQ(g.Text(13, 33, 1), " ");
         }},
        {"ground 0", clubhouse::ShowWeatherPage, -10, [](RoundRecord& r) { r.GroundCondition = 0; },
         20, 35, "x", "Left", kWaits,
         [](const PageRig& g) {
             EXPECT_FLOAT_EQ(g.s.round.GroundCondition, 4);
             EXPECT_EQ(g.Text(20, 27, 1), "x");
         }},
        {"bag 7,7,25,0", clubhouse::ShowClubsPage, 0,
         [](RoundRecord& r) {
             r.RemovedClubs(1, 1) = 7;
             r.RemovedClubs(1, 2) = 7;
             r.RemovedClubs(1, 3) = 25;
             r.RemovedClubs(1, 4) = 0;
         },
         7, 9, "x", "Down Space Down Space PgDn", 3,
         [](const PageRig& g) {
             // The default bag 2, 6, 7, 17 was stored as the screen opened; 2 off, 3 on.
             const auto& r = g.s.round;
             EXPECT_EQ((std::array<int, 4>{r.RemovedClubs(1, 1), r.RemovedClubs(1, 2),
                                           r.RemovedClubs(1, 3), r.RemovedClubs(1, 4)}),
                       (std::array<int, 4>{17, 6, 7, 3}));
             EXPECT_EQ(g.Text(11, 9, 1), "x");
             EXPECT_EQ(g.Text(22, 9, 1), "x");
         }},
        {"bag with 18", clubhouse::ShowClubsPage, 0,
         [](RoundRecord& r) { r.RemovedClubs(1, 4) = 18; }, 23, 9, "x", "PgDn", 3,
         [](const PageRig& g) { EXPECT_EQ(g.s.round.RemovedClubs(1, 4), 21); }},
        {"PlayerCount 7", clubhouse::ShowClubsPage, -10,
         [](RoundRecord& r) {
             r.PlayerCount = 7;
             r.PlayerName(4) = "Dot";
         },
         3, 2, "Dot, remove", "PgDn", 3,
         [](const PageRig& g) { EXPECT_EQ(g.s.round.PlayerCount, 7); }},
        {"PlayerCount 0", clubhouse::ShowCharacteristicsPage, 0,
         [](RoundRecord& r) { r.PlayerCount = 0; }, 3, 2, "Guest:", "PgDn PgDn PgDn", 3,
         [](const PageRig& g) { EXPECT_EQ(g.s.round.PlayerCount, 0); }},
        {"characteristic 5", clubhouse::ShowCharacteristicsPage, 0,
         [](RoundRecord& r) { r.Characteristics(1, 1) = 5; }, 8, 10, " ", "Right", kWaits,
         [](const PageRig& g) {
             EXPECT_EQ(g.s.round.Characteristics(1, 1), 1);
             EXPECT_EQ(g.Tones(800).size(), 1u);
         }},
        {"handedness 0", clubhouse::ShowCharacteristicsPage, 0,
         [](RoundRecord& r) { r.Handedness(1) = 0; }, 23, 15, " ", "PgDn PgDn l wait:2", 0,
         [](const PageRig& g) {
             EXPECT_EQ(g.s.round.Handedness(1), -1);
             EXPECT_EQ(g.Tones(800).size(), 1u);
         }},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        PageRig opened;
        c.damage(opened.s.round);
        ASSERT_FALSE(opened.Run(c.page, c.entry));
        EXPECT_EQ(opened.Text(c.row, c.column, static_cast<int>(std::string(c.shown).size())),
                  c.shown);

        PageRig stepped(c.keys);
        c.damage(stepped.s.round);
        EXPECT_EQ(stepped.Outcome(c.page, c.entry), c.outcome);
        c.check(stepped);
    }
}

TEST(PagesDamaged, AnEntryBlanksAllOfAWideValue) {
    // "%150" fills four cells; typing leaves none of its old digits beside the echo.
    PageRig rig("\"7\"");
    rig.s.round.WindMin = 150;
    ASSERT_FALSE(rig.Run(clubhouse::ShowWindPage));
    EXPECT_EQ(rig.Text(4, 16, 4), "7   ");
    PageRig hot("\"9\"");
    hot.s.round.Temperature = 1500;
    ASSERT_FALSE(hot.Run(clubhouse::ShowWeatherPage));
    EXPECT_EQ(hot.Text(5, 32, 5), "9    ");
}

}  // namespace
