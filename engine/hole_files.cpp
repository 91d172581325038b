#include "engine/hole_files.h"

#include "platform/conditions.h"
#include "shared/layouts/file_io.h"

namespace engine {
namespace {

template <typename V, typename D>
void DescriptionFields(V& v, D& d) {
    v.Int(d.Hole, "Hole");
    v.Int(d.Par, "Par");
    v.Int(d.Length, "Length");
    v.Int(d.FairwayWidth, "FairwayWidth");
    v.Int(d.Bunkers, "Bunkers");
    v.Int(d.Water, "Water");
    v.Int(d.Trees, "Trees");
    v.Int(d.Dogleg, "Dogleg");
    v.Int(d.GreenSize, "GreenSize");
    v.Real(d.GreenSlope, "GreenSlope");
    v.EndLine();
}

template <typename V, typename Z>
void ZoneFields(V& v, Z& z, int i) {
    v.Int(z.Distance, "Distance", i);
    v.Int(z.Width, "Width", i);
    v.Int(z.Dogleg, "Dogleg", i);
    v.EndLine();
}

template <typename V, typename P>
void PinFields(V& v, P& p, int i) {
    v.Int(p.X, "X", i);
    v.Int(p.Y, "Y", i);
    v.Real(p.Slope, "Slope", i);
    v.EndLine();
}

// A count line, then that many entries of one kind.
template <typename Entry, typename Each>
int ParseList(std::string_view contents, std::vector<Entry>& entries, record::ReadReport* report,
              Each each) {
    record::FieldReader in(contents, report);
    record::Int count = 0;
    in.Int(count, "Count");
    if (in.condition() != platform::kOk) return in.condition();
    if (count < 0 || count > kMaxHoleFileEntries) {
        if (report) {
            report->condition = platform::kOverflow;
            report->field = "Count";
        }
        return platform::kOverflow;
    }
    std::vector<Entry> read(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i) each(in, read[static_cast<size_t>(i - 1)], i);
    if (in.condition() == platform::kOk) entries = std::move(read);
    return in.condition();
}

template <typename Entry, typename Each>
std::string FormatList(const std::vector<Entry>& entries, Each each) {
    record::FieldWriter out(16 + entries.size() * 24);
    out.Int(static_cast<record::Int>(entries.size()), "Count");
    out.EndLine();
    int i = 1;
    for (const Entry& e : entries) each(out, e, i++);
    return std::move(out.out);
}

}  // namespace

int ParseHoleDescription(std::string_view contents, HoleDescription& d,
                         record::ReadReport* report) {
    record::FieldReader in(contents, report);
    DescriptionFields(in, d);
    return in.condition();
}

std::string FormatHoleDescription(const HoleDescription& d) {
    record::FieldWriter out(64);
    DescriptionFields(out, d);
    return std::move(out.out);
}

int ReadHoleDescription(const platform::Disk& disk, std::string_view dosPath, HoleDescription& d,
                        record::ReadReport* report) {
    return layouts::ReadWith(disk, dosPath, report, [&](std::string_view c) {
        return ParseHoleDescription(c, d, report);
    });
}

int ParseLandingZones(std::string_view contents, std::vector<LandingZone>& zones,
                      record::ReadReport* report) {
    return ParseList(contents, zones, report,
                     [](record::FieldReader& in, LandingZone& z, int i) { ZoneFields(in, z, i); });
}

std::string FormatLandingZones(const std::vector<LandingZone>& zones) {
    return FormatList(zones, [](record::FieldWriter& out, const LandingZone& z, int i) {
        ZoneFields(out, z, i);
    });
}

int ParsePinPlaces(std::string_view contents, std::vector<PinPlace>& pins,
                   record::ReadReport* report) {
    return ParseList(contents, pins, report,
                     [](record::FieldReader& in, PinPlace& p, int i) { PinFields(in, p, i); });
}

std::string FormatPinPlaces(const std::vector<PinPlace>& pins) {
    return FormatList(
        pins, [](record::FieldWriter& out, const PinPlace& p, int i) { PinFields(out, p, i); });
}

std::string HoleDescriptionName(int number) { return "ld" + std::to_string(number) + ".dat"; }
std::string LandingZonesName(int number) { return "lz" + std::to_string(number) + ".dat"; }
std::string PinPlacesName(int number) { return "h" + std::to_string(number) + "pt.dat"; }

}  // namespace engine
