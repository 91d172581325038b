#include "shared/record/rounding.h"

#include <charconv>
#include <cmath>

#include "platform/conditions.h"

namespace record {

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::string FixedHalfAway(double value, int decimals) {
    std::string sig;  // significant digits, the first one not 0 (empty for zero)
    int intLen = 0;   // digits of sig before the point (may be 0 or negative)
    const bool negative = std::signbit(value) && std::isfinite(value);
    if (std::isfinite(value) && value != 0) {
        char sci[32];
        const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(value),
                                       std::chars_format::scientific, 6);
        sig.assign(1, sci[0]);
        sig.append(sci + 2, sci + 8);
        int exponent = 0;
        std::from_chars(sci + 9 + (sci[9] == '+' ? 1 : 0), res.ptr, exponent);
        intLen = exponent + 1;
        const long keep = static_cast<long>(intLen) + decimals;
        if (keep < static_cast<long>(sig.size())) {
            const bool up = keep >= 0 && sig[static_cast<std::size_t>(keep)] >= '5';
            sig.resize(keep < 0 ? 0 : static_cast<std::size_t>(keep));
            if (up) {
                std::size_t k = sig.size();
                while (k > 0 && sig[k - 1] == '9') sig[--k] = '0';
                if (k == 0) {
                    sig.insert(sig.begin(), '1');
                    ++intLen;
                } else {
                    ++sig[k - 1];
                }
            }
        }
    }
    const bool nonzero = sig.find_first_not_of('0') != std::string::npos;
    const auto digit = [&](long at) {
        return at >= 0 && at < static_cast<long>(sig.size()) ? sig[static_cast<std::size_t>(at)]
                                                             : '0';
    };
    std::string out;
    if (negative && nonzero) out.push_back('-');
    if (intLen <= 0) out.push_back('0');
    for (long k = 0; k < intLen; ++k) out.push_back(digit(k));
    if (decimals > 0) {
        out.push_back('.');
        for (long j = 0; j < decimals; ++j) out.push_back(digit(intLen + j));
    }
    return out;
}

double RoundHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const std::string fixed = FixedHalfAway(value, decimals);
    double r = 0;
    std::from_chars(fixed.data(), fixed.data() + fixed.size(), r);
    return r;
}

int ToInt(double value, int16_t& target) {
    const double r = RoundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0)) return platform::kOverflow;
    target = static_cast<int16_t>(r);
    return 0;
}

}  // namespace record
