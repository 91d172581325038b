#include "shared/record/items.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace record {

namespace {

// Seven significant digits of a magnitude as the integer m (1,000,000 <= m <= 9,999,999) and
// the decimal exponent of its first digit, correctly rounded (halves to even).
struct Digits {
    uint32_t m;
    int exponent;
};

Digits SevenDigits(float magnitude) {
    // From 1E-04 to below 1E+07 a float times 10^k (k <= 10) is exact in a double, so a single
    // rounding to a whole number gives the correctly rounded digits.
    static constexpr double kPow10[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    const double v = magnitude;
    if (v >= 1e-4 && v < 1e7) {
        int e = 6;
        while (e > -4 && v * kPow10[6 - e] < 1e6) --e;
        const double m = std::nearbyint(v * kPow10[6 - e]);
        if (m >= 1e6 && m < 1e7) return {static_cast<uint32_t>(m), e};
        if (m == 1e7) return {1000000u, e + 1};
    }
    char sci[32];
    const auto res =
        std::to_chars(sci, sci + sizeof sci, magnitude, std::chars_format::scientific, 6);
    uint32_t m = static_cast<uint32_t>(sci[0] - '0');
    for (int k = 2; k < 8; ++k) m = m * 10 + static_cast<uint32_t>(sci[k] - '0');
    int exponent = 0;
    std::from_chars(sci + 9 + (sci[9] == '+' ? 1 : 0), res.ptr, exponent);
    return {m, exponent};
}

}  // namespace

std::size_t FormatReal(float value, char* out) {
    if (value == 0 || !std::isfinite(value)) {
        out[0] = '0';
        return 1;
    }
    char* o = out;
    if (value < 0) *o++ = '-';
    const Digits d = SevenDigits(std::fabs(value));
    char digits[7];
    uint32_t m = d.m;
    for (int k = 6; k >= 0; --k) {
        digits[k] = static_cast<char>('0' + m % 10);
        m /= 10;
    }
    const int exponent = d.exponent;
    int n = 7;
    while (n > 1 && digits[n - 1] == '0') --n;

    if (exponent >= 7 || exponent < -4) {
        *o++ = digits[0];
        if (n > 1) {
            *o++ = '.';
            for (int k = 1; k < n; ++k) *o++ = digits[k];
        }
        *o++ = 'E';
        *o++ = exponent < 0 ? '-' : '+';
        const int e = exponent < 0 ? -exponent : exponent;
        *o++ = static_cast<char>('0' + e / 10);
        *o++ = static_cast<char>('0' + e % 10);
    } else if (exponent >= 0) {
        for (int k = 0; k <= exponent; ++k) *o++ = k < n ? digits[k] : '0';
        if (n > exponent + 1) {
            *o++ = '.';
            for (int k = exponent + 1; k < n; ++k) *o++ = digits[k];
        }
    } else {
        *o++ = '.';
        for (int k = -1; k > exponent; --k) *o++ = '0';
        for (int k = 0; k < n; ++k) *o++ = digits[k];
    }
    return static_cast<std::size_t>(o - out);
}

std::string FormatReal(float value) {
    char buf[kRealTextMax];
    return std::string(buf, FormatReal(value, buf));
}

void WriteInt(std::string& out, int value) {
    char buf[16];
    char* end = buf + sizeof buf;
    char* p = end;
    *--p = ' ';
    unsigned u = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    *--p = value < 0 ? '-' : ' ';
    out.append(p, end);
}

void WriteReal(std::string& out, float value) {
    char buf[kRealTextMax + 2];
    std::size_t n = FormatReal(value, buf + 1);
    std::size_t start = 1;
    if (buf[1] != '-') {
        buf[0] = ' ';
        start = 0;
    }
    buf[1 + n] = ' ';
    out.append(buf + start, buf + 2 + n);
}

void WriteText(std::string& out, std::string_view text) { out.append(text); }

void WriteQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    const std::size_t at = out.size();
    out.append(text);
    for (std::size_t k = at; k < out.size(); ++k) {
        if (out[k] == '"') out[k] = '\'';
    }
    out.push_back('"');
}

void EndLine(std::string& out) { out.append("\r\n"); }

std::string NumberText(int value) {
    std::string out;
    WriteInt(out, value);
    out.pop_back();
    return out;
}

std::string NumberText(float value) {
    std::string out;
    WriteReal(out, value);
    out.pop_back();
    return out;
}

}  // namespace record
