#pragma once
// The round set-up record: who plays, where, under which conditions, and the round so far.
// Tables are 1-based with fixed sizes, indexed as the game's files index them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace record {

// A 1-based table of N values: t(1) .. t(N).
template <typename T, int N>
struct Table {
    std::array<T, N> v{};
    T& operator()(int i) { return v.at(i - 1); }
    const T& operator()(int i) const { return v.at(i - 1); }
    static constexpr int size() { return N; }
    bool operator==(const Table&) const = default;
};

// A 1-based table of R x C values: t(row, column), e.g. HoleScore(player, hole).
template <typename T, int R, int C>
struct Table2 {
    std::array<T, R * C> v{};
    T& operator()(int r, int c) { return v[Index(r, c)]; }
    const T& operator()(int r, int c) const { return v[Index(r, c)]; }
    static constexpr int rows() { return R; }
    static constexpr int columns() { return C; }
    bool operator==(const Table2&) const = default;

    // Row and column are checked apart: (1, C + 1) must not reach (2, 1).
    static std::size_t Index(int r, int c) {
        if (r < 1 || r > R || c < 1 || c > C) {
            throw std::out_of_range("table position (" + std::to_string(r) + "," +
                                    std::to_string(c) + ") outside (1-" + std::to_string(R) +
                                    ",1-" + std::to_string(C) + ")");
        }
        return static_cast<std::size_t>((r - 1) * C + (c - 1));
    }
};

using Int = int16_t;
using Real = float;
using Text = std::string;

struct RoundRecord {
    // Players and round type.
    Int PlayerCount = 0;
    Int StartHole = 0;
    Table<Text, 4> PlayerName;
    Text RoundType;
    Text RoundNumber;
    Table<Int, 4> PriorScore;

    // Tees, pins and how conditions are chosen.
    Int TeeChoice = 0;
    Int PinChoice = 0;
    Real TeeInUse = 0;
    Text ConditionsMode;

    // Wind.
    Int WindMin = 0;
    Int WindMax = 0;
    Real WindInitial = 0;
    Real WindDirection = 0;
    Text WindVolatility;
    Int WindKind = 0;

    // Weather.
    Real Temperature = 0;
    Real PrecipitationLevel = 0;
    Real SkyCondition = 0;
    Real GroundCondition = 0;

    // Clubs and characteristics.
    Table2<Int, 4, 4> RemovedClubs;
    Table2<Int, 4, 12> Characteristics;
    Table<Int, 4> Handedness;

    // Course.
    Text CourseName;
    Text CourseCardFile;
    Text CourseAverageFile;
    Text CourseTag;
    Table<Int, 20> Par;
    Table<Int, 20> CardHandicap;
    Table<Int, 22> Yardage;
    Table<Int, 18> HoleTableA;
    Table<Int, 18> HoleTableB;
    Table2<Int, 18, 17> YardageTable;
    Real CardRating = 0;
    Table<Real, 20> HoleAverage;
    Table<Real, 20> HoleHandicap;
    Real CourseRating = 0;
    Text PrevailingWindLabel;

    // Clock-speed calibration.
    Real ClockFactor = 0;
    Int BirdChirp = 0;

    // Round progress.
    Table2<Int, 4, 20> HoleScore;
    Table<Int, 4> TotalScore;
    Table2<Int, 4, 20> RunningToPar;
    Table2<Int, 4, 18> RoundStats;
    Table2<Int, 4, 10> RoundTallies;
    Table<Text, 4> FinishMark;
    Table<Real, 4> RunningValue;
    Int PlayersFinished = 0;
    Int HoleFinished = 0;
    Int RoundOver = 0;
    Real SpareCondition = 0;

    // Values kept only by the saved-round file and the score screens.
    Table<Int, 4> PlayerValue;
    Table<Text, 4> PlayerText;
    Table<Text, 4> PlayerNote;
    Table<Text, 2> RoundLabel;
    Table2<Real, 4, 18> HoleReal;
    Int RoundValueA = 0, RoundValueB = 0, RoundValueC = 0, RoundValueD = 0;
    Real RoundValueE = 0;
    Int ScorecardValue = 0;

    // Values of the dispatcher that travel with the record.
    Text ActiveRound;
    Text StepWord;
    Int ClearScreenMode = 0;
    Text InstallDrive;
    Int LockKeysOff = 0;
    Text RoundFileMode;
    Text ScorecardStyle;

    bool operator==(const RoundRecord&) const = default;
};

// The installation settings of drives.drv, kept while a program runs.
struct InstallSettings {
    Text SourceDrive;     // the drive the game was installed from
    Text InstallDrive;    // drive letter of the installation, without colon
    Int LockKeysOff = 0;  // non-zero: the programs may switch Num Lock and Caps Lock off
    Real DefaultClockFactor = 0;
    Int PlainScreens = 0;  // 0 picture screens, -1 plain text screens
    Int SpareSetting = 0;  // the fourth number of line 3, carried along

    bool operator==(const InstallSettings&) const = default;
};

}  // namespace record
