// Course loading after page 2, the wind put in order after page 3, and the conditions that
// Computer Select rolls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clubhouse/setup/setup_sequence.h"
#include "shared/layouts/course_scr.h"
#include "tests/setup/sequence_fixture.h"

namespace {

using sequence_test::Rig;

// A card whose yardage line is 100 + h for holes 1-9 and 200 + h for holes 10-18, par 3-5, and
// a rating that tells the cards apart.
record::RoundRecord Card(float rating) {
    record::RoundRecord c;
    for (int h = 1; h <= 18; ++h) {
        c.Par(h) = static_cast<record::Int>(3 + h % 3);
        c.CardHandicap(h) = static_cast<record::Int>(h);
        c.HoleTableA(h) = static_cast<record::Int>(h);
    }
    int out = 0, in = 0;
    for (int h = 1; h <= 9; ++h) out += (c.Yardage(h) = static_cast<record::Int>(100 + h));
    for (int h = 10; h <= 18; ++h) in += (c.Yardage(h + 1) = static_cast<record::Int>(200 + h));
    c.Yardage(10) = static_cast<record::Int>(out);
    c.Yardage(20) = static_cast<record::Int>(in);
    c.Yardage(21) = static_cast<record::Int>(out + in);
    c.CardRating = rating;
    c.PrevailingWindLabel = "NW";
    return c;
}

// Whole lengths per tee: column c of hole h is 300 + 10c + h for the tees, nothing beyond.
record::RoundRecord WholeLengths() {
    record::RoundRecord c = Card(70);
    for (int h = 1; h <= 18; ++h) {
        for (int t = 1; t <= 8; ++t)
            c.YardageTable(h, t) = static_cast<record::Int>(300 + 10 * t + h);
    }
    return c;
}

// Base 400 in column 9, tee offsets 1-8 in columns 1-8, pin offsets 10-80 in columns 10-17.
record::RoundRecord Offsets() {
    record::RoundRecord c = Card(70);
    for (int h = 1; h <= 18; ++h) {
        for (int t = 1; t <= 8; ++t) c.YardageTable(h, t) = static_cast<record::Int>(t);
        c.YardageTable(h, 9) = 400;
        for (int p = 1; p <= 8; ++p) c.YardageTable(h, 9 + p) = static_cast<record::Int>(10 * p);
    }
    return c;
}

std::string CardText(const record::RoundRecord& c, bool table) {
    return layouts::FormatCourseScr(c, table);
}

// The card with its yardage table cut short by the last items.
std::string CutShort(const record::RoundRecord& c) {
    std::string text = CardText(c, true);
    text.resize(text.size() - 40);
    return text;
}

struct Yardages {
    int hole1, hole10, hole18, out, in, total;
};

Yardages Read(const record::RoundRecord& r) {
    return {r.Yardage(1),  r.Yardage(11), r.Yardage(19),
            r.Yardage(10), r.Yardage(20), r.Yardage(21)};
}

constexpr Yardages kCardLine = {101, 210, 218, 945, 1926, 2871};

double Fraction03() { return 0.3; }

TEST(CourseLoading, HeronBayTakesTheFilesOfTheTeeInUse) {
    struct Case {
        int tee;
        float teeInUse;
        const char* card;
        const char* average;
        float rating;  // which card was read
    };
    const std::vector<Case> cases = {
        {1, 1, "hb1.scr", "HERONBA1.HAV", 71},
        {2, 2, "hb.scr", "HERONBA0.HAV", 72},
        {3, 3, "hb3.scr", "HERONBA3.HAV", 73},
        {4, 4, "hb.scr", "HERONBA0.HAV", 72},
        {5, 5, "hb1.scr", "HERONBA1.HAV", 71},
        {6, 6, "hb.scr", "HERONBA0.HAV", 72},
        {7, 7, "hb.scr", "HERONBA0.HAV", 72},
        {8, 8, "hb3.scr", "HERONBA3.HAV", 73},
        // Random: whole(8 x 0.3) + 1.
        {9, 3, "hb3.scr", "HERONBA3.HAV", 73},
        // Out of range: the middle row, so the card is still read.
        {0, 0, "hb.scr", "HERONBA0.HAV", 72},
        {12, 12, "hb.scr", "HERONBA0.HAV", 72},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Put("C:\\hmgolf\\d\\hb.scr", CardText(Card(72), false));
        rig.Put("C:\\hmgolf\\d\\hb1.scr", CardText(Card(71), false));
        rig.Put("C:\\hmgolf\\d\\hb3.scr", CardText(Card(73), false));
        record::RoundRecord& r = rig.s.round;
        r.CourseName = "Heron Bay";
        r.TeeChoice = static_cast<record::Int>(c.tee);
        r.PinChoice = 9;
        clubhouse::LoadCourseCard(rig.m().disk, r, Fraction03);
        EXPECT_EQ(r.TeeInUse, c.teeInUse) << c.tee;
        EXPECT_EQ(r.CourseCardFile, std::string("C:\\hmgolf\\d\\") + c.card) << c.tee;
        EXPECT_EQ(r.CourseAverageFile, std::string("C:\\hmgolf\\d\\") + c.average) << c.tee;
        EXPECT_EQ(r.CardRating, c.rating) << c.tee;
        EXPECT_EQ(r.PrevailingWindLabel, "NW") << c.tee;
    }
}

TEST(CourseLoading, ShortNamesAreTakenInTheDataDirectory) {
    Rig rig;
    rig.Put("C:\\hmgolf\\d\\ABCDEFGHI.scr", CardText(Card(71), false));
    rig.Put("C:\\hmgolf\\ABCDEFGHIJ.scr", CardText(Card(72), false));
    record::RoundRecord& r = rig.s.round;
    r.CourseName = "Other";
    r.TeeInUse = 5;
    r.TeeChoice = 9;                         // never changes TeeInUse on another course
    r.CourseCardFile = "ABCDEFGHI.scr";      // 13 characters
    r.CourseAverageFile = "ABCDEFGHIJ.HAV";  // 14
    clubhouse::LoadCourseCard(rig.m().disk, r, Fraction03);
    EXPECT_EQ(r.CourseCardFile, "C:\\hmgolf\\d\\ABCDEFGHI.scr");
    EXPECT_EQ(r.CourseAverageFile, "ABCDEFGHIJ.HAV");
    EXPECT_EQ(r.CardRating, 71);
    EXPECT_EQ(r.TeeInUse, 5);

    r.CourseCardFile = "ABCDEFGHIJ.scr";
    clubhouse::LoadCourseCard(rig.m().disk, r, Fraction03);
    EXPECT_EQ(r.CourseCardFile, "ABCDEFGHIJ.scr");
    EXPECT_EQ(r.CardRating, 72);
}

TEST(CourseLoading, YardageTable) {
    struct Case {
        const char* name;
        std::string card;
        int tee, pin;
        Yardages expected;
    };
    const std::vector<Case> cases = {
        {"no table", CardText(Card(70), false), 2, 3, kCardLine},
        {"empty table", CardText(Card(70), true), 2, 3, kCardLine},
        {"whole lengths", CardText(WholeLengths(), true), 2, 3, {321, 330, 338, 2925, 3006, 5931}},
        {"base and offsets", CardText(Offsets(), true), 3, 2, {423, 423, 423, 3807, 3807, 7614}},
        {"random tee", CardText(Offsets(), true), 9, 2, kCardLine},
        {"random pin", CardText(Offsets(), true), 3, 9, kCardLine},
        {"table cut short", CutShort(Offsets()), 3, 2, kCardLine},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Put("C:\\hmgolf\\d\\dune.scr", c.card);
        record::RoundRecord& r = rig.s.round;
        r.CourseName = "Dune";
        r.CourseCardFile = "dune.scr";
        r.TeeChoice = static_cast<record::Int>(c.tee);
        r.PinChoice = static_cast<record::Int>(c.pin);
        clubhouse::LoadCourseCard(rig.m().disk, r, Fraction03);
        const Yardages y = Read(r);
        EXPECT_EQ(y.hole1, c.expected.hole1) << c.name;
        EXPECT_EQ(y.hole10, c.expected.hole10) << c.name;
        EXPECT_EQ(y.hole18, c.expected.hole18) << c.name;
        EXPECT_EQ(y.out, c.expected.out) << c.name;
        EXPECT_EQ(y.in, c.expected.in) << c.name;
        EXPECT_EQ(y.total, c.expected.total) << c.name;
    }
}

TEST(CourseLoading, ACardWithoutATableNeverTakesThePreviousCoursesTable) {
    Rig rig;
    rig.Put("C:\\hmgolf\\d\\first.scr", CardText(Offsets(), true));
    rig.Put("C:\\hmgolf\\d\\second.scr", CardText(Card(70), false));
    record::RoundRecord& r = rig.s.round;
    r.CourseName = "Dune";
    r.TeeChoice = 3;
    r.PinChoice = 2;
    r.CourseCardFile = "first.scr";
    clubhouse::LoadCourseCard(rig.m().disk, r, Fraction03);
    ASSERT_EQ(r.Yardage(21), 7614);
    r.CourseCardFile = "second.scr";
    clubhouse::LoadCourseCard(rig.m().disk, r, Fraction03);
    EXPECT_EQ(r.Yardage(21), kCardLine.total);
    EXPECT_EQ(r.Yardage(1), kCardLine.hole1);
}

TEST(CourseLoading, AMissingOrShortCardKeepsTheValues) {
    Rig rig;
    record::RoundRecord& r = rig.s.round;
    r.CourseName = "Dune";
    r.CourseCardFile = "gone.scr";
    r.CardRating = 68;
    r.Yardage(21) = 5000;
    clubhouse::LoadCourseCard(rig.m().disk, r, Fraction03);
    EXPECT_EQ(r.CardRating, 68);
    EXPECT_EQ(r.Yardage(21), 5000);

    // Ends after the pars: those are read, the rest stays.
    std::string text = CardText(Card(70), false);
    rig.Put("C:\\hmgolf\\d\\short.scr", text.substr(0, text.find("\r\n") + 2));
    r.CourseCardFile = "short.scr";
    clubhouse::LoadCourseCard(rig.m().disk, r, Fraction03);
    EXPECT_EQ(r.Par(2), 5);
    EXPECT_EQ(r.CardRating, 68);
    EXPECT_EQ(r.Yardage(21), 5000);
}

TEST(CourseLoading, HolesBeforeTheStartHoleHoldPar) {
    for (int start : {1, 10, 18}) {
        Rig rig;
        rig.Put("C:\\hmgolf\\d\\dune.scr", CardText(Card(70), false));
        record::RoundRecord& r = rig.s.round;
        r.CourseName = "Dune";
        r.CourseCardFile = "dune.scr";
        r.PlayerCount = 2;
        r.StartHole = static_cast<record::Int>(start);
        for (int p = 1; p <= 4; ++p) {
            r.TotalScore(p) = 50;
            for (int h = 1; h <= 18; ++h) {
                r.HoleScore(p, h) = 9;
                r.RunningToPar(p, h) = 1;
            }
        }
        clubhouse::LoadCourseCard(rig.m().disk, r, Fraction03);
        int par = 0;
        for (int h = 1; h < start; ++h) par += 3 + h % 3;
        for (int p = 1; p <= 4; ++p) {
            const bool plays = p <= 2;
            EXPECT_EQ(r.TotalScore(p), plays ? par : 0) << start << " player " << p;
            for (int h = 1; h <= 18; ++h) {
                const bool before = plays && h < start;
                EXPECT_EQ(r.HoleScore(p, h), before ? 3 + h % 3 : 0) << start << " " << p << h;
                EXPECT_EQ(r.RunningToPar(p, h), before ? 0 : 1) << start << " " << p << h;
            }
        }
    }
}

TEST(Wind, IsPutInOrderAfterPageThree) {
    struct Case {
        int min, max;
        float initial, direction;
        int wantMin, wantMax;
        float wantInitial;
        int kind;
    };
    const std::vector<Case> cases = {
        {10, 5, 3, 90, 10, 10, 10, 5},       {5, 20, 30, 90, 5, 20, 20, 5},
        {5, 20, 2, 360, 5, 20, 5, 5},        {0, 15, 5, -22.5f, 0, 15, 5, 1},
        {10, 16, 12, -22.5f, 10, 16, 12, 2}, {10, 25, 12, -22.5f, 10, 25, 12, 2},
        {10, 26, 12, -22.5f, 10, 26, 12, 3}, {9, 26, 12, -22.5f, 9, 26, 12, 4},
        {9, 25, 12, -22.5f, 9, 25, 12, 2},
    };
    for (const Case& c : cases) {
        record::RoundRecord r;
        r.WindMin = static_cast<record::Int>(c.min);
        r.WindMax = static_cast<record::Int>(c.max);
        r.WindInitial = c.initial;
        r.WindDirection = c.direction;
        clubhouse::NormaliseWind(r);
        const std::string at = std::to_string(c.min) + "-" + std::to_string(c.max);
        EXPECT_EQ(r.WindMin, c.wantMin) << at;
        EXPECT_EQ(r.WindMax, c.wantMax) << at;
        EXPECT_EQ(r.WindInitial, c.wantInitial) << at;
        EXPECT_EQ(r.WindKind, c.kind) << at;
    }
}

// Hands out the given fractions in order and counts what was asked for.
struct Fractions {
    std::vector<double> values;
    std::size_t taken = 0;
    clubhouse::FractionSource Source() {
        return [this] { return taken < values.size() ? values[taken++] : (++taken, 0.0); };
    }
};

struct Conditions {
    int kind;
    float direction;
    const char* volatility;
    int min, max;
    float initial, temperature, sky, ground, precipitation;
};

void ExpectConditions(const record::RoundRecord& r, const Conditions& c, const std::string& at) {
    EXPECT_EQ(r.WindKind, c.kind) << at;
    EXPECT_FLOAT_EQ(r.WindDirection, c.direction) << at;
    EXPECT_EQ(r.WindVolatility, c.volatility) << at;
    EXPECT_EQ(r.WindMin, c.min) << at;
    EXPECT_EQ(r.WindMax, c.max) << at;
    EXPECT_FLOAT_EQ(r.WindInitial, c.initial) << at;
    EXPECT_FLOAT_EQ(r.Temperature, c.temperature) << at;
    EXPECT_FLOAT_EQ(r.SkyCondition, c.sky) << at;
    EXPECT_FLOAT_EQ(r.GroundCondition, c.ground) << at;
    EXPECT_FLOAT_EQ(r.PrecipitationLevel, c.precipitation) << at;
}

TEST(Conditions, TypicalRoll) {
    Fractions f{{0.55, 0.2, 0.99, 0.5, 0.7, 0.9, 0.4}};
    record::RoundRecord r;
    r.WindVolatility = "wm";
    clubhouse::RollTypicalConditions(r, f.Source());
    EXPECT_EQ(f.taken, 7u);
    // WindInitial 24 is brought down to WindMax 13.
    ExpectConditions(r, {5, 360, "ss", 5, 13, 13, 77, 2, 4, 1.0f}, "typical");
}

TEST(Conditions, RandomRoll) {
    // The draws in order: k, the direction (only for k outside 1-4), two volatility letters, the
    // cells of the kind's row, t, the temperature, sky, ground, u, the precipitation.
    struct Case {
        const char* name;
        std::vector<double> fractions;
        Conditions want;
    };
    const std::vector<Case> cases = {
        {"k 0, t 1, u 1",
         {0.0, 0.5, 0.4, 0.7, 0.2, 0.4, 0.9, 0.15, 0.5, 0.6, 0.5, 0.3, 0.5},
         {5, 180, "sm", 3, 21, 21, 15, 2, 3, 2.0f}},
        {"k 1, t 2, u other",
         {0.2, 0.1, 0.5, 0.5, 0.25, 0.5, 0.1, 0.9, 0.6, 0.4},
         {1, -22.5f, "ws", 0, 15, 8, 45, 1, 5, 1.0f}},
        {"k 2, t 3, u 0",
         {0.3, 0.9, 0.9, 0.9, 0.1, 0.9, 0.35, 0.99, 0.0, 0.0, 0.0, 0.8},
         {2, -22.5f, "mm", 14, 16, 16, 110, 1, 1, 2.0f}},
        {"k 3, t other",
         {0.4, 0.4, 0.4, 0.95, 0.0, 0.5, 0.9, 0.5, 0.0, 0.0, 0.0, 0.0},
         {3, -22.5f, "ss", 29, 30, 30, 77, 1, 1, 0}},
        {"k 4",
         {0.55, 0.4, 0.4, 0.5, 0.9, 0.5, 0.0, 0.0, 0.0, 0.0},
         {4, -22.5f, "ss", 0, 40, 20, 77, 1, 1, 0}},
        {"k 5",
         {0.7, 0.99, 0.4, 0.4, 0.0, 0.0, 0.0, 0.9, 0.5, 0.0, 0.0, 0.0, 0.0},
         {5, 337.5f, "ss", 0, 15, 0, 77, 1, 1, 0}},
        {"k 6",
         {0.8, 0.0, 0.4, 0.4, 0.0, 0.0, 0.0, 0.9, 0.5, 0.0, 0.0, 0.0, 0.0},
         {5, 0, "ss", 0, 15, 0, 77, 1, 1, 0}},
        {"k 7",
         {0.9, 0.1, 0.4, 0.4, 0.0, 0.0, 0.0, 0.9, 0.5, 0.0, 0.0, 0.0, 0.0},
         {5, 22.5f, "ss", 0, 15, 0, 77, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        Fractions f{c.fractions};
        record::RoundRecord r;
        clubhouse::RollRandomConditions(r, f.Source());
        EXPECT_EQ(f.taken, c.fractions.size()) << c.name;
        ExpectConditions(r, c.want, c.name);
    }
}

}  // namespace
