#include "engine/simulation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Club numbers of the bag, as the characteristics file codes them.
constexpr int kDriver = 1;
constexpr int kThreeWood = 3;
constexpr int kPitchingWedge = 15;
constexpr int kSandWedge = 16;
constexpr int kPutter = 21;

// The player's setting k as a skill: +1 strength, 0 average, -1 weakness.
double Skill(const record::RoundRecord& round, int player, int setting) {
    switch (round.Characteristics(player, setting)) {
        case 1:
            return 1;
        case 3:
            return -1;
        default:
            return 0;
    }
}

bool Removed(const record::RoundRecord& round, int player, int club) {
    for (int k = 1; k <= 4; ++k) {
        if (round.RemovedClubs(player, k) == club) return true;
    }
    return false;
}

double Clamp(double value, double low, double high) { return std::clamp(value, low, high); }

bool Chance(Random& random, double probability) { return random.Next() < probability; }

uint32_t Mix(uint32_t a, uint32_t b) {
    uint32_t x = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    return x ? x : 1;
}

}  // namespace

double Random::Next() {
    // xorshift32: small, fast, and the same on every machine.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (state >> 8) / 16777216.0;
}

double Random::Normal() {
    // Sum of four uniforms: close enough to a bell for golf shots, and bounded.
    double sum = Next() + Next() + Next() + Next();
    return (sum - 2.0) * std::sqrt(3.0);
}

Random SeedRandom(uint32_t seed) { return Random{Mix(seed, 0x2545F491u)}; }

HoleLayout DefaultLayout(const record::RoundRecord& round, int hole) {
    HoleLayout layout;
    layout.par = round.Par(hole) > 0 ? round.Par(hole) : 4;
    int yards = round.Yardage(hole <= 9 ? hole : hole + 1);
    layout.yards = yards > 0 ? yards : 130 + 90 * layout.par;
    return layout;
}

Wind HoleWind(const record::RoundRecord& round, int hole, uint32_t seed) {
    Random random = SeedRandom(Mix(seed, static_cast<uint32_t>(hole)));
    // Speed volatility: first letter of WindVolatility, "s" steady, "m" moderate, "w" wild.
    char letter = round.WindVolatility.empty() ? 's' : round.WindVolatility[0];
    double swing = letter == 'w' ? 10 : letter == 'm' ? 5 : 2;
    double low = std::min(round.WindMin, round.WindMax);
    double high = std::max(round.WindMin, round.WindMax);
    Wind wind;
    wind.speed = std::round(Clamp(round.WindInitial + swing * (2 * random.Next() - 1), low, high));
    wind.against = 2 * random.Next() - 1;
    return wind;
}

HoleResult PlayPlayerHole(const record::RoundRecord& round, int player, int hole,
                          const HoleLayout& layout, const Wind& wind, Random& random) {
    HoleResult result;
    const int par = layout.par;
    const double driver = Skill(round, player, 1);
    const double woods = Skill(round, player, 2);
    const double longIrons = Skill(round, player, 3);
    const double midIrons = Skill(round, player, 4);
    const double shortIrons = Skill(round, player, 5);
    const double shortGame = Skill(round, player, 6);
    const double sand = Skill(round, player, 7);
    const double putting = Skill(round, player, 8);
    // Setting 10: 1 distance, 3 accuracy.
    const int style = round.Characteristics(player, 10);
    const double headwind = wind.speed * wind.against;
    const double ground = round.GroundCondition > 0 ? round.GroundCondition : 3;
    const double temperature = round.Temperature > 0 ? round.Temperature : 70;
    const double wet =
        Clamp(round.PrecipitationLevel / 40.0, 0, 1) + (round.SkyCondition >= 4 ? 0.3 : 0);
    // How much harder than par the hole plays for the field, from its average.
    const double average = round.HoleAverage(hole) > 0 ? round.HoleAverage(hole) : par + 0.3;
    const double difficulty = Clamp(average - par, -0.3, 1.2);

    // Tee shot.
    double reach = 0;
    if (par >= 4) {
        bool noDriver = Removed(round, player, kDriver);
        double drive = 248 + 12 * driver +
                       (style == 1   ? 8
                        : style == 3 ? -8
                                     : 0) +
                       (ground - 3) * 7 + (temperature - 70) * 0.25 - headwind * 1.1 - wet * 10 +
                       14 * random.Normal();
        if (noDriver) drive -= Removed(round, player, kThreeWood) ? 40 : 22;
        drive = Clamp(drive, 150, std::max(160, layout.yards - 30));
        result.drive = static_cast<int>(std::lround(drive));
        reach = drive;
        result.fairwayChance = true;
        double fairway = 0.42 + layout.fairwayWidth / 100.0 + 0.07 * driver +
                         (style == 3   ? 0.06
                          : style == 1 ? -0.05
                                       : 0) -
                         std::abs(headwind) * 0.004 - layout.trees * 0.02 - (noDriver ? -0.04 : 0);
        result.fairwayHit = Chance(random, Clamp(fairway, 0.2, 0.92));
        if (!result.fairwayHit && layout.water && Chance(random, 0.12)) result.penalties += 1;
    }

    // Approach: the club left for the green decides which skill counts.
    double remaining = layout.yards - reach;
    if (par == 5) remaining -= 215 + 10 * woods - headwind * 0.8;
    double approachSkill = remaining > 200 ? longIrons : remaining > 140 ? midIrons : shortIrons;
    double green = 0.66 + 0.08 * approachSkill - std::max(0.0, remaining - 150) / 500.0 +
                   (par >= 4 ? (result.fairwayHit ? 0.08 : -0.16) : 0) -
                   std::abs(headwind) * 0.005 - wet * 0.06 - (difficulty - 0.25) * 0.45 +
                   layout.greenSize / 400.0 - (ground >= 5 ? 0.05 : 0);
    if (remaining < 125 && Removed(round, player, kPitchingWedge)) green -= 0.06;
    result.greenInRegulation = Chance(random, Clamp(green, 0.1, 0.9));
    int toGreen = par - 2;
    bool upAndDown = false;
    if (!result.greenInRegulation) {
        toGreen = par - 1;
        if (Chance(random, Clamp(0.1 + difficulty * 0.15 - 0.04 * approachSkill, 0.03, 0.4))) {
            toGreen += 1;  // a poor approach: one more to reach the green
        }
        if (layout.water && Chance(random, 0.05 + 0.03 * layout.water)) result.penalties += 1;
        if (Chance(random, Clamp(0.1 * layout.bunkers, 0, 0.5))) {
            result.sandChance = true;
            double save = 0.42 + 0.12 * sand - (Removed(round, player, kSandWedge) ? 0.22 : 0) -
                          (ground <= 1 ? 0.06 : 0);
            upAndDown = result.sandSave = Chance(random, Clamp(save, 0.05, 0.8));
        } else {
            upAndDown = Chance(random, Clamp(0.48 + 0.1 * shortGame, 0.1, 0.8));
        }
    } else if (par == 5 && reach > 0 && remaining < 0 && Chance(random, 0.35)) {
        toGreen = par - 3;  // on in two: an eagle putt
    }

    // Putting.
    double slope = layout.slope + (ground >= 5 ? 0.5 : 0) - (wet > 0.5 ? 0.3 : 0);
    bool noPutter = Removed(round, player, kPutter);
    int putts = 2;
    if (upAndDown) {
        putts = 1;
    } else {
        double one = 0.13 + 0.05 * putting - 0.02 * slope - (noPutter ? 0.06 : 0);
        double three = 0.05 + 0.025 * slope - 0.03 * putting + (noPutter ? 0.12 : 0);
        double r = random.Next();
        if (r < Clamp(one, 0.02, 0.4)) {
            putts = 1;
        } else if (r > 1 - Clamp(three, 0.01, 0.4)) {
            putts = 3;
        }
    }
    result.putts = putts;
    result.strokes = std::max(1, toGreen + putts + result.penalties);
    return result;
}

void RecordHole(record::RoundRecord& round, int player, int hole, const HoleResult& result) {
    auto& stats = round.RoundStats;
    const int p = player;
    round.HoleScore(p, hole) = static_cast<record::Int>(result.strokes);
    // TotalScore counts every hole recorded, the pars put in before the start hole among them.
    int total = 0, toPar = 0;
    for (int h = 1; h <= 18; ++h) {
        if (round.HoleScore(p, h) <= 0) continue;
        total += round.HoleScore(p, h);
        if (h <= hole) toPar += round.HoleScore(p, h) - round.Par(h);
    }
    round.TotalScore(p) = static_cast<record::Int>(total);
    round.RunningToPar(p, hole) = static_cast<record::Int>(toPar);

    auto add = [&](int cell, int amount) {
        stats(p, cell) = static_cast<record::Int>(stats(p, cell) + amount);
    };
    if (result.drive > 0) {
        stats(p, 1) = static_cast<record::Int>(std::max<int>(stats(p, 1), result.drive));
        stats(p, 2) = static_cast<record::Int>(result.drive);
        add(3, result.drive);
        add(4, 1);
    }
    if (result.fairwayChance) {
        add(6, 1);
        if (result.fairwayHit) add(5, 1);
    }
    add(7, result.penalties);
    add(8, 1);
    if (result.sandChance) {
        add(10, 1);
        if (result.sandSave) add(9, 1);
    }
    if (result.putts == 1) add(11, 1);
    add(12, result.putts);
    if (result.greenInRegulation) {
        add(13, result.putts);
        add(14, 1);
    }
    const int par = round.Par(hole);
    if (result.strokes == par) add(15, 1);
    if (result.strokes == par - 1) add(16, 1);
    if (result.strokes <= par - 2) add(17, 1);
}

bool RoundComplete(const record::RoundRecord& round) {
    return round.StartHole > 18 || (round.StartHole == 18 && round.HoleFinished != 0) ||
           round.RoundOver != 0;
}

bool PlayNextHole(record::RoundRecord& round, const HoleLayout& layout, Random& random,
                  uint32_t windSeed) {
    if (RoundComplete(round) || round.StartHole < 1) return false;
    const int hole = round.StartHole;
    const Wind wind = HoleWind(round, hole, windSeed);
    const int players = std::clamp<int>(round.PlayerCount, 1, 4);
    for (int p = 1; p <= players; ++p) {
        RecordHole(round, p, hole, PlayPlayerHole(round, p, hole, layout, wind, random));
    }
    round.PlayersFinished = 0;
    round.StartHole = static_cast<record::Int>(hole + 1);
    return true;
}

}  // namespace engine
