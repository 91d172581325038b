#include "shared/layouts/best_rounds.h"

#include "platform/conditions.h"
#include "shared/layouts/file_io.h"

namespace layouts {
namespace {

template <typename V, typename L>
void Fields(V& v, L& list) {
    for (int g = 1; g <= 15; ++g) {
        auto& e = list(g);
        v.Int(e.BestScore, "BestScore", g);
        v.Int(e.BestStrokes, "BestStrokes", g);
        v.Int(e.BestTee, "BestTee", g);
        v.Int(e.BestPin, "BestPin", g);
        v.Text(e.BestPlayer, "BestPlayer", g);
        v.Text(e.BestCourse, "BestCourse", g);
        v.Text(e.BestDate, "BestDate", g);
        v.Text(e.BestRound, "BestRound", g);
        v.Int(e.BestClean, "BestClean", g);
        v.Int(e.BestSurplus, "BestSurplus", g);
    }
}

// Characters a DOS file name cannot hold; they are passed over like blanks.
bool NameCharacter(char c) {
    if (static_cast<unsigned char>(c) <= ' ') return false;
    for (const char bad : std::string_view("\"*+,./:;<=>?[\\]|")) {
        if (c == bad) return false;
    }
    return true;
}

}  // namespace

std::string CourseBestRoundsName(std::string_view courseName) {
    std::string name = "br";
    for (const char c : courseName) {
        if (name.size() == 8) break;
        if (NameCharacter(c)) name.push_back(c);
    }
    return name + ".bst";
}

int ParseBestRounds(std::string_view contents, BestRoundsList& list, record::ReadReport* report) {
    record::FieldReader in(contents, report);
    Fields(in, list);
    return in.condition();
}

std::string FormatBestRounds(const BestRoundsList& list) {
    record::FieldWriter out(15 * 64);
    Fields(out, list);
    return std::move(out.out);
}

int ReadBestRounds(const platform::Disk& disk, std::string_view dosPath, BestRoundsList& list,
                   record::ReadReport* report) {
    const int rc = ReadWith(disk, dosPath, report,
                            [&](std::string_view c) { return ParseBestRounds(c, list, report); });
    if (rc == platform::kFileNotFound) list = BestRoundsList{};
    return rc;
}

int WriteBestRounds(platform::Disk& disk, std::string_view dosPath, const BestRoundsList& list) {
    return disk.WriteFile(dosPath, FormatBestRounds(list));
}

}  // namespace layouts
