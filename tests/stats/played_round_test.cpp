// The score screens on a round played with the engine, read back as the player sees them.
#include <gtest/gtest.h>

#include "clubhouse/stats/best_rounds_screen.h"
#include "clubhouse/stats/cumulative_sheet.h"
#include "clubhouse/stats/scorecard.h"
#include "clubhouse/stats/scorecard_print.h"
#include "clubhouse/stats/stat_sheet.h"
#include "tests/support/stats_fixture.h"

namespace {

using stats_test::PlayedHome;
using stats_test::PushKeys;
using stats_test::RunScreen;

TEST(PlayedRound, Smoke) {
    PlayedHome home;
    clubhouse::Session s = home.Loaded();
    platform::Machine& m = home.m();
    EXPECT_FALSE(RunScreen([&] { clubhouse::ShowScorecard(m, s); }));
    stats_test::Shot(m, "wide");
    s.round.ScorecardStyle = "f";
    EXPECT_FALSE(RunScreen([&] { clubhouse::ShowScorecard(m, s); }));
    stats_test::Shot(m, "narrow");
    EXPECT_FALSE(RunScreen([&] { clubhouse::ShowStatSheet(m, s); }));
    stats_test::Shot(m, "sheet");
    PushKeys(m, "Ctrl+P");
    EXPECT_FALSE(RunScreen([&] { clubhouse::ShowStatSheet(m, s); }));
    stats_test::Shot(m, "tally");
    EXPECT_FALSE(RunScreen([&] { clubhouse::ShowCumulativeStats(m, s); }));
    stats_test::Shot(m, "cumulative");
    m.screen.SelectMode(9);
    EXPECT_FALSE(RunScreen([&] { clubhouse::ShowBestRounds(m, s); }));
    stats_test::Shot(m, "choice");
    PushKeys(m, "Down Down Down Down Enter");
    EXPECT_FALSE(RunScreen([&] { clubhouse::ShowBestRounds(m, s); }));
    stats_test::Shot(m, "bestlist");
    m.screen.SelectMode(9);
    PushKeys(m, "Enter");
    EXPECT_FALSE(RunScreen([&] { clubhouse::PrintScorecard(m, s); }));
    for (auto& l : clubhouse::ScorecardPrintLines(s.round)) std::fputs(l.c_str(), stdout);
}

}  // namespace
