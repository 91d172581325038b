#include "clubhouse/setup/page_rules.h"

#include <algorithm>
#include <cmath>

#include "clubhouse/setup/page_frame.h"
#include "shared/record/reader.h"
#include "shared/record/rounding.h"

namespace clubhouse::pages {

std::optional<double> TypedNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double value = 0;
    if (record::ParseNumber(text, value) != 0) return std::nullopt;
    return value;
}

int TeePinFromLetter(char typed) {
    if (typed >= '1' && typed <= '5') return typed - '0';
    switch (typed) {
        case 'l':
        case 'L':
            return 6;
        case 'm':
        case 'M':
            return 7;
        case 's':
        case 'S':
            return 8;
        default:
            return 9;
    }
}

int StepTeePin(int choice, int step) {
    const int next = choice + step;
    if (next > 9) return 1;
    if (next < 1) return 9;
    return next;
}

int TeePinColumn(int choice) {
    static constexpr std::array<int, 9> kColumns{9, 11, 13, 15, 17, 20, 25, 30, 36};
    return kColumns.at(static_cast<size_t>(std::clamp(choice, 1, 9) - 1));
}

std::string ConditionsFromLetter(char typed) {
    if (typed == 'p') return "p";
    if (typed == 't') return "t";
    return "r";
}

std::string StepConditions(std::string_view mode, int step) {
    static constexpr std::string_view kRing = "ptr";
    const size_t at = kRing.find(mode.empty() ? 'r' : mode[0]);
    const int i = at == std::string_view::npos ? 2 : static_cast<int>(at);
    return std::string(1, kRing[static_cast<size_t>((i + step + 3) % 3)]);
}

Cell ConditionsBox(std::string_view mode) {
    if (mode == "p") return {19, 17};
    if (mode == "t") return {21, 27};
    return {21, 38};
}

record::Int WindRangeEntry(double typed) {
    if (!(typed > 0)) return 0;
    if (typed > 75) return 75;
    return static_cast<record::Int>(record::RoundHalfEven(typed));
}

void TakeWindMin(record::RoundRecord& r, double typed) { r.WindMin = WindRangeEntry(typed); }

void TakeWindMax(record::RoundRecord& r, double typed) {
    r.WindMax = std::max(WindRangeEntry(typed), r.WindMin);
}

void TakeWindInitial(record::RoundRecord& r, double typed) {
    double value = 0;
    if (typed > 0) {
        value = typed;
        if (value > r.WindMax) value = r.WindMax;
        if (value < r.WindMin) value = r.WindMin;
    }
    if (r.WindMin > value) value = r.WindMin;
    if (r.WindMax < value) value = r.WindMax;
    r.WindInitial = static_cast<record::Real>(value);
}

void MinimumCheck(record::RoundRecord& r) {
    if (r.WindMax < r.WindMin) r.WindMin = r.WindMax;
    if (r.WindInitial < r.WindMin) r.WindInitial = r.WindMin;
}

void MaximumCheck(record::RoundRecord& r) {
    if (r.WindMax < r.WindMin) r.WindMax = r.WindMin;
    if (r.WindInitial > r.WindMax) r.WindInitial = r.WindMax;
}

void InitialCheck(record::RoundRecord& r) {
    if (r.WindMax < r.WindMin) r.WindMin = r.WindMax;
    if (r.WindInitial < r.WindMin) r.WindInitial = r.WindMin;
    if (r.WindInitial > r.WindMax) r.WindInitial = r.WindMax;
}

char VolatilityFromLetter(char typed) { return typed == 's' || typed == 'm' ? typed : 'w'; }

char ShownVolatility(std::string_view volatility, int position) {
    const size_t at = static_cast<size_t>(position);
    return at < volatility.size() ? VolatilityFromLetter(volatility[at]) : 'w';
}

char StepVolatility(char letter, int step) {
    static constexpr std::string_view kRing = "smw";
    const int i = static_cast<int>(kRing.find(VolatilityFromLetter(letter)));
    return kRing[static_cast<size_t>((i + step + 3) % 3)];
}

int VolatilityColumn(char letter) {
    if (letter == 's') return 19;
    if (letter == 'm') return 27;
    return 35;
}

int VolatilityColour(char letter) {
    if (letter == 's') return kWhite;
    if (letter == 'm') return kYellow;
    return kLightRed;
}

int CompassIndex(double direction) {
    const double index = record::RoundHalfEven(direction / 22.5);
    if (!(index >= -1 && index <= 15)) return kPrevailing;
    return static_cast<int>(index);
}

double CompassValue(int index) {
    if (index == kRandomWind) return -22.5;
    return index * 22.5;
}

double StepCompass(double direction, int step) {
    const double next = CompassValue(CompassIndex(direction)) + 22.5 * step;
    if (next > 360) return -22.5;
    if (next < -22.5) return 360;
    return next;
}

double CompassFromLetter(char typed) {
    switch (typed) {
        case 'n':
        case 'N':
            return 0;
        case 'e':
        case 'E':
            return 90;
        case 's':
        case 'S':
            return 180;
        case 'w':
        case 'W':
            return 270;
        case 'r':
        case 'R':
            return -22.5;
        default:
            return 360;
    }
}

Cell CompassMark(int index) {
    static constexpr std::array<int, 8> kColumns{3, 7, 12, 17, 22, 26, 31, 36};
    if (index == kPrevailing) return {16, 19};
    if (index == kRandomWind) return {16, 35};
    return {index < 8 ? 18 : 21, kColumns.at(static_cast<size_t>(index % 8))};
}

double TemperatureEntry(double typed) {
    if (!(typed > 0)) return 0;
    return std::min(typed, 110.0);
}

double LevelFromPercent(double p) {
    if (!(p > 0)) return 0;
    if (p <= 40) return p / 20;
    if (p <= 70) return (p - 40) / 15 + 2;
    if (p <= 90) return (p - 70) / 10 + 4;
    if (p <= 100) return (p - 90) / 0.3 + 6;
    return 40;
}

double ShownPercent(double level) {
    double percent = 0;
    if (level == 0) {
        percent = 0;
    } else if (level <= 2) {
        percent = 20 * level;  // negative levels too
    } else if (level <= 4) {
        percent = (level - 2) * 15 + 40;
    } else if (level <= 6) {
        percent = (level - 4) * 10 + 70;
    } else {
        percent = (level - 6) * 0.3 + 90;
    }
    // The level is a single-precision real: judge the half at its seven digits, so that 50 %
    // stored as 2.6666667 shows 50 again and 2.5 shows 48.
    return record::RoundHalfEven(record::RoundHalfAway(percent, 4));
}

int ShownSky(double sky) {
    if (sky == 1 || sky == 2 || sky == 3) return static_cast<int>(sky);
    return 4;
}

int SkyFromLetter(char typed) {
    switch (typed) {
        case 's':
        case 'S':
            return 1;
        case 'c':
        case 'C':
            return 3;
        case 'p':
        case 'P':
        case 'r':
        case 'R':
            return 4;
        default:
            return 2;
    }
}

int StepSky(double sky, int step) {
    const int next = ShownSky(sky) + step;
    if (next > 4) return 1;
    if (next < 1) return 4;
    return next;
}

int SkyColumn(int shown) {
    static constexpr std::array<int, 4> kColumns{7, 15, 25, 33};
    return kColumns.at(static_cast<size_t>(std::clamp(shown, 1, 4) - 1));
}

int SkyColour(int shown, bool snow) {
    switch (shown) {
        case 1:
            return kYellow;
        case 2:
            return kWhite;
        case 3:
            return kGrey;
        default:
            return snow ? kWhite : kLightCyan;
    }
}

int ShownGround(double ground) {
    if (ground == 1 || ground == 2 || ground == 3 || ground == 4) return static_cast<int>(ground);
    return 5;
}

std::optional<int> GroundFromLetter(char typed) {
    switch (typed) {
        case 'W':
            return 1;
        case 'w':
            return 2;
        case 'n':
        case 'N':
            return 3;
        case 'd':
            return 4;
        case 'D':
            return 5;
        default:
            return std::nullopt;
    }
}

int StepGround(double ground, int step) {
    const int next = ShownGround(ground) + step;
    if (next > 5) return 1;
    if (next < 1) return 5;
    return next;
}

int GroundColumn(int shown) {
    static constexpr std::array<int, 5> kColumns{7, 14, 21, 27, 35};
    return kColumns.at(static_cast<size_t>(std::clamp(shown, 1, 5) - 1));
}

int GroundColour(int shown) {
    static constexpr std::array<int, 5> kColours{kLightRed, kYellow, kGreen, kYellow, kLightRed};
    return kColours.at(static_cast<size_t>(std::clamp(shown, 1, 5) - 1));
}

namespace {

int AsClub(int slot) { return slot == 21 ? 18 : slot; }

}  // namespace

bool SoundBag(const std::array<int, 4>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        const int club = AsClub(slots[i]);
        if (club < 1 || club > 18) return false;
        for (size_t j = 0; j < i; ++j) {
            if (AsClub(slots[j]) == club) return false;
        }
    }
    return true;
}

std::array<int, 4> OpeningBag(const std::array<int, 4>& stored) {
    return SoundBag(stored) ? stored : kDefaultBag;
}

Toggle ToggleClub(Bag& bag, int club) {
    if (bag.count == 0) {
        bag.slots = {club, 0, 0, 0};
        bag.count = 1;
        return Toggle::Marked;
    }
    for (int i = 0; i < bag.count; ++i) {
        if (AsClub(bag.slots[static_cast<size_t>(i)]) != club) continue;
        const size_t last = static_cast<size_t>(bag.count - 1);
        bag.slots[static_cast<size_t>(i)] = bag.slots[last];
        bag.slots[last] = 0;
        --bag.count;
        return Toggle::Unmarked;
    }
    if (bag.count < 4) {
        bag.slots[static_cast<size_t>(bag.count)] = club;
        ++bag.count;
        return Toggle::Marked;
    }
    return Toggle::Refused;
}

std::optional<std::array<int, 4>> SavedBag(const Bag& bag) {
    if (bag.count != 4) return std::nullopt;
    std::array<int, 4> slots = bag.slots;
    for (int& slot : slots) {
        if (slot == 18) slot = 21;
    }
    return slots;
}

int ClubRow(int club) { return AsClub(club) + 5; }

RowKind KindOfRow(int index) {
    if (index < 8) return RowKind::Shot;
    if (index < 11) return RowKind::Style;
    return RowKind::Hand;
}

int ScreenRowOf(int index) {
    if (index < 8) return 8 + index;
    if (index < 11) return 18 + (index - 8);
    return 23;
}

int SettingOf(int index) {
    if (index < 8) return index + 1;
    static constexpr std::array<int, 3> kStyleSettings{10, 12, 11};
    return kStyleSettings.at(static_cast<size_t>(std::clamp(index - 8, 0, 2)));
}

int StepCharacteristic(int value, int step) {
    if (step > 0) return value >= 3 || value < 1 ? 1 : value + 1;
    return value <= 1 || value > 3 ? 3 : value - 1;
}

std::optional<int> LetterForRow(RowKind kind, char typed) {
    const char c = static_cast<char>(typed >= 'A' && typed <= 'Z' ? typed - 'A' + 'a' : typed);
    switch (kind) {
        case RowKind::Shot:
            if (c == 's') return 1;
            if (c == 'w') return 3;
            if (c == 'n' || c == 'a' || c == 'x') return 2;
            return std::nullopt;
        case RowKind::Style:
            if (c == 'x') return 2;
            return std::nullopt;
        case RowKind::Hand:
            if (c == 'l') return -1;
            if (c == 'r') return 1;
            return std::nullopt;
    }
    return std::nullopt;
}

void DefaultCharacteristics(record::RoundRecord& r, int player) {
    if (r.Characteristics(player, 1) != 0) return;
    for (int k = 1; k <= 12; ++k) r.Characteristics(player, k) = 2;
    r.Handedness(player) = 1;
}

}  // namespace clubhouse::pages
