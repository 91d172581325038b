// Written forms of items: exact bytes, as every program must write them.
#include "shared/record/items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Real(float v) {
    std::string s;
    record::WriteReal(s, v);
    return s;
}

std::string Int(int v) {
    std::string s;
    record::WriteInt(s, v);
    return s;
}

TEST(RealItem, WrittenFormsAreExact) {
    struct Case {
        float value;
        const char* written;
    };
    const Case cases[] = {
        {260, " 260 "},
        {.05f, " .05 "},
        {-1, "-1 "},
        {3, " 3 "},
        {2.5f, " 2.5 "},
        {-.25f, "-.25 "},
        {0, " 0 "},
        {-0.0f, " 0 "},
        {12345678, " 1.234568E+07 "},
        {1e7f, " 1E+07 "},
        {-1e7f, "-1E+07 "},
        {9999999, " 9999999 "},
        {1234567, " 1234567 "},
        {72.8f, " 72.8 "},
        // Smallest and largest values of each digit count.
        {1, " 1 "},
        {9, " 9 "},
        {10, " 10 "},
        {99, " 99 "},
        {100000, " 100000 "},
        {999999, " 999999 "},
        {1000000, " 1000000 "},
        {.1f, " .1 "},
        {.001f, " .001 "},
        {.999f, " .999 "},
        {123.4567f, " 123.4567 "},
        {.1234567f, " .1234567 "},
        // Up to the next power of ten: 9999999.5 becomes the float 1E+07. No float just
        // below a power of ten carries at seven digits: 999999.96 is the float 999999.9375,
        // and .99999995 is the float .99999994, seven digits of which are .9999999.
        {9999999.5f, " 1E+07 "},
        {999999.96f, " 999999.9 "},
        {1.2345677e-3f, " .001234568 "},
        {.99999995f, " .9999999 "},
        {1.0f / 3, " .3333333 "},
        {2.0f / 3, " .6666667 "},
        {8.0f / 3, " 2.666667 "},
        {-8.0f / 3, "-2.666667 "},
        // Very small magnitudes switch to the exponent form below 1E-04.
        {.0001f, " .0001 "},
        {.00001f, " 1E-05 "},
        {-1.5e-7f, "-1.5E-07 "},
        {3.4e38f, " 3.4E+38 "},
    };
    for (const Case& c : cases) EXPECT_EQ(Real(c.value), c.written) << c.value;
}

// Over floats of every magnitude, the written form holds the same seven digits as the C
// library's correctly rounded "%.6e".
TEST(RealItem, SevenDigitsAreCorrectlyRounded) {
    std::mt19937 gen(3);
    for (int k = 0; k < 300000; ++k) {
        uint32_t bits = gen();
        if (k % 2) bits = (bits & 0x807FFFFFu) | ((100u + bits % 60u) << 23);  // 1E-08..1E+10
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v) || v == 0) continue;
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.6e", static_cast<double>(v));
        const std::string written = record::FormatReal(v);
        ASSERT_EQ(std::strtod(written.c_str(), nullptr), std::strtod(expected, nullptr))
            << written << " for " << expected;
    }
}

TEST(RealItem, NonFiniteValuesStayReadable) {
    EXPECT_EQ(Real(std::numeric_limits<float>::infinity()), " 0 ");
    EXPECT_EQ(Real(std::numeric_limits<float>::quiet_NaN()), " 0 ");
}

TEST(IntItem, SignPositionDigitsTrailingBlank) {
    EXPECT_EQ(Int(7), " 7 ");
    EXPECT_EQ(Int(-12), "-12 ");
    EXPECT_EQ(Int(0), " 0 ");
    EXPECT_EQ(Int(32767), " 32767 ");
    EXPECT_EQ(Int(-32768), "-32768 ");
    EXPECT_EQ(Int(123456), " 123456 ");
}

TEST(TextItem, QuotedTextsStandBackToBack) {
    std::string s;
    record::WriteQuoted(s, "Smith");
    record::WriteQuoted(s, "Jones");
    record::WriteQuoted(s, "");
    record::WriteText(s, "plain, text");
    record::EndLine(s);
    EXPECT_EQ(s, "\"Smith\"\"Jones\"\"\"plain, text\r\n");
}

TEST(TextItem, DoubleQuoteInsideIsWrittenAsApostrophe) {
    std::string s;
    record::WriteQuoted(s, "The \"Ace\"");
    EXPECT_EQ(s, "\"The 'Ace'\"");
}

}  // namespace
