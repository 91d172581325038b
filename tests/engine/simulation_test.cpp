// The play engine's simulation: what a played hole leaves in the round tables.
#include "engine/simulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Heron Bay's pars and averages, two players of average game with the default bag.
record::RoundRecord TwoPlayerRound() {
    record::RoundRecord round;
    const int pars[18] = {4, 5, 3, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4};
    round.PlayerCount = 2;
    round.StartHole = 1;
    round.PlayerName(1) = "Ann";
    round.PlayerName(2) = "Bob";
    for (int h = 1; h <= 18; ++h) {
        round.Par(h) = static_cast<record::Int>(pars[h - 1]);
        round.HoleAverage(h) = static_cast<float>(pars[h - 1] + 0.3);
        round.Yardage(h <= 9 ? h : h + 1) = static_cast<record::Int>(pars[h - 1] * 95 + 20);
    }
    for (int p = 1; p <= 4; ++p) {
        const int clubs[4] = {7, 17, 2, 6};
        for (int k = 1; k <= 4; ++k)
            round.RemovedClubs(p, k) = static_cast<record::Int>(clubs[k - 1]);
        for (int c = 1; c <= 12; ++c) round.Characteristics(p, c) = 2;
    }
    round.WindMin = 0;
    round.WindMax = 15;
    round.WindInitial = 8;
    round.WindVolatility = "mm";
    round.Temperature = 72;
    round.GroundCondition = 3;
    round.SkyCondition = 1;
    round.RoundStats(1, 18) = 1;  // the round began on hole 1
    return round;
}

engine::HoleLayout LayoutFor(const record::RoundRecord& round, int hole) {
    return engine::DefaultLayout(round, hole);
}

void PlayRound(record::RoundRecord& round, uint32_t seed) {
    engine::Random random = engine::SeedRandom(seed);
    while (engine::PlayNextHole(round, LayoutFor(round, round.StartHole), random, seed)) {
    }
}

TEST(Simulation, FullRoundFillsTheTablesConsistently) {
    record::RoundRecord round = TwoPlayerRound();
    PlayRound(round, 1234);
    EXPECT_EQ(round.StartHole, 19);
    EXPECT_TRUE(engine::RoundComplete(round));
    EXPECT_EQ(round.RoundStats(1, 18), 1) << "cell 18 of player 1 keeps the start hole";
    for (int p = 1; p <= 2; ++p) {
        int total = 0, toPar = 0, birdies = 0, eagles = 0;
        for (int h = 1; h <= 18; ++h) {
            const int s = round.HoleScore(p, h);
            ASSERT_GE(s, 1);
            ASSERT_LE(s, round.Par(h) + 5);
            total += s;
            toPar += s - round.Par(h);
            EXPECT_EQ(round.RunningToPar(p, h), toPar) << "player " << p << " hole " << h;
            birdies += s == round.Par(h) - 1;
            eagles += s <= round.Par(h) - 2;
        }
        EXPECT_EQ(round.TotalScore(p), total);
        EXPECT_EQ(round.RunningToPar(p, 18), total - 72);
        const auto& c = round.RoundStats;
        EXPECT_EQ(c(p, 4), 14) << "a measured drive on each par 4 and 5";
        EXPECT_EQ(c(p, 6), 14);
        EXPECT_EQ(c(p, 8), 18);
        EXPECT_LE(c(p, 5), c(p, 6));
        EXPECT_LE(c(p, 14), c(p, 8));
        EXPECT_LE(c(p, 9), c(p, 10));
        EXPECT_LE(c(p, 2), c(p, 1));
        EXPECT_GE(c(p, 1), 200);
        EXPECT_LE(c(p, 1), 340);
        EXPECT_NEAR(c(p, 3) / static_cast<double>(c(p, 4)), 250, 30) << "average drive";
        EXPECT_GE(c(p, 12), 18);
        EXPECT_LE(c(p, 12), 45);
        EXPECT_LE(c(p, 13), c(p, 12));
        EXPECT_GE(c(p, 13), c(p, 14)) << "at least one putt on each green hit";
        EXPECT_EQ(c(p, 16), birdies);
        EXPECT_EQ(c(p, 17), eagles);
    }
}

TEST(Simulation, SameSeedSameRoundAndScoresAroundTheAverage) {
    record::RoundRecord a = TwoPlayerRound(), b = TwoPlayerRound();
    PlayRound(a, 77);
    PlayRound(b, 77);
    EXPECT_EQ(a, b);

    // Over many rounds an average player scores near the holes' averages (par + 0.3 each).
    double sum = 0;
    const int rounds = 300;
    for (int i = 0; i < rounds; ++i) {
        record::RoundRecord r = TwoPlayerRound();
        PlayRound(r, 1000 + i);
        sum += r.TotalScore(1);
    }
    EXPECT_NEAR(sum / rounds, 72 + 18 * 0.3, 2.5);
}

// Strengths and weaknesses, removed clubs and the weather move the figures the right way.
TEST(Simulation, PlayerAndConditionsMoveTheResult) {
    struct Case {
        const char* what;
        void (*change)(record::RoundRecord&);
        int cell;       // 0: total strokes
        int direction;  // +1 the figure rises, -1 it falls
    };
    const Case cases[] = {
        {"driver strength lengthens drives",
         [](record::RoundRecord& r) { r.Characteristics(1, 1) = 1; }, 3, +1},
        {"no driver shortens drives", [](record::RoundRecord& r) { r.RemovedClubs(1, 1) = 1; }, 3,
         -1},
        {"a very dry ground lengthens drives",
         [](record::RoundRecord& r) { r.GroundCondition = 5; }, 3, +1},
        {"cold shortens drives", [](record::RoundRecord& r) { r.Temperature = 35; }, 3, -1},
        {"putting weakness adds putts", [](record::RoundRecord& r) { r.Characteristics(1, 8) = 3; },
         12, +1},
        {"a removed putter adds putts", [](record::RoundRecord& r) { r.RemovedClubs(1, 4) = 21; },
         12, +1},
        {"strengths everywhere lower the score",
         [](record::RoundRecord& r) {
             for (int c = 1; c <= 8; ++c) r.Characteristics(1, c) = 1;
         },
         0, -1},
        {"a strong wild wind raises the score",
         [](record::RoundRecord& r) {
             r.WindMin = 25;
             r.WindMax = 40;
             r.WindInitial = 35;
             r.WindVolatility = "ww";
         },
         0, +1},
    };
    for (const Case& c : cases) {
        double base = 0, changed = 0;
        for (int i = 0; i < 200; ++i) {
            record::RoundRecord a = TwoPlayerRound(), b = TwoPlayerRound();
            c.change(b);
            PlayRound(a, 500 + i);
            PlayRound(b, 500 + i);
            base += c.cell ? a.RoundStats(1, c.cell) : a.TotalScore(1);
            changed += c.cell ? b.RoundStats(1, c.cell) : b.TotalScore(1);
        }
        EXPECT_GT((changed - base) * c.direction, 0) << c.what;
    }
}

TEST(Simulation, BackNineRoundKeepsTheParsOfTheFrontNine) {
    record::RoundRecord round = TwoPlayerRound();
    round.StartHole = 10;
    round.RoundStats(1, 18) = 10;
    for (int p = 1; p <= 2; ++p) {
        for (int h = 1; h <= 9; ++h) round.HoleScore(p, h) = round.Par(h);
        round.TotalScore(p) = 36;
    }
    PlayRound(round, 9);
    for (int p = 1; p <= 2; ++p) {
        int back = 0;
        for (int h = 10; h <= 18; ++h) back += round.HoleScore(p, h);
        EXPECT_EQ(round.TotalScore(p), 36 + back);
        EXPECT_EQ(round.RunningToPar(p, 18), back - 36);
        EXPECT_EQ(round.RoundStats(p, 8), 9) << "only the holes played count";
    }
    EXPECT_EQ(round.RoundStats(1, 18), 10);
    engine::Random random = engine::SeedRandom(1);
    EXPECT_FALSE(engine::PlayNextHole(round, LayoutFor(round, 18), random, 1))
        << "a complete round has no hole left";
}

TEST(Simulation, WindStaysInItsRange) {
    record::RoundRecord round = TwoPlayerRound();
    round.WindMin = 10;
    round.WindMax = 20;
    round.WindInitial = 19;
    round.WindVolatility = "ww";
    for (int h = 1; h <= 18; ++h) {
        engine::Wind wind = engine::HoleWind(round, h, 42);
        EXPECT_GE(wind.speed, 10);
        EXPECT_LE(wind.speed, 20);
        EXPECT_EQ(wind.speed, engine::HoleWind(round, h, 42).speed) << "the same for the hole";
    }
}

}  // namespace
