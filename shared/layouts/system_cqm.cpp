#include "shared/layouts/system_cqm.h"

#include "shared/layouts/file_io.h"
#include "shared/layouts/private/common_fields.h"

namespace layouts {
namespace {

template <typename V, typename R>
void Fields(V& v, R& r) {
    PlayersAndConditions(v, r);
    v.EndLine();

    v.Int(r.ClearScreenMode, "ClearScreenMode");
    v.Int(r.PlayersFinished, "PlayersFinished");
    v.Real(r.CourseRating, "CourseRating");
    v.Int(r.RoundOver, "RoundOver");
    v.Real(r.ClockFactor, "ClockFactor");
    v.Int(r.BirdChirp, "BirdChirp");
    v.Int(r.LockKeysOff, "LockKeysOff");
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 10; ++k) v.Int(r.RoundTallies(p, k), "RoundTallies", p, k);
    for (int p = 1; p <= 4; ++p) {
        v.Int(r.TotalScore(p), "TotalScore", p);
        v.Real(r.RunningValue(p), "RunningValue", p);
        v.Int(r.PriorScore(p), "PriorScore", p);
    }
    for (int k = 1; k <= 21; ++k) v.Int(r.Yardage(k), "Yardage", k);
    for (int h = 1; h <= 20; ++h) {
        v.Int(r.Par(h), "Par", h);
        v.Int(r.CardHandicap(h), "CardHandicap", h);
        v.Real(r.HoleHandicap(h), "HoleHandicap", h);
        v.Real(r.HoleAverage(h), "HoleAverage", h);
    }
    for (int h = 1; h <= 18; ++h) v.Int(r.HoleTableA(h), "HoleTableA", h);
    for (int h = 1; h <= 18; ++h) v.Int(r.HoleTableB(h), "HoleTableB", h);
    for (int p = 1; p <= 4; ++p) {
        for (int h = 1; h <= 18; ++h) {
            v.Int(r.HoleScore(p, h), "HoleScore", p, h);
            v.Int(r.RunningToPar(p, h), "RunningToPar", p, h);
        }
    }
    ClubsAndCharacteristics(v, r);
    for (int p = 1; p <= 4; ++p)
        for (int c = 1; c <= 18; ++c) v.Int(r.RoundStats(p, c), "RoundStats", p, c);
    for (int p = 1; p <= 4; ++p) v.Text(r.PlayerName(p), "PlayerName", p);
    for (int p = 1; p <= 4; ++p) v.Text(r.FinishMark(p), "FinishMark", p);
    v.Text(r.CourseName, "CourseName");
    v.Text(r.CourseAverageFile, "CourseAverageFile");
    v.Text(r.RoundType, "RoundType");
    v.Text(r.WindVolatility, "WindVolatility");
    v.Text(r.RoundNumber, "RoundNumber");
    v.Text(r.ActiveRound, "ActiveRound");
    v.Text(r.InstallDrive, "InstallDrive");
    v.Text(r.CourseTag, "CourseTag");
    v.Text(r.StepWord, "StepWord");
    v.EndLine();
}

}  // namespace

int ParseSystemCqm(std::string_view contents, record::RoundRecord& r, record::ReadReport* report) {
    record::FieldReader in(contents, report);
    Fields(in, r);
    return in.condition();
}

std::string FormatSystemCqm(const record::RoundRecord& r) {
    record::FieldWriter out(4096);
    Fields(out, r);
    return std::move(out.out);
}

int ReadSystemCqm(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                  record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParseSystemCqm(c, r, report); });
}

int WriteSystemCqm(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r) {
    return disk.WriteFile(dosPath, FormatSystemCqm(r));
}

}  // namespace layouts
