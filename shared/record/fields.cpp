#include "shared/record/fields.h"

#include "platform/conditions.h"

namespace record {

std::string FieldName(const char* name, int i, int j) {
    std::string s(name);
    if (i > 0) {
        s += '(';
        s += std::to_string(i);
        if (j > 0) {
            s += ',';
            s += std::to_string(j);
        }
        s += ')';
    }
    return s;
}

void FieldReader::Done(int rc, int line, int item, const char* name, int i, int j,
                       const std::string& shown) {
    if (rc != 0 && condition_ == 0) {
        condition_ = rc;
        if (report_) {
            report_->condition = rc;
            report_->field = FieldName(name, i, j);
            report_->line = line;
            report_->item = item;
        }
    }
    if (report_ && report_->listing) {
        std::string& l = *report_->listing;
        l += FieldName(name, i, j);
        if (rc == 0) {
            l += " = ";
            l += shown;
        } else {
            l += ": ";
            l += platform::ConditionText(rc);
        }
        l += '\n';
    }
}

// The position is taken before the read, so that a failure names where the field should be.
void FieldReader::Int(record::Int& target, const char* name, int i, int j) {
    const int line = in_.line(), item = in_.item();
    const int rc = in_.ReadInt(target);
    if (rc != 0 || Listing()) Done(rc, line, item, name, i, j, std::to_string(target));
}

void FieldReader::Real(record::Real& target, const char* name, int i, int j) {
    const int line = in_.line(), item = in_.item();
    const int rc = in_.ReadReal(target);
    if (rc != 0 || Listing()) Done(rc, line, item, name, i, j, FormatReal(target));
}

void FieldReader::Text(record::Text& target, const char* name, int i, int j) {
    const int line = in_.line(), item = in_.item();
    const int rc = in_.ReadText(target);
    if (rc != 0 || Listing()) Done(rc, line, item, name, i, j, '"' + target + '"');
}

void FieldReader::Marker(long, const char* name) {
    record::Real value = 0;
    Real(value, name);
}

}  // namespace record
