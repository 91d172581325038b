// Reading fields: the delimiter rules, across lines, conditions, and input that is not ours.
#include "shared/record/reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/conditions.h"
#include "shared/record/items.h"

namespace {

using record::Reader;

TEST(Reader, FiveIntegersFromALineOfThreeTakeTheNextLine) {
    Reader in(" 1  2  3 \r\n 4  5  6 \r\n");
    int16_t v[5] = {};
    for (int16_t& x : v) ASSERT_EQ(in.ReadInt(x), 0);
    EXPECT_EQ(v[3], 4);
    EXPECT_EQ(v[4], 5);
    int16_t six = 0;
    EXPECT_EQ(in.ReadInt(six), 0);
    EXPECT_EQ(six, 6);
    EXPECT_TRUE(in.AtEnd());
}

TEST(Reader, BackToBackQuotedTextsReadOneByOne) {
    Reader in("\"Smith\"\"Jones\"\"\"\"a, b\" , \"c\"\r\n 7 ");
    std::string t[5];
    for (std::string& x : t) ASSERT_EQ(in.ReadText(x), 0);
    EXPECT_EQ(t[0], "Smith");
    EXPECT_EQ(t[1], "Jones");
    EXPECT_EQ(t[2], "");
    EXPECT_EQ(t[3], "a, b");
    EXPECT_EQ(t[4], "c");
    int16_t n = 0;
    EXPECT_EQ(in.ReadInt(n), 0);
    EXPECT_EQ(n, 7);
}

TEST(Reader, UnquotedTextWithACommaReadsAsTwoFields) {
    Reader in("Smith, John\r\nnext");
    std::string a, b, c;
    ASSERT_EQ(in.ReadText(a), 0);
    ASSERT_EQ(in.ReadText(b), 0);
    ASSERT_EQ(in.ReadText(c), 0);
    EXPECT_EQ(a, "Smith");
    EXPECT_EQ(b, "John");  // the blanks before a field are not part of it
    EXPECT_EQ(c, "next");
}

TEST(Reader, TextAtALineEndIsEmptyAndGoesOnWithTheNextLine) {
    Reader in("\r\n\"x\"");
    std::string a = "old", b;
    ASSERT_EQ(in.ReadText(a), 0);
    EXPECT_EQ(a, "");
    ASSERT_EQ(in.ReadText(b), 0);
    EXPECT_EQ(b, "x");
}

// A hand-edited file with an empty line where a number stands: that number is 0 and every later
// one stays on its own line (a player file: 7, 17, an empty line, 6, ...).
TEST(Reader, NumberAtAnEmptyLineIsZeroAndTheRestStayInPlace) {
    Reader in(" 7 \r\n 17 \r\n\r\n 6 \r\n   \r\n 2.5 \r\n");
    int16_t a = 9, b = 9, c = 9, d = 9;
    float e = 9, f = 9;
    ASSERT_EQ(in.ReadInt(a), 0);
    ASSERT_EQ(in.ReadInt(b), 0);
    ASSERT_EQ(in.ReadInt(c), 0);
    ASSERT_EQ(in.ReadInt(d), 0);
    ASSERT_EQ(in.ReadReal(e), 0);
    ASSERT_EQ(in.ReadReal(f), 0);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({7, 17, 0, 6}));
    EXPECT_EQ(e, 0.0f) << "a line of blanks is empty too";
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(in.AtEnd());
}

TEST(Reader, NumberFieldConversions) {
    struct Case {
        const char* field;
        double real;
        int integer;  // rounded halves to even
    };
    const Case cases[] = {
        {"2.5", 2.5, 2},
        {"3.5", 3.5, 4},
        {"-2.5", -2.5, -2},
        {"1.5E+01", 15, 15},
        {"1.5D+01", 15, 15},
        {"1E2", 100, 100},
        {".5", .5, 0},
        {"-.25", -.25, 0},
        {"+7", 7, 7},
        {"abc", 0, 0},
        {"12abc", 12, 12},
        {"1E", 1, 1},
        {"32767.4", 32767.4, 32767},
        {"-32768", -32768, -32768},
    };
    for (const Case& c : cases) {
        std::string file = std::string(" ") + c.field + " " + c.field + " ";
        Reader in(file);
        float r = -99;
        int16_t i = -99;
        ASSERT_EQ(in.ReadReal(r), 0) << c.field;
        ASSERT_EQ(in.ReadInt(i), 0) << c.field;
        EXPECT_FLOAT_EQ(r, static_cast<float>(c.real)) << c.field;
        EXPECT_EQ(i, c.integer) << c.field;
    }
}

TEST(Reader, CommaDelimitsNumbersAndAnEmptyFieldIsZero) {
    Reader in("1,,3 , 4");
    int16_t v[4] = {9, 9, 9, 9};
    for (int16_t& x : v) ASSERT_EQ(in.ReadInt(x), 0);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[3], 4);
}

TEST(Reader, OverflowAndPastEndKeepTheTarget) {
    Reader in(" 32768 -32769 1E40 1 ");
    int16_t i = 5;
    EXPECT_EQ(in.ReadInt(i), platform::kOverflow);
    EXPECT_EQ(in.ReadInt(i), platform::kOverflow);
    EXPECT_EQ(i, 5);
    float f = 5;
    EXPECT_EQ(in.ReadReal(f), platform::kOverflow);
    EXPECT_EQ(f, 5);
    // The overflowed fields were consumed: reading goes on behind them.
    EXPECT_EQ(in.ReadInt(i), 0);
    EXPECT_EQ(i, 1);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(in.ReadInt(i), platform::kInputPastEnd);
    std::string t = "kept";
    EXPECT_EQ(in.ReadText(t), platform::kInputPastEnd);
    EXPECT_EQ(t, "kept");
    EXPECT_EQ(i, 1);
}

TEST(Reader, WrittenRealsReadBackToTheSameFloat) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> dist(-1e6f, 1e6f);
    for (int k = 0; k < 2000; ++k) {
        float v = dist(gen);
        if (k % 3 == 0) v /= 1000;
        std::string s;
        record::WriteReal(s, v);
        Reader in(s);
        float back = 0;
        ASSERT_EQ(in.ReadReal(back), 0);
        // Seven digits keep the value to within one unit of the seventh digit.
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-6f) << s;
        std::string again;
        record::WriteReal(again, back);
        EXPECT_EQ(again, s);  // and write the same text again
    }
}

TEST(Reader, PositionNamesLineAndItem) {
    Reader in(" 1  2 \r\n\"a\" 3 ");
    int16_t x;
    std::string t;
    in.ReadInt(x);
    EXPECT_EQ(in.line(), 1);
    EXPECT_EQ(in.item(), 2);
    in.ReadInt(x);
    EXPECT_EQ(in.line(), 2);
    EXPECT_EQ(in.item(), 1);
    in.ReadText(t);
    EXPECT_EQ(in.item(), 2);
}

// Input the system never writes still reads to a defined result.
TEST(ReaderBadInput, LongFieldsAreCutAndPassedOver) {
    const std::string longText(300, 'x');
    const std::string file = longText + ",\"" + longText + "\" 7 ";
    Reader in(file);
    std::string a, b;
    ASSERT_EQ(in.ReadText(a), 0);
    ASSERT_EQ(in.ReadText(b), 0);
    EXPECT_EQ(a, std::string(255, 'x'));
    EXPECT_EQ(b, std::string(255, 'x'));
    int16_t n = 0;
    ASSERT_EQ(in.ReadInt(n), 0);
    EXPECT_EQ(n, 7);
}

TEST(ReaderBadInput, TwoHundredDigitNumberIsOverflow) {
    const std::string digits(200, '9');
    const std::string file = digits + " " + digits + " ." + digits + " 4";
    Reader in(file);
    int16_t i = 1;
    float f = 1;
    EXPECT_EQ(in.ReadInt(i), platform::kOverflow);
    EXPECT_EQ(in.ReadReal(f), platform::kOverflow);
    EXPECT_EQ(in.ReadReal(f), 0);  // a fraction of 200 digits is just below 1
    EXPECT_FLOAT_EQ(f, 1.0f);
    EXPECT_EQ(in.ReadInt(i), 0);
    EXPECT_EQ(i, 4);
}

TEST(ReaderBadInput, LineEndsOfEveryKindAndNoEndAtAll) {
    Reader in(" 1 \r 2 \n\"a\"\r\"b\"\r\n 3");
    int16_t a, b, c;
    std::string s, t;
    ASSERT_EQ(in.ReadInt(a), 0);
    ASSERT_EQ(in.ReadInt(b), 0);
    ASSERT_EQ(in.ReadText(s), 0);
    ASSERT_EQ(in.ReadText(t), 0);
    ASSERT_EQ(in.ReadInt(c), 0);
    EXPECT_EQ(a + b + c, 6);
    EXPECT_EQ(s + t, "ab");
    EXPECT_EQ(in.line(), 5);
    EXPECT_TRUE(in.AtEnd());
}

TEST(ReaderBadInput, UnterminatedQuoteEndsAtTheLineEnd) {
    Reader in("\"open text\r\n 5 ");
    std::string t;
    int16_t n = 0;
    ASSERT_EQ(in.ReadText(t), 0);
    EXPECT_EQ(t, "open text");
    ASSERT_EQ(in.ReadInt(n), 0);
    EXPECT_EQ(n, 5);
}

TEST(ReaderBadInput, RandomBytesEndInPastEndWithoutHanging) {
    std::mt19937 gen(11);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(1 + gen() % 400, '\0');
        for (char& c : bytes) c = static_cast<char>(gen());
        Reader in(bytes);
        int reads = 0;
        int rc = 0;
        while (rc != platform::kInputPastEnd) {
            int16_t i;
            float f;
            std::string t;
            record::Item item;
            switch (reads % 4) {
                case 0:
                    rc = in.ReadInt(i);
                    break;
                case 1:
                    rc = in.ReadReal(f);
                    break;
                case 2:
                    rc = in.ReadText(t);
                    break;
                default:
                    rc = in.ReadAny(item);
                    break;
            }
            ASSERT_TRUE(rc == 0 || rc == platform::kOverflow || rc == platform::kInputPastEnd);
            ASSERT_LE(t.size(), 255u);
            ASSERT_LT(++reads, 2000) << "no progress";
        }
    }
}

TEST(Reader, ReadAnyTellsTheTypes) {
    Reader in(" 7 -1.5 123456 \"q, r\" word, 1E+07\r\n");
    record::Item it;
    const record::ItemType expected[] = {record::ItemType::Integer, record::ItemType::Real,
                                         record::ItemType::Real,    record::ItemType::QuotedText,
                                         record::ItemType::Text,    record::ItemType::Real};
    for (record::ItemType t : expected) {
        ASSERT_EQ(in.ReadAny(it), 0);
        EXPECT_EQ(it.type, t) << it.text;
    }
    EXPECT_EQ(it.value, 1e7);
    EXPECT_EQ(in.ReadAny(it), platform::kInputPastEnd);
}

}  // namespace
