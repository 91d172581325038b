#include "tests/safety/fuzz_targets.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/conditions.h"
#include "platform/disk.h"
#include "shared/layouts/best_rounds.h"
#include "shared/layouts/course_crs.h"
#include "shared/layouts/course_scr.h"
#include "shared/layouts/cumstats_dat.h"
#include "shared/layouts/drives_drv.h"
#include "shared/layouts/ftable_crx.h"
#include "shared/layouts/handicap_hdc.h"
#include "shared/layouts/hole_average_hav.h"
#include "shared/layouts/hole_stats_avg.h"
#include "shared/layouts/player_chr.h"
#include "shared/layouts/player_sts.h"
#include "shared/layouts/rankings_dat.h"
#include "shared/layouts/saved_round_gdt.h"
#include "shared/layouts/start_sdt.h"
#include "shared/layouts/startup_sdt.h"
#include "shared/layouts/system_cqm.h"
#include "shared/record/reader.h"
#include "shared/record/using.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

void Require(bool ok, const std::string& what) {
    if (!ok) throw Broken(what);
}

std::string Shown(std::string_view bytes) {
    std::string out;
    for (char c : bytes.substr(0, 200)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127) {
            out += c;
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// Parse, write back, parse again: the second write is the first, byte for byte.
template <typename Value, typename Parse, typename Format>
void RoundTrip(std::string_view name, std::string_view data, Parse parse, Format format) {
    Value first{};
    if (parse(data, first) != 0) return;
    const std::string written = format(first);
    Value second{};
    const int rc = parse(written, second);
    Require(rc == 0, std::string(name) + ": its own write-back does not read (" +
                         std::to_string(rc) + "): " + Shown(written));
    const std::string again = format(second);
    Require(again == written, std::string(name) + ": the write-back changes when read again: " +
                                  Shown(written) + " -> " + Shown(again));
}

using Round = record::RoundRecord;

void ByLayout(unsigned which, std::string_view c) {
    switch (which % 16) {
        case 0:
            return RoundTrip<record::InstallSettings>(
                "drives.drv", c, [](auto t, auto& v) { return layouts::ParseDrivesDrv(t, v); },
                [](const auto& v) { return layouts::FormatDrivesDrv(v); });
        case 1:
            return RoundTrip<Round>(
                "STARTUP.SDT", c, [](auto t, auto& v) { return layouts::ParseStartupSdt(t, v); },
                [](const auto& v) { return layouts::FormatStartupSdt(v); });
        case 2:
            return RoundTrip<layouts::ResumeRequest>(
                "START.SDT", c, [](auto t, auto& v) { return layouts::ParseStartSdt(t, v); },
                [](const auto& v) { return layouts::FormatStartSdt(v); });
        case 3:
            return RoundTrip<Round>(
                "SYSTEM.CQM", c, [](auto t, auto& v) { return layouts::ParseSystemCqm(t, v); },
                [](const auto& v) { return layouts::FormatSystemCqm(v); });
        case 4:
            return RoundTrip<Round>(
                ".chr", c, [](auto t, auto& v) { return layouts::ParsePlayerChr(t, v, 2); },
                [](const auto& v) { return layouts::FormatPlayerChr(v, 2); });
        case 5:
            return RoundTrip<layouts::PlayerStats>(
                ".sts", c, [](auto t, auto& v) { return layouts::ParsePlayerSts(t, v); },
                [](const auto& v) { return layouts::FormatPlayerSts(v); });
        case 6:
            return RoundTrip<layouts::BestRoundsList>(
                ".bst", c, [](auto t, auto& v) { return layouts::ParseBestRounds(t, v); },
                [](const auto& v) { return layouts::FormatBestRounds(v); });
        case 7:
            RoundTrip<layouts::RoundResult>(
                "cumstats.dat", c, [](auto t, auto& v) { return layouts::ParseCumstats(t, v); },
                [](const auto& v) { return layouts::FormatCumstats(v); });
            return RoundTrip<layouts::RoundResult>(
                "emptied cumstats.dat", c,
                [](auto t, auto& v) { return layouts::ParseCumstats(t, v); },
                [](const auto& v) { return layouts::FormatEmptiedCumstats(v); });
        case 8:
            return RoundTrip<Round>(
                ".GDT", c, [](auto t, auto& v) { return layouts::ParseSavedRound(t, v); },
                [](const auto& v) { return layouts::FormatSavedRound(v); });
        case 9:
            return RoundTrip<layouts::CourseTable>(
                "ftable.crx", c, [](auto t, auto& v) { return layouts::ParseCourseTable(t, v); },
                [](const auto& v) { return layouts::FormatCourseTable(v); });
        case 10:
            return RoundTrip<layouts::CourseEntry>(
                ".crs", c, [](auto t, auto& v) { return layouts::ParseCourseCrs(t, v); },
                [](const auto& v) { return layouts::FormatCourseCrs(v); });
        case 11:
            return RoundTrip<Round>(
                ".scr", c,
                [](auto t, auto& v) {
                    return layouts::ParseCourseScr(t, v, layouts::YardageTableRead::IfPresent);
                },
                [](const auto& v) { return layouts::FormatCourseScr(v, true); });
        case 12:
            return RoundTrip<layouts::Rankings>(
                "rankings.dat", c, [](auto t, auto& v) { return layouts::ParseRankings(t, v); },
                [](const auto& v) { return layouts::FormatRankings(v); });
        case 13:
            return RoundTrip<Round>(
                ".HAV", c, [](auto t, auto& v) { return layouts::ParseHoleAverage(t, v); },
                [](const auto& v) { return layouts::FormatHoleAverage(v); });
        case 14:
            return RoundTrip<Round>(
                "HDC", c, [](auto t, auto& v) { return layouts::ParseHandicap(t, v); },
                [](const auto& v) { return layouts::FormatHandicap(v); });
        default:
            return RoundTrip<layouts::HoleStats>(
                ".AVG", c, [](auto t, auto& v) { return layouts::ParseHoleStats(t, v); },
                [](const auto& v) { return layouts::FormatHoleStats(v); });
    }
}

// A scratch drive C (a folder "c" beside a folder "outside" that nothing may reach) for this
// process, made on the first call.
const fs::path& Scratch() {
    static const fs::path root = [] {
        fs::path dir = fs::temp_directory_path() / ("hollowmere-fuzz-" + std::to_string(getpid()));
        fs::create_directories(dir / "c" / "hmgolf" / "d");
        fs::create_directories(dir / "outside");
        return dir;
    }();
    return root;
}

bool Within(const fs::path& folder, const std::string& host) {
    std::error_code ec;
    const fs::path inside = fs::weakly_canonical(folder, ec);
    const fs::path path = fs::weakly_canonical(host, ec);
    const auto [end, ignored] = std::mismatch(inside.begin(), inside.end(), path.begin(), path.end());
    return end == inside.end();
}

}  // namespace

void RecordReader(std::string_view data) {
    if (data.empty()) return;
    const auto choice = static_cast<unsigned char>(data[0]);
    record::Reader reader(data.substr(1));
    reader.SetStrict(choice & 0x80);
    for (size_t k = 0; k < 4 * data.size() + 8; ++k) {
        const unsigned kind = (choice + k * 7) % 4;
        int rc = 0;
        if (kind == 0) {
            int16_t v = 0;
            rc = reader.ReadInt(v);
        } else if (kind == 1) {
            float v = 0;
            rc = reader.ReadReal(v);
        } else if (kind == 2) {
            std::string v;
            rc = reader.ReadText(v);
            Require(v.size() <= 255, "a text over 255 characters");
        } else {
            record::Item item;
            rc = reader.ReadAny(item);
            Require(item.text.size() <= 255, "an item over 255 characters");
        }
        if (reader.AtEnd()) break;
        Require(rc != platform::kInputPastEnd, "62 before the end of the file");
    }
}

void FormattedFields(std::string_view data) {
    const size_t cut = data.find('\0');
    const std::string_view tmpl = data.substr(0, std::min<size_t>(cut, 64));
    const std::string_view rest = cut == std::string_view::npos ? "" : data.substr(cut + 1);
    float value = 0;
    if (rest.size() >= sizeof value) std::memcpy(&value, rest.data(), sizeof value);
    if (!std::isfinite(value)) value = 0;  // no record holds one
    const std::string number = record::Using(tmpl, static_cast<double>(value));
    const std::string text = record::Using(tmpl, rest);
    Require(number.size() <= tmpl.size() + 64, "a number's field grows without bound");
    Require(text.size() <= tmpl.size() + rest.size() + 64, "a text's field grows without bound");
}

void LayoutWriteBack(std::string_view data) {
    if (data.empty()) return;
    ByLayout(static_cast<unsigned char>(data[0]), data.substr(1));
}

void DosPaths(std::string_view data) {
    const fs::path& root = Scratch();
    platform::Disk disk({platform::DriveMap{'C', (root / "c").string()}}, 'C');
    const std::string path(data.substr(0, 300));
    std::string host;
    if (disk.HostPath(path, host) == 0) {
        Require(Within(root / "c", host), "\"" + Shown(path) + "\" names " + host);
    }
    std::string contents;
    disk.ReadFile(path, contents);
    std::vector<platform::DirEntry> entries;
    disk.List(path, entries);
    disk.Exists(path);
    if (disk.WriteFile(path, "x") == 0) {
        Require(disk.HostPath(path, host) == 0 && Within(root / "c", host),
                "\"" + Shown(path) + "\" was written outside the drive");
        disk.Delete(path);
    }
    std::error_code ec;
    Require(fs::is_empty(root / "outside", ec), "\"" + Shown(path) + "\" reached outside");
}

void RemoveScratch() {
    std::error_code ec;
    fs::remove_all(Scratch(), ec);
}

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"record_reader", RecordReader},
        {"formatted_fields", FormattedFields},
        {"layout_write_back", LayoutWriteBack},
        {"dos_paths", DosPaths},
    };
    return targets;
}

}  // namespace fuzz
