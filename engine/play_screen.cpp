#include "engine/play_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shared/ui/toolkit.h"

namespace engine {
namespace {

enum Colour {
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kCyan = 3,
    kRed = 4,
    kGrey = 7,
    kDarkGrey = 8,
    kDarkGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kYellow = 14,
    kWhite = 15
};

std::string Padded(std::string text, size_t width) {
    if (text.size() > width) text.resize(width);
    text.append(width - text.size(), ' ');
    return text;
}

std::string Centre(const std::string& text, size_t width) {
    size_t left = text.size() < width ? (width - text.size()) / 2 : 0;
    return Padded(std::string(left, ' ') + text, width);
}

std::string ToPar(int value) {
    if (value == 0) return "E";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%+d", value);
    return buffer;
}

std::string Number(int value) { return std::to_string(value); }

const char* Compass(double degrees) {
    static constexpr const char* kPoints[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    int index = static_cast<int>(std::lround(std::fmod(degrees + 360.0, 360.0) / 22.5)) % 16;
    return kPoints[index];
}

// The player's score to par over the holes recorded so far.
int ScoreToPar(const record::RoundRecord& round, int player) {
    int total = 0;
    for (int h = 1; h <= 18; ++h) {
        if (round.HoleScore(player, h) > 0) total += round.HoleScore(player, h) - round.Par(h);
    }
    return total;
}

int Sum(const record::RoundRecord& round, int player, int from, int to) {
    int total = 0;
    for (int h = from; h <= to; ++h) total += std::max<int>(0, round.HoleScore(player, h));
    return total;
}

}  // namespace

std::string WindText(const record::RoundRecord& round, const Wind& wind) {
    std::string text = "Wind " + Number(static_cast<int>(wind.speed)) + " mph";
    if (wind.speed <= 0) return "Wind calm";
    if (round.WindDirection < 0) return text + ", shifting";
    if (round.WindDirection >= 360) return text + ", prevailing";
    return text + " from " + Compass(round.WindDirection);
}

std::string WeatherText(const record::RoundRecord& round) {
    static constexpr const char* kSky[] = {"Sun", "Sun and clouds", "Clouds", "Rain"};
    static constexpr const char* kGround[] = {"very wet", "wet", "normal", "dry", "very dry"};
    int sky = std::clamp(static_cast<int>(std::lround(round.SkyCondition)), 1, 4);
    int ground = std::clamp(static_cast<int>(std::lround(round.GroundCondition)), 1, 5);
    std::string skyText = kSky[sky - 1];
    if (sky == 4 && round.Temperature < 33) skyText = "Snow";
    int rain =
        static_cast<int>(std::lround(std::clamp(round.PrecipitationLevel, 0.0f, 40.0f) * 2.5));
    return Number(static_cast<int>(std::lround(round.Temperature))) + " F, " + skyText + ", " +
           Number(rain) + "% rain, ground " + kGround[ground - 1];
}

void DrawPlayScreen(platform::Screen& screen, const record::RoundRecord& round,
                    const PlayView& view) {
    screen.SelectMode(platform::kMode640x350);
    screen.ApplyPalette(ui::NormalPalette());
    screen.FillBox(0, 0, 639, 349, kDarkGreen);

    // Title bar.
    screen.FillBox(0, 0, 639, 27, kBlue);
    ui::DrawCells(screen, 1, 1, Centre("HOLLOWMERE  -  " + round.CourseName, 80), kYellow, kBlue);
    std::string roundName = round.ActiveRound.empty() ? "current" : round.ActiveRound;
    ui::DrawCells(screen, 2, 1, Centre("Round \"" + roundName + "\"", 80), kLightCyan, kBlue);

    // The hole about to be played and its conditions.
    screen.FillBox(8, 36, 631, 91, kBlack);
    screen.Box(6, 34, 633, 93, kYellow);
    if (view.hole > 0) {
        std::string hole = "Hole " + Number(view.hole) + "     Par " + Number(view.layout.par) +
                           "     " + Number(view.layout.yards) + " yards";
        ui::DrawCells(screen, 4, 3, Padded(hole, 76), kWhite, kBlack);
        ui::DrawCells(screen, 5, 3, Padded(WindText(round, view.wind), 76), kLightCyan, kBlack);
    } else {
        ui::DrawCells(screen, 4, 3, Padded("Round complete", 76), kWhite, kBlack);
        ui::DrawCells(screen, 5, 3, Padded("", 76), kLightCyan, kBlack);
    }
    ui::DrawCells(screen, 6, 3, Padded(WeatherText(round), 76), kLightCyan, kBlack);

    // Players: strokes on the last hole, strokes so far, score to par.
    const int players = std::clamp<int>(round.PlayerCount, 1, 4);
    ui::DrawCells(screen, 8, 3,
                  Padded("Player", 22) + Padded("Last hole", 12) + Padded("Strokes", 10) + "To par",
                  kYellow, kDarkGreen);
    for (int p = 1; p <= players; ++p) {
        std::string last = view.lastHole > 0 ? Number(round.HoleScore(p, view.lastHole)) : "-";
        std::string line = Padded(round.PlayerName(p), 22) + Padded(last, 12) +
                           Padded(Number(round.TotalScore(p)), 10) + ToPar(ScoreToPar(round, p));
        ui::DrawCells(screen, 8 + p, 3, Padded(line, 60), kWhite, kDarkGreen);
    }

    // The card: holes across, par and each player's strokes.
    const int top = 14;
    screen.FillBox(8, (top - 1) * 14 - 4, 631, (top + 2 + players) * 14 + 2, kWhite);
    auto row = [&](int r, const std::string& label, auto cell, int fg) {
        ui::DrawCells(screen, r, 2, Padded(label, 8), fg, kWhite);
        for (int h = 1; h <= 18; ++h) {
            int column = 10 + (h - 1) * 3 + (h > 9 ? 4 : 0);
            ui::DrawCells(screen, r, column, cell(h), h == view.hole ? kRed : fg, kWhite);
        }
    };
    auto right = [](const std::string& s) {
        return Padded(std::string(s.size() < 2 ? 2 - s.size() : 0, ' ') + s, 3);
    };
    row(
        top, "Hole", [&](int h) { return right(Number(h)); }, kBlue);
    row(
        top + 1, "Par", [&](int h) { return right(Number(round.Par(h))); }, kBlue);
    int parOut = 0, parIn = 0;
    for (int h = 1; h <= 9; ++h) parOut += round.Par(h);
    for (int h = 10; h <= 18; ++h) parIn += round.Par(h);
    ui::DrawCells(screen, top, 37, "Out", kBlue, kWhite);
    ui::DrawCells(screen, top, 74, "In  Tot", kBlue, kWhite);
    ui::DrawCells(screen, top + 1, 37, right(Number(parOut)), kBlue, kWhite);
    ui::DrawCells(screen, top + 1, 74, right(Number(parIn)) + " " + right(Number(parOut + parIn)),
                  kBlue, kWhite);
    for (int p = 1; p <= players; ++p) {
        int r = top + 1 + p;
        row(
            r, round.PlayerName(p),
            [&](int h) {
                int s = round.HoleScore(p, h);
                return s > 0 ? right(Number(s)) : std::string(" . ");
            },
            kBlack);
        ui::DrawCells(screen, r, 37, right(Number(Sum(round, p, 1, 9))), kBlack, kWhite);
        ui::DrawCells(
            screen, r, 74,
            right(Number(Sum(round, p, 10, 18))) + " " + right(Number(Sum(round, p, 1, 18))),
            kBlack, kWhite);
    }

    if (!view.message.empty())
        ui::DrawCells(screen, 23, 1, Centre(view.message, 80), kYellow, kDarkGreen);
    screen.FillBox(0, 336, 639, 349, kBlue);
    std::string keys =
        view.hole > 0 ? "  Enter=Play next hole     F=Finish the round     Esc=Return to clubhouse"
                      : "  Enter or Esc=Return to clubhouse";
    ui::DrawCells(screen, 25, 1, Padded(keys, 80), kWhite, kBlue);
    screen.Locate(1, 1);
}

void DrawMessageScreen(platform::Screen& screen, const std::vector<std::string>& lines,
                       const std::string& prompt) {
    screen.SelectMode(platform::kMode640x350);
    screen.ApplyPalette(ui::NormalPalette());
    screen.FillBox(0, 0, 639, 349, kBlue);
    int row = 12 - static_cast<int>(lines.size()) / 2;
    for (const std::string& line : lines)
        ui::DrawCells(screen, row++, 1, Centre(line, 80), kWhite, kBlue);
    ui::DrawCells(screen, 20, 1, Centre(prompt, 80), kYellow, kBlue);
    screen.Locate(1, 1);
}

}  // namespace engine
