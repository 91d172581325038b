#include "shared/record/using.h"

#include "shared/record/items.h"
#include "shared/record/rounding.h"

namespace record {
namespace {

struct Field {
    UsingKind kind = UsingKind::None;
    std::size_t begin = 0, end = 0;  // the field's place in the template
    // Number fields.
    bool plus = false;
    bool point = false;
    int digits = 0;    // "#" before the point
    int decimals = 0;  // "#" after it
    // Text fields: 0 the whole text ("&"), else the width.
    std::size_t width = 0;
};

// The first field at or after `from`; kind None when there is none.
Field FindField(std::string_view t, std::size_t from) {
    Field f;
    for (std::size_t k = from; k < t.size(); ++k) {
        const char c = t[k];
        if (c == '!' || c == '&') {
            f.kind = UsingKind::Text;
            f.begin = k;
            f.end = k + 1;
            f.width = c == '!' ? 1 : 0;
            return f;
        }
        if (c == '\\') {
            std::size_t m = k + 1;
            while (m < t.size() && t[m] == ' ') ++m;
            if (m < t.size() && t[m] == '\\') {
                f.kind = UsingKind::Text;
                f.begin = k;
                f.end = m + 1;
                f.width = m + 1 - k;
                return f;
            }
            continue;
        }
        const bool plus = c == '+';
        std::size_t m = plus ? k + 1 : k;
        const std::size_t digitsStart = m;
        while (m < t.size() && t[m] == '#') ++m;
        const int digits = static_cast<int>(m - digitsStart);
        int decimals = 0;
        bool point = false;
        if (m < t.size() && t[m] == '.' && (digits > 0 || (m + 1 < t.size() && t[m + 1] == '#'))) {
            point = true;
            ++m;
            const std::size_t d = m;
            while (m < t.size() && t[m] == '#') ++m;
            decimals = static_cast<int>(m - d);
        }
        if (digits + decimals > 0) {
            f.kind = UsingKind::Number;
            f.begin = k;
            f.end = m;
            f.plus = plus;
            f.point = point;
            f.digits = digits;
            f.decimals = decimals;
            return f;
        }
    }
    return f;
}

std::string NumberField(const Field& f, double value) {
    // Rounded on the value's decimal digits: no binary halves lost, no overflow of a scale
    // factor, however many "#" the template holds.
    std::string body = FixedHalfAway(value, f.decimals);
    const bool negative = body[0] == '-';
    if (negative) body.erase(0, 1);
    if (f.digits == 0 && body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
    if (f.plus)
        body.insert(body.begin(), negative ? '-' : '+');
    else if (negative)
        body.insert(body.begin(), '-');
    const std::size_t width = (f.plus ? 1 : 0) + static_cast<std::size_t>(f.digits) +
                              (f.point ? 1 + static_cast<std::size_t>(f.decimals) : 0);
    std::string out;
    if (body.size() > width) {
        out.insert(out.begin(), '%');
        out += body;
    } else {
        out.append(width - body.size(), ' ');
        out += body;
    }
    return out;
}

std::string TextField(const Field& f, std::string_view text) {
    if (f.width == 0) return std::string(text);
    std::string out(text.substr(0, f.width));
    out.append(f.width - out.size(), ' ');
    return out;
}

// Literal text up to the next field after the one used.
std::string Around(std::string_view t, const Field& f, const std::string& inner) {
    std::string out(t.substr(0, f.begin));
    out += inner;
    const Field next = FindField(t, f.end);
    const std::size_t stop = next.kind == UsingKind::None ? t.size() : next.begin;
    out += t.substr(f.end, stop - f.end);
    return out;
}

}  // namespace

UsingKind UsingFieldKind(std::string_view tmpl) { return FindField(tmpl, 0).kind; }

std::string Using(std::string_view tmpl, double value) {
    const Field f = FindField(tmpl, 0);
    switch (f.kind) {
        case UsingKind::None:
            return std::string(tmpl);
        case UsingKind::Number:
            return Around(tmpl, f, NumberField(f, value));
        case UsingKind::Text:
            return Around(tmpl, f, TextField(f, FormatReal(static_cast<float>(value))));
    }
    return std::string(tmpl);
}

std::string Using(std::string_view tmpl, std::string_view text) {
    const Field f = FindField(tmpl, 0);
    switch (f.kind) {
        case UsingKind::None:
            return std::string(tmpl);
        case UsingKind::Number:
            return Around(tmpl, f, std::string(text));
        case UsingKind::Text:
            return Around(tmpl, f, TextField(f, text));
    }
    return std::string(tmpl);
}

}  // namespace record
