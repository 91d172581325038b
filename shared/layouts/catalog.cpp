#include "shared/layouts/catalog.h"

#include <algorithm>
#include <cctype>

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

namespace layouts {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::string GuessLayout(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of("/\\:");
    const std::string name =
        Lower(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
    if (name == "drives.drv") return "drives_drv";
    if (name == "startup.sdt") return "startup_sdt";
    if (name == "start.sdt") return "start_sdt";
    if (name == "system.cqm") return "system_cqm";
    if (name == "cumstats.dat") return "cumstats_dat";
    if (name == "ftable.crx") return "ftable_crx";
    if (name == "rankings.dat") return "rankings_dat";
    if (EndsWith(name, ".chr")) return "player_chr";
    if (EndsWith(name, ".sts")) return "player_sts";
    if (EndsWith(name, ".bst")) return "best_rounds";
    if (EndsWith(name, ".gdt")) return "saved_round_gdt";
    if (EndsWith(name, ".crs")) return "course_crs";
    if (EndsWith(name, ".scr")) return "course_scr";
    if (EndsWith(name, ".hav")) return "hole_average_hav";
    if (EndsWith(name, "hdc")) return "handicap_hdc";
    if (EndsWith(name, ".avg")) return "hole_stats_avg";
    return {};
}

std::string LayoutNamed(std::string_view name) {
    const std::string lower = Lower(name);
    for (std::string_view n : kLayoutNames) {
        if (lower == n) return lower;
    }
    return GuessLayout(name);
}

int ReadByLayout(std::string_view layout, std::string_view c, record::ReadReport& report) {
    record::ReadReport* rp = &report;
    record::RoundRecord r;
    if (layout == "drives_drv") {
        record::InstallSettings s;
        return ParseDrivesDrv(c, s, rp);
    }
    if (layout == "startup_sdt") return ParseStartupSdt(c, r, rp);
    if (layout == "start_sdt") {
        ResumeRequest q;
        return ParseStartSdt(c, q, rp);
    }
    if (layout == "system_cqm") return ParseSystemCqm(c, r, rp);
    if (layout == "player_chr") return ParsePlayerChr(c, r, 1, rp);
    if (layout == "player_sts") {
        PlayerStats s;
        return ParsePlayerSts(c, s, rp);
    }
    if (layout == "best_rounds") {
        BestRoundsList list;
        return ParseBestRounds(c, list, rp);
    }
    if (layout == "cumstats_dat") {
        RoundResult res;
        return ParseCumstats(c, res, rp);
    }
    if (layout == "saved_round_gdt") return ParseSavedRound(c, r, rp);
    if (layout == "ftable_crx") {
        CourseTable t;
        return ParseCourseTable(c, t, rp);
    }
    if (layout == "course_crs") {
        CourseEntry e;
        return ParseCourseCrs(c, e, rp);
    }
    if (layout == "course_scr") return ParseCourseScr(c, r, YardageTableRead::IfPresent, rp);
    if (layout == "rankings_dat") {
        Rankings k;
        return ParseRankings(c, k, rp);
    }
    if (layout == "hole_average_hav") return ParseHoleAverage(c, r, rp);
    if (layout == "handicap_hdc") return ParseHandicap(c, r, rp);
    if (layout == "hole_stats_avg") {
        HoleStats h;
        return ParseHoleStats(c, h, rp);
    }
    return -1;
}

}  // namespace layouts
