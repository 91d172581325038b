#pragma once
// The stand-in play engine's golf: a small seeded simulation that plays one hole for every
// player and fills the round tables the clubhouse reads back.
#include <cstdint>

#include "shared/round_record.h"

namespace engine {

// A small generator of uniform fractions, seeded once per run; its state is all it keeps.
struct Random {
    uint32_t state = 1;
    double Next();    // [0, 1)
    double Normal();  // mean 0, deviation 1
};
Random SeedRandom(uint32_t seed);

// What the engine knows of one hole, from its layout file (ld...dat) or from the card.
struct HoleLayout {
    int par = 4;
    int yards = 400;
    int fairwayWidth = 30;  // yards
    int bunkers = 2;
    int water = 0;  // 1: water comes into play
    int trees = 1;  // 0 open to 5 tight
    int greenSize = 30;
    double slope = 1.5;  // green slope, 0.5 flat to 3.5 severe
};

// The card's values for a hole when no layout file could be read.
HoleLayout DefaultLayout(const record::RoundRecord& round, int hole);

// The wind for a hole: its speed (mph) and how much of it blows against the player (-1 to 1).
struct Wind {
    double speed = 0;
    double against = 0;
};
Wind HoleWind(const record::RoundRecord& round, int hole, uint32_t seed);

// What one player did on one hole.
struct HoleResult {
    int strokes = 0;
    int putts = 0;
    int drive = 0;  // yards; 0 when the hole has no measured drive (par 3)
    bool fairwayChance = false, fairwayHit = false;
    bool greenInRegulation = false;
    bool sandChance = false, sandSave = false;
    int penalties = 0;
};

// Plays one hole for one player: strokes around the hole's average, moved by the player's
// strengths and weaknesses, removed clubs, wind, temperature, precipitation and ground.
HoleResult PlayPlayerHole(const record::RoundRecord& round, int player, int hole,
                          const HoleLayout& layout, const Wind& wind, Random& random);

// Records a player's hole in the round tables: HoleScore, TotalScore, RunningToPar and the
// RoundStats cells.
void RecordHole(record::RoundRecord& round, int player, int hole, const HoleResult& result);

// Plays hole StartHole for every player, records it and moves StartHole on (19 after the
// last hole). False when the round has no hole left.
bool PlayNextHole(record::RoundRecord& round, const HoleLayout& layout, Random& random,
                  uint32_t windSeed);

// True when every hole of the round has been played.
bool RoundComplete(const record::RoundRecord& round);

}  // namespace engine
