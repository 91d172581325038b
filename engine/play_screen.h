#pragma once
// The play engine's one screen (640 x 350): the course, the hole to play with its par, length,
// wind and weather, each player's strokes and score to par, and the card so far.
#include <string>
#include <vector>

#include "engine/simulation.h"
#include "platform/screen.h"
#include "shared/round_record.h"

namespace engine {

struct PlayView {
    int hole = 0;       // the hole about to be played; 0 when the round is complete
    HoleLayout layout;  // of that hole
    Wind wind;
    int lastHole = 0;     // the hole just played, 0 before the first
    std::string message;  // a line near the bottom
};

void DrawPlayScreen(platform::Screen& screen, const record::RoundRecord& round,
                    const PlayView& view);

// A message screen: lines in the middle, a prompt at the bottom.
void DrawMessageScreen(platform::Screen& screen, const std::vector<std::string>& lines,
                       const std::string& prompt);

// Texts for the conditions, as the screen shows them.
std::string WindText(const record::RoundRecord& round, const Wind& wind);
std::string WeatherText(const record::RoundRecord& round);

}  // namespace engine
