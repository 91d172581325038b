#include "tools/hmgpic/builtin_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/hmgpic/palettes.h"

namespace hmgpic {
namespace {

using platform::Screen;

struct Point {
    double x, y;
};

void Span(Screen& s, int x1, int x2, int y, int colour) {
    if (x2 < x1) std::swap(x1, x2);
    s.Line(x1, y, x2, y, colour);
}

// Even-odd scanline fill of a polygon, its outline included.
void FillPolygon(Screen& s, const std::vector<Point>& points, int colour) {
    double top = 1e9, bottom = -1e9;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    for (int y = static_cast<int>(std::ceil(top)); y <= static_cast<int>(bottom); ++y) {
        std::vector<double> xs;
        double cy = y + 0.5;
        for (size_t i = 0; i < points.size(); ++i) {
            Point a = points[i], b = points[(i + 1) % points.size()];
            if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
                xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            Span(s, static_cast<int>(std::lround(xs[i])), static_cast<int>(std::lround(xs[i + 1])),
                 y, colour);
        }
    }
    for (size_t i = 0; i < points.size(); ++i) {
        Point a = points[i], b = points[(i + 1) % points.size()];
        s.Line(a.x, a.y, b.x, b.y, colour);
    }
}

void FillEllipse(Screen& s, double cx, double cy, double rx, double ry, int colour) {
    for (int dy = static_cast<int>(-ry); dy <= static_cast<int>(ry); ++dy) {
        double t = 1.0 - (dy * dy) / (ry * ry);
        if (t < 0) continue;
        double dx = rx * std::sqrt(t);
        Span(s, static_cast<int>(std::lround(cx - dx)), static_cast<int>(std::lround(cx + dx)),
             static_cast<int>(std::lround(cy + dy)), colour);
    }
}

// A checkerboard of two colours: the 16-colour screen's way of showing a colour between two.
void Dither(Screen& s, int x1, int y1, int x2, int y2, int a, int b) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) s.PSet(x, y, ((x + y) & 1) ? b : a);
    }
}

// Sparse dots of one colour over what is there (every fourth pixel of a diagonal pattern).
void Speckle(Screen& s, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1 + ((y * 2) & 3); x <= x2; x += 4) s.PSet(x, y, colour);
    }
}

// Text in the mode's 8 x 14 font at any pixel position and scale; only the glyph's own
// pixels are drawn, so the text lies over whatever is beneath it.
void Lettering(Screen& s, int x, int y, std::string_view text, int colour, int scale = 1) {
    const int w = 8, h = s.cellHeight();
    platform::SavedArea keep = s.Save(0, 0, w - 1, h - 1);
    for (size_t i = 0; i < text.size(); ++i) {
        s.DrawGlyph(1, 1, static_cast<uint8_t>(text[i]), 15, 0);
        std::vector<bool> on(w * h);
        for (int gy = 0; gy < h; ++gy) {
            for (int gx = 0; gx < w; ++gx) on[gy * w + gx] = s.Point(gx, gy) == 15;
        }
        s.Put(0, 0, keep, platform::PutMode::Replace);
        for (int gy = 0; gy < h; ++gy) {
            for (int gx = 0; gx < w; ++gx) {
                if (!on[gy * w + gx]) continue;
                int px = x + static_cast<int>(i) * w * scale + gx * scale, py = y + gy * scale;
                if (scale == 1) {
                    s.PSet(px, py, colour);
                } else {
                    s.FillBox(px, py, px + scale - 1, py + scale - 1, colour);
                }
            }
        }
    }
}

void ShadowedLettering(Screen& s, int x, int y, std::string_view text, int colour, int shadow,
                       int scale = 1, int offset = 1) {
    Lettering(s, x + offset, y + offset, text, shadow, scale);
    Lettering(s, x, y, text, colour, scale);
}

int Centred(int centre, std::string_view text, int scale = 1) {
    return centre - static_cast<int>(text.size()) * 4 * scale;
}

// A tree: trunk and a rounded crown, lit from the upper left.
void Tree(Screen& s, int x, int groundY, int size, int trunk, int crown, int light, int dark) {
    s.FillBox(x - size / 8, groundY - size, x + size / 8, groundY, trunk);
    double r = size * 0.55;
    double cy = groundY - size * 1.15;
    FillEllipse(s, x, cy, r, r * 0.8, crown);
    FillEllipse(s, x + r * 0.45, cy + r * 0.25, r * 0.6, r * 0.5, dark);
    FillEllipse(s, x - r * 0.15, cy - r * 0.1, r * 0.75, r * 0.6, crown);
    Speckle(s, static_cast<int>(x - r * 0.7), static_cast<int>(cy - r * 0.6),
            static_cast<int>(x - r * 0.1), static_cast<int>(cy - r * 0.1), light);
    FillEllipse(s, x - r * 0.35, cy - r * 0.35, r * 0.2, r * 0.15, light);
}

void Cloud(Screen& s, int x, int y, int w, int body, int shade) {
    FillEllipse(s, x, y + 4, w * 0.5, w * 0.12, shade);
    FillEllipse(s, x - w * 0.18, y, w * 0.22, w * 0.13, body);
    FillEllipse(s, x + w * 0.12, y - 3, w * 0.26, w * 0.16, body);
    FillEllipse(s, x + w * 0.32, y + 2, w * 0.16, w * 0.1, body);
    FillEllipse(s, x, y + 3, w * 0.46, w * 0.08, body);
}

void Flag(Screen& s, int x, int groundY, int pole, int cloth, int hole) {
    FillEllipse(s, x, groundY, 4, 1.5, hole);
    s.Line(x, groundY, x, groundY - 42, pole);
    FillPolygon(s,
                {{x + 1.0, groundY - 42.0}, {x + 22.0, groundY - 36.0}, {x + 1.0, groundY - 30.0}},
                cloth);
}

// Wavy ridge line from x 0 to 639 filled down to the bottom y.
void Ridge(Screen& s, double base, double a1, double f1, double a2, double f2, int bottom,
           int colour) {
    std::vector<Point> pts;
    for (int x = 0; x <= 640; x += 8) {
        pts.push_back(
            {static_cast<double>(x), base + a1 * std::sin(x * f1) + a2 * std::sin(x * f2 + 1.3)});
    }
    pts.push_back({640, static_cast<double>(bottom)});
    pts.push_back({0, static_cast<double>(bottom)});
    FillPolygon(s, pts, colour);
}

// Signpost colours (attributes of NormalPalette).
enum Normal {
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kCyan = 3,
    kRed = 4,
    kMaroon = 5,
    kBrown = 6,
    kGrey = 7,
    kDarkGrey = 8,
    kTeal = 9,
    kDarkGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kOlive = 13,
    kYellow = 14,
    kWhite = 15
};

void Parkland(Screen& s) {
    // Sky, lighter towards the horizon.
    s.FillBox(0, 0, 639, 70, kCyan);
    Dither(s, 0, 71, 639, 100, kCyan, kLightCyan);
    s.FillBox(0, 101, 639, 175, kLightCyan);
    // Distant hills and the tree line.
    Ridge(s, 160, 9, 0.011, 5, 0.031, 220, kTeal);
    Ridge(s, 178, 6, 0.017, 4, 0.043, 230, kDarkGreen);
    for (int x = 8; x < 640; x += 23) {
        int r = 9 + (x * 7) % 6;
        FillEllipse(s, x, 180 - (x * 13) % 7, r, r * 0.8, kDarkGreen);
    }
    // Fairway with mowing stripes, rough along the edges.
    s.FillBox(0, 192, 639, 349, kDarkGreen);
    FillPolygon(s, {{150, 192}, {520, 192}, {639, 260}, {639, 349}, {0, 349}, {0, 250}}, kGreen);
    for (int band = 0; band < 6; ++band) {
        int y1 = 200 + band * 26, y2 = y1 + 10;
        for (int y = y1; y <= std::min(y2, 349); ++y) {
            for (int x = (y & 1); x < 640; x += 2) {
                if (s.Point(x, y) == kGreen) s.PSet(x, y, kDarkGreen);
            }
        }
    }
}

void Signpost(Screen& s) {
    Parkland(s);
    Cloud(s, 95, 48, 150, kWhite, kGrey);
    Cloud(s, 560, 38, 130, kWhite, kGrey);
    Cloud(s, 600, 118, 70, kWhite, kGrey);
    Cloud(s, 40, 128, 60, kWhite, kGrey);

    // The clubhouse far off on the left, under the trees.
    s.FillBox(30, 160, 150, 196, kWhite);
    FillPolygon(s, {{22, 162}, {90, 138}, {158, 162}}, kRed);
    s.Line(22, 162, 158, 162, kMaroon);
    for (int x = 40; x < 145; x += 18) s.FillBox(x, 170, x + 8, 180, kBlue);
    s.FillBox(84, 182, 96, 196, kBrown);
    Tree(s, 180, 196, 30, kBrown, kDarkGreen, kGreen, kTeal);
    Tree(s, 14, 200, 26, kBrown, kDarkGreen, kGreen, kTeal);

    // A lake to the right, with its shore and ripples.
    FillEllipse(s, 545, 228, 120, 22, kGreen);
    FillEllipse(s, 548, 228, 112, 18, kBlue);
    for (int i = 0; i < 9; ++i) {
        int x = 470 + (i * 37) % 150, y = 218 + (i * 11) % 20;
        s.Line(x, y, x + 14, y, kCyan);
    }
    Tree(s, 612, 236, 44, kBrown, kDarkGreen, kGreen, kTeal);

    // The green on the left with its flag, a bunker beside it.
    FillEllipse(s, 120, 262, 92, 22, kDarkGreen);
    FillEllipse(s, 120, 262, 86, 19, kGreen);
    Flag(s, 128, 260, kWhite, kLightRed, kBlack);
    FillEllipse(s, 58, 294, 42, 10, kOlive);
    FillEllipse(s, 58, 293, 39, 8, kYellow);
    Speckle(s, 24, 289, 92, 298, kWhite);
    FillEllipse(s, 500, 300, 36, 9, kOlive);
    FillEllipse(s, 500, 299, 33, 7, kYellow);

    // The post: a brown pole with a light edge, on a stone footing.
    FillEllipse(s, 313, 337, 44, 8, kDarkGreen);
    s.FillBox(296, 322, 330, 340, kDarkGrey);
    s.Line(296, 322, 330, 322, kGrey);
    s.FillBox(307, 44, 319, 324, kBrown);
    s.Line(307, 44, 307, 324, kYellow);
    s.Line(318, 44, 318, 324, kMaroon);
    s.Line(319, 44, 319, 324, kBlack);
    // Its cap and the clock face where the clock's hands are drawn (x 305-321, y 33-45).
    FillPolygon(s, {{296, 30}, {313, 18}, {330, 30}}, kRed);
    s.Line(296, 30, 330, 30, kMaroon);
    s.FillBox(299, 30, 327, 48, kBrown);
    s.Box(299, 30, 327, 48, kBlack);
    FillEllipse(s, 313, 39, 8, 6, kWhite);
    s.Arc(313, 39, 8, kBlack, 0, 2 * std::numbers::pi, 6.0 / 8.0);
    for (int i = 0; i < 12; ++i) {
        double a = i * std::numbers::pi / 6;
        s.PSet(std::lround(313 + 6.5 * std::cos(a)), std::lround(39 - 4.8 * std::sin(a)),
               i % 3 == 0 ? kBlack : kDarkGrey);
    }
    // The club's name on a plaque between the clock and the first board.
    s.FillBox(269, 104, 357, 126, kDarkGreen);
    s.Box(269, 104, 357, 126, kBlack);
    s.Box(271, 106, 355, 124, kYellow);
    ShadowedLettering(s, Centred(313, "HOLLOWMERE"), 108, "HOLLOWMERE", kYellow, kBlack);

    // The six boards, exactly where the Signpost's highlight outlines fall: odd boards point
    // left (248-376, tip at 240), even boards right (264-392, tip at 408).
    static constexpr std::string_view kLabels[6] = {"Tee Off",   "Course Select", "Score / Stats",
                                                    "Utilities", "Resume",        "Quit"};
    for (int k = 1; k <= 6; ++k) {
        double y1 = 21 * k + 135, y2 = 21 * k + 150, ym = 21 * k + 142;
        bool odd = k % 2 == 1;
        std::vector<Point> board =
            odd ? std::vector<Point>{{248, y1}, {376, y1}, {376, y2}, {248, y2}, {240, ym}}
                : std::vector<Point>{{264, y1}, {392, y1}, {408, ym}, {392, y2}, {264, y2}};
        // A shadow on the pole below the board.
        s.FillBox(307, y2 + 1, 318, y2 + 3, kMaroon);
        FillPolygon(s, board, kBrown);
        int left = odd ? 249 : 265, right = odd ? 375 : 391;
        s.Line(left, y1 + 1, right, y1 + 1, kYellow);
        // Wood grain at the two ends, clear of the lettering.
        for (int g = 0; g < 2; ++g) {
            int gy = static_cast<int>(y1) + 5 + g * 5;
            s.Line(left + 3, gy, left + 12, gy, kMaroon);
            s.Line(right - 12, gy + 1, right - 3, gy + 1, kMaroon);
        }
        for (size_t i = 0; i < board.size(); ++i) {
            Point a = board[i], b = board[(i + 1) % board.size()];
            s.Line(a.x, a.y, b.x, b.y, kBlack);
        }
        std::string_view label = kLabels[k - 1];
        int centre = odd ? 312 : 328;
        int x = Centred(centre, label);
        ShadowedLettering(s, x, static_cast<int>(y1) + 1, label, kWhite, kBlack);
        Lettering(s, x, static_cast<int>(y1) + 1, label.substr(0, 1), kYellow);
    }
}

void CourseListBackdrop(Screen& s) {
    Parkland(s);
    Cloud(s, 70, 40, 120, kWhite, kGrey);
    Cloud(s, 585, 52, 110, kWhite, kGrey);
    Tree(s, 40, 240, 52, kBrown, kDarkGreen, kGreen, kTeal);
    Tree(s, 600, 250, 56, kBrown, kDarkGreen, kGreen, kTeal);
    Tree(s, 110, 205, 30, kBrown, kDarkGreen, kGreen, kTeal);
    Tree(s, 535, 208, 32, kBrown, kDarkGreen, kGreen, kTeal);
    FillEllipse(s, 80, 300, 46, 10, kOlive);
    FillEllipse(s, 80, 299, 43, 8, kYellow);
    Flag(s, 560, 300, kWhite, kLightRed, kBlack);

    // The course board of the starter's hut: a wooden frame round a dark green felt, where
    // the course list is written.
    s.FillBox(172, 26, 468, 318, kBrown);
    s.Box(172, 26, 468, 318, kBlack);
    s.Line(173, 27, 467, 27, kYellow);
    s.Line(173, 27, 173, 317, kYellow);
    s.FillBox(184, 52, 456, 306, kDarkGreen);
    s.Box(183, 51, 457, 307, kBlack);
    s.Line(184, 307, 457, 307, kOlive);
    s.Line(457, 52, 457, 307, kOlive);
    for (int y = 60; y < 300; y += 28) Speckle(s, 186, y, 454, y, kTeal);
    // Its title across the top rail.
    ShadowedLettering(s, Centred(320, "COURSE  SELECTION"), 32, "COURSE  SELECTION", kYellow,
                      kBlack);
    // Pegs at the corners.
    for (Point p : {Point{178, 32}, Point{462, 32}, Point{178, 312}, Point{462, 312}}) {
        FillEllipse(s, p.x, p.y, 3, 2, kGrey);
    }
}

// Title colours (attributes of TitlePalette).
enum Title {
    tBlack = 0,
    tMaroon = 1,
    tDarkGreen = 2,
    tRed = 3,
    tGrey = 4,
    tGreen = 5,
    tTan = 6,
    tBrown = 7,
    tKhaki = 8,
    tSky = 9,
    tYellow = 10,
    tPale = 11,
    tBrightRed = 12,
    tOlive = 13,
    tOrange = 14,
    tWhite = 15
};

void TitlePage(Screen& s) {
    // A sunset sky in bands, each edge softened by a dither.
    struct Band {
        int y1, y2, a, b;
    };
    static constexpr Band kSky[] = {{0, 70, tSky, tSky},          {71, 96, tSky, tPale},
                                    {97, 124, tPale, tPale},      {125, 146, tPale, tYellow},
                                    {147, 166, tYellow, tYellow}, {167, 182, tYellow, tOrange},
                                    {183, 196, tOrange, tOrange}, {197, 214, tOrange, tTan}};
    for (const Band& b : kSky) Dither(s, 0, b.y1, 639, b.y2, b.a, b.b);
    // The setting sun behind the hills.
    FillEllipse(s, 440, 206, 46, 40, tYellow);
    FillEllipse(s, 440, 206, 36, 31, tPale);
    // Far hills, then the near ridge.
    Ridge(s, 196, 10, 0.009, 5, 0.027, 240, tOlive);
    Ridge(s, 214, 7, 0.013, 4, 0.037, 250, tDarkGreen);
    // The lake, with the sun's reflection.
    s.FillBox(0, 226, 639, 262, tSky);
    for (int y = 228; y < 262; y += 3) {
        int w = 40 - (y - 228);
        Span(s, 440 - w, 440 + w, y, (y / 3) % 2 ? tPale : tYellow);
        s.Line(40 + (y * 37) % 300, y, 60 + (y * 37) % 300, y, tWhite);
    }
    // The near shore and the fairway, mown in stripes.
    Ridge(s, 262, 4, 0.02, 3, 0.05, 349, tGreen);
    for (int band = 0; band < 4; ++band) {
        int y1 = 272 + band * 20;
        for (int y = y1; y <= y1 + 8; ++y) {
            for (int x = y & 1; x < 640; x += 2) {
                if (s.Point(x, y) == tGreen) s.PSet(x, y, tDarkGreen);
            }
        }
    }
    // The green, flag and bunker in the foreground.
    FillEllipse(s, 180, 300, 110, 22, tDarkGreen);
    FillEllipse(s, 180, 300, 104, 19, tGreen);
    Flag(s, 196, 298, tWhite, tBrightRed, tBlack);
    FillEllipse(s, 330, 322, 52, 11, tBrown);
    FillEllipse(s, 330, 321, 49, 9, tKhaki);
    Speckle(s, 286, 316, 374, 326, tTan);
    // Trees as dark shapes against the evening.
    Tree(s, 560, 262, 56, tMaroon, tDarkGreen, tOlive, tBlack);
    Tree(s, 612, 270, 44, tMaroon, tDarkGreen, tOlive, tBlack);
    Tree(s, 34, 268, 48, tMaroon, tDarkGreen, tOlive, tBlack);

    // The club's name, large, over the sky.
    std::string_view name = "HOLLOWMERE";
    int x = Centred(320, name, 4);
    Lettering(s, x + 4, 34 + 4, name, tMaroon, 4);
    Lettering(s, x - 1, 33, name, tOrange, 4);
    Lettering(s, x, 34, name, tWhite, 4);
    ShadowedLettering(s, Centred(320, "COUNTRY  CLUB", 2), 100, "COUNTRY  CLUB", tMaroon, tPale, 2,
                      2);
    s.Line(150, 136, 490, 136, tMaroon);
}

}  // namespace

bool IsBuiltInPicture(std::string_view name) {
    return std::find(kBuiltInPictures.begin(), kBuiltInPictures.end(), name) !=
           kBuiltInPictures.end();
}

void DrawBuiltInPicture(Screen& screen, std::string_view name) {
    screen.SelectMode(platform::kMode640x350);
    screen.ResetView();
    if (name == "page1") {
        screen.ApplyPalette(ui::TitlePalette());
        TitlePage(screen);
    } else if (name == "nclubs") {
        screen.ApplyPalette(ui::NormalPalette());
        Signpost(screen);
    } else if (name == "nclub1") {
        screen.ApplyPalette(ui::NormalPalette());
        CourseListBackdrop(screen);
    }
    screen.Locate(1, 1);
}

}  // namespace hmgpic
