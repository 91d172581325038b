#pragma once
// Named fields for the file layouts: one description of a layout drives its reader and its
// writer alike, so that what is written reads back field for field.
#include <string>
#include <string_view>

#include "shared/record/items.h"
#include "shared/record/reader.h"
#include "shared/round_record.h"

namespace record {

// Filled by a layout reader: the first field that failed, with its condition, and where it
// should have begun. When `listing` is set, every field read is added to it as a line
// "Name = value" (texts in quotes), and the failing field as "Name: <condition text>".
struct ReadReport {
    int condition = 0;
    std::string field;  // "PlayerCount", "HoleScore(1,3)"
    int line = 0;       // from 1
    int item = 0;       // from 1, within the line
    std::string* listing = nullptr;
    std::size_t end = 0;  // offset just after the last field the layout read
    // Inspector only: a number field whose text is not a number is 13 "Type mismatch", where
    // the programs read it as 0.
    bool strict = false;
};

// "Name", "Name(i)" or "Name(i,j)" (an index of 0 is left out).
std::string FieldName(const char* name, int i = 0, int j = 0);

// Reads fields in order. A field that fails keeps its target and the reading goes on with the
// next field (past the end of the file every field fails and keeps its value). The first failure
// is the layout's condition.
class FieldReader {
  public:
    static constexpr bool kReading = true;

    FieldReader(std::string_view contents, ReadReport* report) : in_(contents), report_(report) {
        if (report_ && report_->strict) in_.SetStrict(true);
    }
    ~FieldReader() {
        if (report_) report_->end = in_.offset();
    }
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    void Int(Int& target, const char* name, int i = 0, int j = 0);
    void Real(Real& target, const char* name, int i = 0, int j = 0);
    void Text(Text& target, const char* name, int i = 0, int j = 0);
    // A number that marks a place in the file (a long integer); read and passed over.
    void Marker(long value, const char* name);
    void EndLine() {}
    bool AtEnd() const { return in_.AtEnd(); }
    int condition() const { return condition_; }

  private:
    bool Listing() const { return report_ && report_->listing; }
    void Done(int rc, int line, int item, const char* name, int i, int j, const std::string& shown);

    Reader in_;
    ReadReport* report_;
    int condition_ = 0;
};

// Writes the same fields: numbers as items, texts quoted.
class FieldWriter {
  public:
    static constexpr bool kReading = false;

    explicit FieldWriter(std::size_t reserve = 0) { out.reserve(reserve); }

    void Int(Int value, const char*, int = 0, int = 0) { WriteInt(out, value); }
    void Real(Real value, const char*, int = 0, int = 0) { WriteReal(out, value); }
    void Text(const Text& value, const char*, int = 0, int = 0) { WriteQuoted(out, value); }
    void Marker(long value, const char*) { WriteInt(out, static_cast<int>(value)); }
    void EndLine() { record::EndLine(out); }
    bool AtEnd() const { return false; }

    std::string out;
};

}  // namespace record
