#pragma once
// The hole files of a course, as the play engine reads them (the clubhouse only copies and
// deletes them). For hole file number n, on the drive the course's tag names:
//   "ld" + n + ".dat"  one line: hole, par, length, fairway width, bunkers, water (flag),
//                      trees (0 open to 5 tight), dogleg (-1 left, 0, 1 right), green size,
//                      green slope (real)
//   "lz" + n + ".dat"  the count of landing zones, then a line per zone: distance from the
//                      tee, width, dogleg
//   "h" + n + "pt.dat" the count of pin places, then a line per place: x and y from the green's
//                      centre (yards), the slope at the pin (real)
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk.h"
#include "shared/record/fields.h"

namespace engine {

struct HoleDescription {
    record::Int Hole = 0;
    record::Int Par = 0;
    record::Int Length = 0;
    record::Int FairwayWidth = 0;
    record::Int Bunkers = 0;
    record::Int Water = 0;
    record::Int Trees = 0;
    record::Int Dogleg = 0;
    record::Int GreenSize = 0;
    record::Real GreenSlope = 0;

    bool operator==(const HoleDescription&) const = default;
};

struct LandingZone {
    record::Int Distance = 0;
    record::Int Width = 0;
    record::Int Dogleg = 0;

    bool operator==(const LandingZone&) const = default;
};

struct PinPlace {
    record::Int X = 0;
    record::Int Y = 0;
    record::Real Slope = 0;

    bool operator==(const PinPlace&) const = default;
};

// A count above this is a damaged file, not a list to read.
inline constexpr int kMaxHoleFileEntries = 32;

int ParseHoleDescription(std::string_view contents, HoleDescription& d,
                         record::ReadReport* report = nullptr);
std::string FormatHoleDescription(const HoleDescription& d);
int ReadHoleDescription(const platform::Disk& disk, std::string_view dosPath, HoleDescription& d,
                        record::ReadReport* report = nullptr);

// A count outside 0..kMaxHoleFileEntries answers 6 ("Overflow") and reads no entries.
int ParseLandingZones(std::string_view contents, std::vector<LandingZone>& zones,
                      record::ReadReport* report = nullptr);
std::string FormatLandingZones(const std::vector<LandingZone>& zones);

int ParsePinPlaces(std::string_view contents, std::vector<PinPlace>& pins,
                   record::ReadReport* report = nullptr);
std::string FormatPinPlaces(const std::vector<PinPlace>& pins);

// "ld9.dat", "lz9.dat", "h9pt.dat" for hole file number 9.
std::string HoleDescriptionName(int number);
std::string LandingZonesName(int number);
std::string PinPlacesName(int number);

}  // namespace engine
