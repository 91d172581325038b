#pragma once
// The rules of set-up pages 2 to 6 as plain functions: what a typed letter or number, or an
// arrow step, does to a value, and where a value is marked. The pages draw; these decide.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shared/round_record.h"

namespace clubhouse::pages {

struct Cell {
    int row, column;
    bool operator==(const Cell&) const = default;
};

// The value of a typed number: empty text gives none (the field keeps its value), text that is
// not a number 0. A number too large for a real gives none as well.
std::optional<double> TypedNumber(std::string_view text);

// Tees and pins: 1-5, 6 Long, 7 Mid, 8 Short, 9 Random.
int TeePinFromLetter(char typed);
int StepTeePin(int choice, int step);  // step +1 or -1, wrapping 9 <-> 1
int TeePinColumn(int choice);          // box column of a choice 1-9
// Conditions: "p", "t" or "r".
std::string ConditionsFromLetter(char typed);
std::string StepConditions(std::string_view mode, int step);
Cell ConditionsBox(std::string_view mode);

// Wind range and initial speed.
record::Int WindRangeEntry(double typed);  // minimum or maximum, before the maximum's floor
void TakeWindMin(record::RoundRecord& r, double typed);
void TakeWindMax(record::RoundRecord& r, double typed);
void TakeWindInitial(record::RoundRecord& r, double typed);
// The checks of a move from the range fields to the volatility fields.
void MinimumCheck(record::RoundRecord& r);
void MaximumCheck(record::RoundRecord& r);
void InitialCheck(record::RoundRecord& r);

// Volatility letters: "s", "m" or "w".
char VolatilityFromLetter(char typed);
char ShownVolatility(std::string_view volatility, int position);  // position 0 speed, 1 direction
char StepVolatility(char letter, int step);
int VolatilityColumn(char letter);
int VolatilityColour(char letter);

// Compass: index 0-15 the points from n clockwise, 16 Prevailing winds (360), -1 Random.
inline constexpr int kPrevailing = 16;
inline constexpr int kRandomWind = -1;
int CompassIndex(double direction);
double CompassValue(int index);
// A step from the point shown, so every step lands on one of the eighteen values.
double StepCompass(double direction, int step);
double CompassFromLetter(char typed);
Cell CompassMark(int index);

// Weather.
double TemperatureEntry(double typed);
double LevelFromPercent(double percent);
double ShownPercent(double level);  // rounded, halves to the even neighbour
int ShownSky(double sky);           // 1-4; anything else shows as 4
int SkyFromLetter(char typed);
int StepSky(double sky, int step);
int SkyColumn(int shown);
int SkyColour(int shown, bool snow);
int ShownGround(double ground);  // 1-5; anything else shows as 5
std::optional<int> GroundFromLetter(char typed);
int StepGround(double ground, int step);
int GroundColumn(int shown);
int GroundColour(int shown);

// Clubs: four removed club numbers; a removed putter is 21, and 18 counts as the putter.
struct Bag {
    std::array<int, 4> slots{};
    int count = 0;
};
inline constexpr std::array<int, 4> kDefaultBag{2, 6, 7, 17};
// Four different clubs of 1-18 or 21 (18 and 21 the same putter).
bool SoundBag(const std::array<int, 4>& slots);
// The bag a screen opens with: the stored one, or the default for a bag not yet chosen or
// damaged.
std::array<int, 4> OpeningBag(const std::array<int, 4>& stored);
enum class Toggle { Marked, Unmarked, Refused };
Toggle ToggleClub(Bag& bag, int club);
// The slots to store: only with exactly four marks, 18 as 21.
std::optional<std::array<int, 4>> SavedBag(const Bag& bag);
int ClubRow(int club);  // club n on row n + 5; 21 on the putter's row

// Characteristics: the rows of page 6 in cursor order.
enum class RowKind { Shot, Style, Hand };
inline constexpr int kCharacteristicRows = 12;
RowKind KindOfRow(int index);
int ScreenRowOf(int index);  // 8-15, 18-20, 23
int SettingOf(int index);    // the setting of a shot or style row (10, 12, 11 for rows 18-20)
// Right from 3 or any value outside 1-3 gives 1; Left from 1 or outside gives 3.
int StepCharacteristic(int value, int step);
std::optional<int> LetterForRow(RowKind kind, char typed);
void DefaultCharacteristics(record::RoundRecord& r, int player);

}  // namespace clubhouse::pages
