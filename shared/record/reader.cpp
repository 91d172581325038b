#include "shared/record/reader.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "platform/conditions.h"
#include "shared/record/rounding.h"

namespace record {
namespace {

constexpr char kCtrlZ = '\x1a';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The longest beginning of `field` that is a number, rewritten for from_chars (no "+", "D" as
// "e"). False when it holds no digit. `used` is how many characters of `field` it took.
bool NumberText(std::string_view field, std::string& text, std::size_t* used = nullptr) {
    std::size_t k = 0;
    const std::size_t n = field.size();
    text.clear();
    if (k < n && (field[k] == '+' || field[k] == '-')) {
        if (field[k] == '-') text.push_back('-');
        ++k;
    }
    bool digits = false;
    while (k < n && IsDigit(field[k])) {
        text.push_back(field[k++]);
        digits = true;
    }
    if (k < n && field[k] == '.') {
        text.push_back(field[k++]);
        while (k < n && IsDigit(field[k])) {
            text.push_back(field[k++]);
            digits = true;
        }
    }
    if (!digits) return false;
    if (k < n && (field[k] == 'E' || field[k] == 'e' || field[k] == 'D' || field[k] == 'd')) {
        std::size_t m = k + 1;
        std::string exp = "e";
        if (m < n && (field[m] == '+' || field[m] == '-')) {
            if (field[m] == '-') exp.push_back('-');
            ++m;
        }
        if (m < n && IsDigit(field[m])) {
            while (m < n && IsDigit(field[m])) exp.push_back(field[m++]);
            text += exp;
            k = m;
        }
    }
    if (used) *used = k;
    return true;
}

// The written forms ("260", "-.25", "1.234568E+07") go straight to from_chars; anything else
// ("+7", "1D3", "12abc", "nan") takes the general way.
bool Plain(std::string_view field) {
    if (field.empty()) return false;
    const char c = field[0] == '-' && field.size() > 1 ? field[1] : field[0];
    return IsDigit(c) || c == '.';
}

// The whole field is a number (or empty, which reads as 0 by the rules).
bool WholeNumber(std::string_view field) {
    if (field.empty()) return true;
    std::string text;
    std::size_t used = 0;
    return NumberText(field, text, &used) && used == field.size();
}

}  // namespace

int ParseNumber(std::string_view field, double& value) {
    std::string text;
    if (!NumberText(field, text)) {
        value = 0;
        return 0;
    }
    double d = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), d);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large for a double is an overflow; too small is 0.
        const bool tiny = text.find("e-") != std::string::npos;
        if (!tiny) return platform::kOverflow;
        d = 0;
    }
    if (std::fabs(d) > FLT_MAX) return platform::kOverflow;
    value = d;
    return 0;
}

int ParseReal(std::string_view field, float& value) {
    if (Plain(field)) {
        float f = 0;
        const auto res = std::from_chars(field.data(), field.data() + field.size(), f);
        if (res.ec == std::errc() && res.ptr == field.data() + field.size()) {
            value = f;
            return 0;
        }
    }
    std::string text;
    if (!NumberText(field, text)) {
        value = 0;
        return 0;
    }
    float f = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), f);
    if (res.ec == std::errc::result_out_of_range) {
        double d = 0;
        if (int rc = ParseNumber(field, d); rc != 0) return rc;
        if (std::fabs(d) >= 1) return platform::kOverflow;
        f = 0;
    }
    value = f;
    return 0;
}

bool Reader::AtEnd() const { return pos_ >= s_.size() || s_[pos_] == kCtrlZ; }

bool Reader::AtLineEnd() const { return pos_ < s_.size() && IsLineEnd(s_[pos_]); }

void Reader::SkipBlanks() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
}

void Reader::TakeLineEnd() {
    if (pos_ < s_.size() && s_[pos_] == '\r') ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
    ++line_;
    item_ = 1;
    lineStart_ = pos_;
}

bool Reader::SkipToField() {
    for (;;) {
        SkipBlanks();
        if (AtEnd()) return false;
        if (!AtLineEnd()) return true;
        TakeLineEnd();
    }
}

std::string_view Reader::NumberToken() {
    const std::size_t start = pos_;
    while (pos_ < s_.size()) {
        const char c = s_[pos_];
        if (c == ' ' || c == ',' || IsLineEnd(c) || c == kCtrlZ) break;
        ++pos_;
    }
    return s_.substr(start, pos_ - start);
}

void Reader::AfterNumber() {
    ++item_;
    SkipBlanks();
    if (pos_ < s_.size() && s_[pos_] == ',') {
        ++pos_;
    } else if (AtLineEnd()) {
        TakeLineEnd();
    }
}

bool Reader::EmptyNumberField() {
    SkipBlanks();
    if (!AtLineEnd()) return false;
    TakeLineEnd();
    ++item_;
    return true;
}

int Reader::ReadInt(int16_t& target) {
    if (EmptyNumberField()) {
        target = 0;
        return 0;
    }
    if (!SkipToField()) return platform::kInputPastEnd;
    const std::string_view token = NumberToken();
    AfterNumber();
    int whole = 0;
    const auto res = std::from_chars(token.data(), token.data() + token.size(), whole);
    if (res.ec == std::errc() && res.ptr == token.data() + token.size() && whole >= -32768 &&
        whole <= 32767) {
        target = static_cast<int16_t>(whole);
        return 0;
    }
    if (strict_ && !WholeNumber(token)) return platform::kTypeMismatch;
    double d = 0;
    if (int rc = ParseNumber(token, d); rc != 0) return rc;
    return ToInt(d, target);
}

int Reader::ReadReal(float& target) {
    if (EmptyNumberField()) {
        target = 0;
        return 0;
    }
    if (!SkipToField()) return platform::kInputPastEnd;
    const std::string_view token = NumberToken();
    AfterNumber();
    if (strict_ && !WholeNumber(token)) return platform::kTypeMismatch;
    return ParseReal(token, target);
}

int Reader::ReadText(std::string& target) {
    SkipBlanks();
    if (AtEnd()) return platform::kInputPastEnd;
    if (AtLineEnd()) {
        TakeLineEnd();
        target.clear();
        return 0;
    }
    if (s_[pos_] == '"') {
        const std::size_t start = ++pos_;
        while (pos_ < s_.size() && s_[pos_] != '"' && !IsLineEnd(s_[pos_])) ++pos_;
        const std::string_view text = s_.substr(start, pos_ - start);
        target.assign(text.substr(0, kTextMax));
        ++item_;
        if (pos_ < s_.size() && s_[pos_] == '"') {
            ++pos_;
            SkipBlanks();
            if (pos_ < s_.size() && s_[pos_] == ',') ++pos_;
        }
        if (AtLineEnd()) TakeLineEnd();
        return 0;
    }
    const std::size_t start = pos_;
    while (pos_ < s_.size() && s_[pos_] != ',' && !IsLineEnd(s_[pos_]) && s_[pos_] != kCtrlZ) {
        ++pos_;
    }
    target.assign(s_.substr(start, std::min(pos_ - start, kTextMax)));
    ++item_;
    if (pos_ < s_.size() && s_[pos_] == ',') {
        ++pos_;
    } else if (AtLineEnd()) {
        TakeLineEnd();
    }
    return 0;
}

int Reader::ReadAny(Item& item) {
    if (!SkipToField()) return platform::kInputPastEnd;
    item.line = line_;
    item.column = column();
    item.value = 0;
    if (s_[pos_] == '"') {
        item.type = ItemType::QuotedText;
        return ReadText(item.text);
    }
    const std::size_t start = pos_;
    const std::size_t startLine = lineStart_;
    const int startItem = item_;
    const std::string_view token = NumberToken();
    std::string text;
    double d = 0;
    std::size_t used = 0;
    const bool whole = NumberText(token, text, &used) && used == token.size();
    if (whole) {
        const int rc = ParseNumber(token, d);
        const bool plain = text.find_first_of(".e") == std::string::npos;
        item.type =
            rc == 0 && plain && d >= -32768 && d <= 32767 ? ItemType::Integer : ItemType::Real;
        item.text.assign(token.substr(0, kTextMax));
        item.value = d;
        AfterNumber();
        return rc;
    }
    pos_ = start;
    lineStart_ = startLine;
    item_ = startItem;
    item.type = ItemType::Text;
    return ReadText(item.text);
}

}  // namespace record
