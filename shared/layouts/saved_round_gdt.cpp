#include "shared/layouts/saved_round_gdt.h"

#include "shared/layouts/file_io.h"
#include "shared/layouts/player_stem.h"
#include "shared/layouts/private/common_fields.h"

namespace layouts {
namespace {

template <typename V, typename R>
void Fields(V& v, R& r, std::optional<record::Int> startHole) {
    v.Real(r.WindInitial, "WindInitial");
    v.Real(r.SpareCondition, "SpareCondition");
    v.Int(r.RoundValueA, "RoundValueA");
    v.Int(r.PlayerCount, "PlayerCount");
    v.Real(r.PrecipitationLevel, "PrecipitationLevel");
    if constexpr (V::kReading) {
        v.Int(r.StartHole, "StartHole");
    } else {
        v.Int(startHole.value_or(r.StartHole), "StartHole");
    }
    v.Int(r.RoundValueB, "RoundValueB");
    v.Int(r.PlayersFinished, "PlayersFinished");
    v.Int(r.WindKind, "WindKind");
    v.Real(r.GroundCondition, "GroundCondition");
    v.Real(r.SkyCondition, "SkyCondition");
    v.Int(r.WindMin, "WindMin");
    v.Int(r.WindMax, "WindMax");
    v.Int(r.PinChoice, "PinChoice");
    v.Int(r.TeeChoice, "TeeChoice");
    v.Real(r.TeeInUse, "TeeInUse");
    v.Real(r.CourseRating, "CourseRating");
    v.Real(r.Temperature, "Temperature");
    v.Real(r.RoundValueE, "RoundValueE");
    v.Real(r.WindDirection, "WindDirection");
    v.Real(r.CardRating, "CardRating");
    v.Int(r.ClearScreenMode, "ClearScreenMode");
    v.Int(r.RoundValueC, "RoundValueC");
    v.Int(r.RoundValueD, "RoundValueD");
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 10; ++k) v.Int(r.RoundTallies(p, k), "RoundTallies", p, k);
    for (int p = 1; p <= 4; ++p) {
        v.Int(r.PlayerValue(p), "PlayerValue", p);
        v.Int(r.TotalScore(p), "TotalScore", p);
        v.Int(r.PriorScore(p), "PriorScore", p);
    }
    for (int h = 1; h <= 20; ++h) {
        v.Int(r.Par(h), "Par", h);
        v.Int(r.CardHandicap(h), "CardHandicap", h);
        v.Real(r.HoleHandicap(h), "HoleHandicap", h);
    }
    for (int p = 1; p <= 4; ++p) {
        for (int h = 1; h <= 18; ++h) {
            v.Int(r.HoleScore(p, h), "HoleScore", p, h);
            v.Int(r.RunningToPar(p, h), "RunningToPar", p, h);
        }
    }
    for (int p = 1; p <= 4; ++p)
        for (int c = 1; c <= 18; ++c) v.Int(r.RoundStats(p, c), "RoundStats", p, c);
    ClubsAndCharacteristics(v, r);
    v.Text(r.WindVolatility, "WindVolatility");
    v.Text(r.CourseTag, "CourseTag");
    v.EndLine();

    v.Text(r.CourseName, "CourseName");
    v.Text(r.RoundType, "RoundType");
    v.Text(r.RoundLabel(1), "RoundLabel", 1);
    v.Text(r.RoundLabel(2), "RoundLabel", 2);
    v.Text(r.ActiveRound, "ActiveRound");
    for (int p = 1; p <= 4; ++p) {
        v.Text(r.PlayerName(p), "PlayerName", p);
        v.Text(r.FinishMark(p), "FinishMark", p);
        v.Text(r.PlayerText(p), "PlayerText", p);
    }
    for (int p = 1; p <= 4; ++p) v.Real(r.RunningValue(p), "RunningValue", p);
    for (int k = 1; k <= 21; ++k) v.Int(r.Yardage(k), "Yardage", k);
    for (int h = 1; h <= 18; ++h) {
        v.Int(r.HoleTableA(h), "HoleTableA", h);
        v.Int(r.HoleTableB(h), "HoleTableB", h);
    }
    v.Marker(kSavedRoundEndMarker, "EndMarker");
    v.EndLine();

    v.Text(r.CourseAverageFile, "CourseAverageFile");
    v.Text(r.RoundNumber, "RoundNumber");
    // The mode word, written twice; files saved before it existed end here.
    for (int k = 0; k < 2; ++k) {
        if (!v.AtEnd()) v.Text(r.RoundFileMode, "RoundFileMode");
    }
}

}  // namespace

std::string FormatSavedRound(const record::RoundRecord& r, std::optional<record::Int> startHole) {
    record::FieldWriter out(4096);
    Fields(out, r, startHole);
    return std::move(out.out);
}

int ParseSavedRound(std::string_view contents, record::RoundRecord& r, record::ReadReport* report) {
    record::FieldReader in(contents, report);
    Fields(in, r, std::nullopt);
    return in.condition();
}

int ReadSavedRound(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                   record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParseSavedRound(c, r, report); });
}

int WriteSavedRound(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r,
                    std::optional<record::Int> startHole) {
    return disk.WriteFile(dosPath, FormatSavedRound(r, startHole));
}

std::string SavedRoundFile(std::string_view installDrive, std::string_view roundName) {
    return SavedRoundPath(installDrive) + std::string(roundName) + ".GDT";
}

}  // namespace layouts
