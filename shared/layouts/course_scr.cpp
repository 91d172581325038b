#include "shared/layouts/course_scr.h"

#include "shared/layouts/file_io.h"

namespace layouts {
namespace {

template <typename V, typename R>
void CardFields(V& v, R& r) {
    for (int h = 1; h <= 18; ++h) {
        v.Int(r.Par(h), "Par", h);
        v.Int(r.CardHandicap(h), "CardHandicap", h);
    }
    v.EndLine();
    for (int k = 1; k <= 21; ++k) v.Int(r.Yardage(k), "Yardage", k);
    v.EndLine();
    for (int h = 1; h <= 18; ++h) v.Int(r.HoleTableA(h), "HoleTableA", h);
    v.EndLine();
    for (int h = 1; h <= 18; ++h) v.Int(r.HoleTableB(h), "HoleTableB", h);
    v.EndLine();
    v.Real(r.CardRating, "CardRating");
    v.EndLine();
    v.Text(r.PrevailingWindLabel, "PrevailingWindLabel");
    v.EndLine();
}

template <typename V, typename R>
void TableFields(V& v, R& r) {
    for (int h = 1; h <= 18; ++h) {
        for (int c = 1; c <= 17; ++c) v.Int(r.YardageTable(h, c), "YardageTable", h, c);
        v.EndLine();
    }
}

}  // namespace

int ParseCourseScr(std::string_view contents, record::RoundRecord& r, YardageTableRead table,
                   record::ReadReport* report) {
    record::FieldReader in(contents, report);
    CardFields(in, r);
    if (table == YardageTableRead::Read || (table == YardageTableRead::IfPresent && !in.AtEnd())) {
        TableFields(in, r);
    }
    return in.condition();
}

std::string FormatCourseScr(const record::RoundRecord& r, bool withYardageTable) {
    record::FieldWriter out(withYardageTable ? 2048 : 512);
    CardFields(out, r);
    if (withYardageTable) TableFields(out, r);
    return std::move(out.out);
}

int ReadCourseScr(const platform::Disk& disk, std::string_view dosPath, record::RoundRecord& r,
                  YardageTableRead table, record::ReadReport* report) {
    return ReadWith(disk, dosPath, report,
                    [&](std::string_view c) { return ParseCourseScr(c, r, table, report); });
}

int WriteCourseScr(platform::Disk& disk, std::string_view dosPath, const record::RoundRecord& r,
                   bool withYardageTable) {
    return disk.WriteFile(dosPath, FormatCourseScr(r, withYardageTable));
}

void ApplyYardageTable(record::RoundRecord& r) {
    const auto& t = r.YardageTable;
    const int tee = r.TeeChoice, pin = r.PinChoice;
    if (t(1, 1) == 0 && t(1, 10) == 0) return;  // no table: the card's yardages stay
    if (tee < 1 || tee > 8) return;
    const bool wholeLengths = t(1, 10) == 0;
    if (!wholeLengths && (pin < 1 || pin > 8)) return;
    // Holes 1-9 go to places 1-9, holes 10-18 to places 11-19.
    for (int h = 1; h <= 18; ++h) {
        const int place = h <= 9 ? h : h + 1;
        const int yards = wholeLengths ? t(h, tee) : t(h, tee) + t(h, 9) + t(h, 9 + pin);
        r.Yardage(place) = static_cast<record::Int>(yards);
    }
    int out = 0, in = 0;
    for (int k = 1; k <= 9; ++k) out += r.Yardage(k);
    for (int k = 11; k <= 19; ++k) in += r.Yardage(k);
    r.Yardage(10) = static_cast<record::Int>(out);
    r.Yardage(20) = static_cast<record::Int>(in);
    r.Yardage(21) = static_cast<record::Int>(out + in);
}

}  // namespace layouts
