// The rules of set-up pages 2 to 6, without a screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "clubhouse/setup/page_rules.h"

namespace {

using namespace clubhouse::pages;

TEST(PageRules, TeesAndPins) {
    for (auto [typed, choice] : std::initializer_list<std::pair<char, int>>{{'1', 1},
                                                                            {'5', 5},
                                                                            {'l', 6},
                                                                            {'L', 6},
                                                                            {'m', 7},
                                                                            {'M', 7},
                                                                            {'s', 8},
                                                                            {'S', 8},
                                                                            {'r', 9},
                                                                            {'R', 9},
                                                                            {'x', 9},
                                                                            {' ', 9},
                                                                            {'6', 9},
                                                                            {'0', 9}}) {
        EXPECT_EQ(TeePinFromLetter(typed), choice) << typed;
    }
    EXPECT_EQ(StepTeePin(9, 1), 1);
    EXPECT_EQ(StepTeePin(1, -1), 9);
    EXPECT_EQ(StepTeePin(5, 1), 6);
    EXPECT_EQ(TeePinColumn(1), 9);
    EXPECT_EQ(TeePinColumn(6), 20);
    EXPECT_EQ(TeePinColumn(9), 36);

    // Only lower-case "p" and "t" are recognised.
    for (auto [typed, mode] : std::initializer_list<std::pair<char, const char*>>{
             {'p', "p"}, {'t', "t"}, {'r', "r"}, {'P', "r"}, {'T', "r"}, {'x', "r"}}) {
        EXPECT_EQ(ConditionsFromLetter(typed), mode) << typed;
    }
    EXPECT_EQ(StepConditions("p", 1), "t");
    EXPECT_EQ(StepConditions("t", 1), "r");
    EXPECT_EQ(StepConditions("r", 1), "p");
    EXPECT_EQ(StepConditions("p", -1), "r");
    EXPECT_EQ(StepConditions("r", -1), "t");
    EXPECT_EQ(StepConditions("t", -1), "p");
    EXPECT_EQ(ConditionsBox("t"), (Cell{21, 27}));
}

struct WindCase {
    int min, max;
    double initial;
    char field;  // 'n' minimum, 'x' maximum, 'i' initial
    const char* typed;
    int wantMin, wantMax;
    double wantInitial;
};

TEST(PageRules, WindEntries) {
    const WindCase cases[] = {
        {0, 10, 5, 'n', "99", 75, 10, 5},     {3, 10, 5, 'n', "-5", 0, 10, 5},
        {3, 10, 5, 'n', "ab", 0, 10, 5},      {3, 10, 5, 'n', "0", 0, 10, 5},
        {3, 10, 5, 'n', "", 3, 10, 5},        {3, 10, 5, 'n', ".5", 0, 10, 5},
        {3, 10, 5, 'n', ".6", 1, 10, 5},      {3, 10, 5, 'n', "2.5", 2, 10, 5},
        {3, 10, 5, 'n', "7", 7, 10, 5},       {20, 30, 25, 'x', "10", 20, 20, 25},
        {0, 30, 5, 'x', "99", 0, 75, 5},      {5, 20, 8, 'i', "30", 5, 20, 20},
        {5, 20, 8, 'i', ".5", 5, 20, 5},      {5, 20, 8, 'i', "7.", 5, 20, 7},
        {5, 20, 8, 'i', "12.5", 5, 20, 12.5}, {5, 20, 8, 'i', "0", 5, 20, 5},
        {5, 20, 8, 'i', "-3", 5, 20, 5},      {5, 20, 8, 'i', "ab", 5, 20, 5},
        {5, 20, 8, 'i', "", 5, 20, 8},        {0, 20, 8, 'i', "ab", 0, 20, 0},
    };
    for (const WindCase& c : cases) {
        record::RoundRecord r;
        r.WindMin = static_cast<record::Int>(c.min);
        r.WindMax = static_cast<record::Int>(c.max);
        r.WindInitial = static_cast<record::Real>(c.initial);
        if (const std::optional<double> typed = TypedNumber(c.typed)) {
            if (c.field == 'n') TakeWindMin(r, *typed);
            if (c.field == 'x') TakeWindMax(r, *typed);
            if (c.field == 'i') TakeWindInitial(r, *typed);
        }
        SCOPED_TRACE(std::string(1, c.field) + " \"" + c.typed + "\"");
        EXPECT_EQ(r.WindMin, c.wantMin);
        EXPECT_EQ(r.WindMax, c.wantMax);
        EXPECT_FLOAT_EQ(r.WindInitial, static_cast<float>(c.wantInitial));
    }
}

TEST(PageRules, SectionChecksOrderAReversedRange) {
    struct Case {
        void (*check)(record::RoundRecord&);
        int min, max;
        double initial;
        int wantMin, wantMax;
        double wantInitial;
    };
    const Case cases[] = {
        {MinimumCheck, 7, 3, 5, 3, 3, 5},       {MinimumCheck, 7, 3, 1, 3, 3, 3},
        {MaximumCheck, 40, 10, 5, 40, 40, 5},   {MaximumCheck, 4, 10, 50, 4, 10, 10},
        {InitialCheck, 40, 10, 25, 10, 10, 10}, {InitialCheck, 40, 10, 2, 10, 10, 10},
        {InitialCheck, 2, 10, 25, 2, 10, 10},
    };
    for (const Case& c : cases) {
        record::RoundRecord r;
        r.WindMin = static_cast<record::Int>(c.min);
        r.WindMax = static_cast<record::Int>(c.max);
        r.WindInitial = static_cast<record::Real>(c.initial);
        c.check(r);
        EXPECT_EQ(r.WindMin, c.wantMin);
        EXPECT_EQ(r.WindMax, c.wantMax);
        EXPECT_FLOAT_EQ(r.WindInitial, static_cast<float>(c.wantInitial));
    }
}

TEST(PageRules, CompassRing) {
    // Right from n/nw: Prevailing, Random, n; Left from n: Random, Prevailing, n/nw.
    double d = 337.5;
    for (double want : {360.0, -22.5, 0.0, 22.5}) EXPECT_DOUBLE_EQ(d = StepCompass(d, 1), want);
    d = 0;
    for (double want : {-22.5, 360.0, 337.5}) EXPECT_DOUBLE_EQ(d = StepCompass(d, -1), want);

    for (auto [typed, value] : std::initializer_list<std::pair<char, double>>{{'n', 0},
                                                                              {'E', 90},
                                                                              {'s', 180},
                                                                              {'W', 270},
                                                                              {'r', -22.5},
                                                                              {'R', -22.5},
                                                                              {'q', 360},
                                                                              {'p', 360}}) {
        EXPECT_DOUBLE_EQ(CompassFromLetter(typed), value) << typed;
    }
    for (auto [direction, index] :
         std::initializer_list<std::pair<double, int>>{{0, 0},
                                                       {337.5, 15},
                                                       {360, kPrevailing},
                                                       {-22.5, kRandomWind},
                                                       {100, 4},
                                                       {1000, kPrevailing},
                                                       {-100, kPrevailing}}) {
        EXPECT_EQ(CompassIndex(direction), index) << direction;
    }
    // Steps start from the point shown, so a value off the grid lands on it.
    EXPECT_DOUBLE_EQ(StepCompass(100, 1), 112.5);
    EXPECT_DOUBLE_EQ(StepCompass(100, -1), 67.5);
    EXPECT_DOUBLE_EQ(StepCompass(1000, -1), 337.5);
    EXPECT_DOUBLE_EQ(StepCompass(1000, 1), -22.5);

    EXPECT_EQ(CompassMark(0), (Cell{18, 3}));
    EXPECT_EQ(CompassMark(7), (Cell{18, 36}));
    EXPECT_EQ(CompassMark(13), (Cell{21, 26}));
    EXPECT_EQ(CompassMark(kPrevailing), (Cell{16, 19}));
    EXPECT_EQ(CompassMark(kRandomWind), (Cell{16, 35}));
}

TEST(PageRules, Volatility) {
    EXPECT_EQ(VolatilityFromLetter('s'), 's');
    EXPECT_EQ(VolatilityFromLetter('m'), 'm');
    EXPECT_EQ(VolatilityFromLetter('S'), 'w');
    EXPECT_EQ(VolatilityFromLetter('x'), 'w');
    EXPECT_EQ(StepVolatility('s', 1), 'm');
    EXPECT_EQ(StepVolatility('m', 1), 'w');
    EXPECT_EQ(StepVolatility('w', 1), 's');
    EXPECT_EQ(StepVolatility('s', -1), 'w');
    EXPECT_EQ(StepVolatility('w', -1), 'm');
    EXPECT_EQ(StepVolatility('q', 1), 's');  // shown as "w"
    for (auto [stored, speed, direction] :
         std::initializer_list<std::tuple<const char*, char, char>>{{"", 'w', 'w'},
                                                                    {"s", 's', 'w'},
                                                                    {"sm", 's', 'm'},
                                                                    {"xS", 'w', 'w'},
                                                                    {"msw", 'm', 's'}}) {
        EXPECT_EQ(ShownVolatility(stored, 0), speed) << stored;
        EXPECT_EQ(ShownVolatility(stored, 1), direction) << stored;
    }
}

TEST(PageRules, TemperatureAndPrecipitation) {
    for (auto [typed, want] : std::initializer_list<std::pair<const char*, double>>{{"150", 110},
                                                                                    {"-5", 0},
                                                                                    {"abc", 0},
                                                                                    {"0", 0},
                                                                                    {"7.5", 7.5},
                                                                                    {"1e3", 110},
                                                                                    {"72", 72}}) {
        EXPECT_DOUBLE_EQ(TemperatureEntry(TypedNumber(typed).value()), want) << typed;
    }
    EXPECT_FALSE(TypedNumber("").has_value());

    // Typed per cent: the level stored and the per cent shown again.
    struct Case {
        const char* typed;
        double level;
        double shown;
    };
    for (const Case& c : std::initializer_list<Case>{{"0", 0, 0},
                                                     {"2.5", 0.125, 2},
                                                     {"40", 2, 40},
                                                     {"50", 8.0 / 3, 50},
                                                     {"70", 4, 70},
                                                     {"90", 6, 90},
                                                     {"100", 6 + 10 / 0.3, 100},
                                                     {"101", 40, 100},
                                                     {"999", 40, 100},
                                                     {"-5", 0, 0},
                                                     {"abc", 0, 0}}) {
        const double level = LevelFromPercent(TypedNumber(c.typed).value());
        EXPECT_NEAR(level, c.level, 1e-9) << c.typed;
        EXPECT_EQ(ShownPercent(static_cast<float>(level)), c.shown) << c.typed;
    }
    // Shown from a stored level, halves to the even neighbour.
    for (auto [level, shown] : std::initializer_list<std::pair<float, double>>{
             {2.5f, 48}, {4.25f, 72}, {0.125f, 2}, {40, 100}, {-1, -20}}) {
        EXPECT_EQ(ShownPercent(level), shown) << level;
    }
}

TEST(PageRules, SkyAndGround) {
    for (auto [typed, sky] : std::initializer_list<std::pair<char, int>>{{'s', 1},
                                                                         {'S', 1},
                                                                         {'c', 3},
                                                                         {'C', 3},
                                                                         {'p', 4},
                                                                         {'P', 4},
                                                                         {'r', 4},
                                                                         {'R', 4},
                                                                         {'x', 2}}) {
        EXPECT_EQ(SkyFromLetter(typed), sky) << typed;
    }
    for (auto [typed, ground] : std::initializer_list<std::pair<char, std::optional<int>>>{
             {'W', 1}, {'w', 2}, {'n', 3}, {'N', 3}, {'d', 4}, {'D', 5}, {'q', std::nullopt}}) {
        EXPECT_EQ(GroundFromLetter(typed), ground) << typed;
    }
    EXPECT_EQ(StepSky(4, 1), 1);
    EXPECT_EQ(StepSky(1, -1), 4);
    EXPECT_EQ(StepSky(2.5, 1), 1);  // shown as 4
    EXPECT_EQ(StepSky(2.5, -1), 3);
    EXPECT_EQ(StepGround(5, 1), 1);
    EXPECT_EQ(StepGround(1, -1), 5);
    EXPECT_EQ(StepGround(0, -1), 4);  // shown as 5
    EXPECT_EQ(ShownSky(2.5), 4);
    EXPECT_EQ(ShownGround(0), 5);
    EXPECT_EQ(SkyColour(4, true), 15);
    EXPECT_EQ(SkyColour(4, false), 11);
}

TEST(PageRules, ClubToggles) {
    struct Case {
        Bag before;
        int club;
        std::array<int, 4> slots;
        int count;
        Toggle result;
    };
    const Case cases[] = {
        {{{0, 0, 0, 0}, 0}, 5, {5, 0, 0, 0}, 1, Toggle::Marked},
        {{{7, 17, 2, 6}, 4}, 17, {7, 6, 2, 0}, 3, Toggle::Unmarked},  // slot 4 moves into slot 2
        {{{7, 17, 2, 6}, 4}, 6, {7, 17, 2, 0}, 3, Toggle::Unmarked},
        {{{7, 6, 2, 0}, 3}, 9, {7, 6, 2, 9}, 4, Toggle::Marked},
        {{{7, 17, 2, 6}, 4}, 9, {7, 17, 2, 6}, 4, Toggle::Refused},
        {{{7, 17, 2, 21}, 4}, 18, {7, 17, 2, 0}, 3, Toggle::Unmarked},  // 21 is the putter
        {{{5, 0, 0, 0}, 1}, 5, {0, 0, 0, 0}, 0, Toggle::Unmarked},
    };
    for (const Case& c : cases) {
        Bag bag = c.before;
        EXPECT_EQ(ToggleClub(bag, c.club), c.result) << c.club;
        EXPECT_EQ(bag.slots, c.slots) << c.club;
        EXPECT_EQ(bag.count, c.count) << c.club;
    }

    EXPECT_EQ(SavedBag({{6, 17, 2, 18}, 4}), (std::array<int, 4>{6, 17, 2, 21}));
    EXPECT_FALSE(SavedBag({{6, 17, 2, 0}, 3}).has_value());
    EXPECT_EQ(ClubRow(21), 23);
    EXPECT_EQ(ClubRow(18), 23);
    EXPECT_EQ(ClubRow(1), 6);

    // The bag a screen opens with.
    using Slots = std::array<int, 4>;
    for (auto [stored, opened] :
         std::initializer_list<std::pair<Slots, Slots>>{{{7, 17, 2, 6}, {7, 17, 2, 6}},
                                                        {{0, 17, 2, 6}, kDefaultBag},
                                                        {{7, 7, 25, 0}, kDefaultBag},
                                                        {{7, 17, 2, 0}, kDefaultBag},
                                                        {{18, 21, 2, 6}, kDefaultBag},
                                                        {{1, 2, 3, 18}, {1, 2, 3, 18}},
                                                        {{1, 2, 3, 19}, kDefaultBag},
                                                        {{-1, 2, 3, 4}, kDefaultBag}}) {
        EXPECT_EQ(OpeningBag(stored), opened);
    }
}

TEST(PageRules, Characteristics) {
    // Right from 3 or an out-of-code value gives 1; Left from 1 or an out-of-code value gives 3.
    for (auto [value, right, left] : std::initializer_list<std::tuple<int, int, int>>{
             {1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {5, 1, 3}, {0, 1, 3}, {-5, 1, 3}, {4, 1, 3}}) {
        EXPECT_EQ(StepCharacteristic(value, 1), right) << value;
        EXPECT_EQ(StepCharacteristic(value, -1), left) << value;
    }
    struct Case {
        RowKind kind;
        char typed;
        std::optional<int> value;
    };
    for (const Case& c : std::initializer_list<Case>{{RowKind::Shot, 's', 1},
                                                     {RowKind::Shot, 'S', 1},
                                                     {RowKind::Shot, 'w', 3},
                                                     {RowKind::Shot, 'W', 3},
                                                     {RowKind::Shot, 'n', 2},
                                                     {RowKind::Shot, 'A', 2},
                                                     {RowKind::Shot, 'x', 2},
                                                     {RowKind::Shot, 'q', std::nullopt},
                                                     {RowKind::Style, 'x', 2},
                                                     {RowKind::Style, 'X', 2},
                                                     {RowKind::Style, 'n', std::nullopt},
                                                     {RowKind::Style, 's', std::nullopt},
                                                     {RowKind::Hand, 'l', -1},
                                                     {RowKind::Hand, 'L', -1},
                                                     {RowKind::Hand, 'r', 1},
                                                     {RowKind::Hand, 'R', 1},
                                                     {RowKind::Hand, 'x', std::nullopt}}) {
        EXPECT_EQ(LetterForRow(c.kind, c.typed), c.value) << c.typed;
    }
    // Cursor order: eight shot rows, the style rows 18, 19, 20 (settings 10, 12, 11), the hand.
    const int rows[] = {8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 23};
    const int settings[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 11};
    for (int i = 0; i < kCharacteristicRows; ++i) EXPECT_EQ(ScreenRowOf(i), rows[i]);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(SettingOf(i), settings[i]);
    EXPECT_EQ(KindOfRow(7), RowKind::Shot);
    EXPECT_EQ(KindOfRow(8), RowKind::Style);
    EXPECT_EQ(KindOfRow(11), RowKind::Hand);

    record::RoundRecord r;
    r.Characteristics(2, 9) = 0;
    r.Handedness(2) = -1;
    DefaultCharacteristics(r, 2);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(r.Characteristics(2, k), 2);
    EXPECT_EQ(r.Handedness(2), 1);
    r.Characteristics(3, 1) = 1;
    r.Characteristics(3, 2) = 3;
    r.Handedness(3) = -1;
    DefaultCharacteristics(r, 3);  // a player with settings keeps them
    EXPECT_EQ(r.Characteristics(3, 2), 3);
    EXPECT_EQ(r.Handedness(3), -1);
}

}  // namespace
