#include "case_name.h"
#include "runtime/arithmetic.h"
#include "runtime/failure.h"
#include "runtime/failure_message.h"
#include "runtime/hint_message.h"
#include "runtime/language.h"
#include "runtime/number_text.h"
#include "runtime/utf8.h"
#include "runtime/val.h"
#include "runtime/val_reading.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace rotasi;

namespace {

struct ValCase {
    const char* name;
    std::string text;
    double expected;
};

void PrintTo(const ValCase& c, std::ostream* os)
{
    *os << c.name;
}

class ValReads : public testing::TestWithParam<ValCase> { };

TEST_P(ValReads, LeadingNumber)
{
    const double value = Val(GetParam().text);
    EXPECT_EQ(value, GetParam().expected);
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, ValReads,
    testing::Values(ValCase { "Empty", "", 0.0 }, ValCase { "Blanks", "   ", 0.0 },
        ValCase { "Whole", "2", 2.0 }, ValCase { "Negative", "-1", -1.0 },
        ValCase { "Fraction", "1.5", 1.5 }, ValCase { "NegativeFraction", "-0.5", -0.5 },
        ValCase { "NoWholeDigits", ".5", 0.5 }, ValCase { "SignedNoWholeDigits", "-.5", -0.5 },
        ValCase { "PlusSign", "+.5", 0.5 }, ValCase { "TrailingPoint", "5.", 5.0 },
        ValCase { "PointAlone", ".", 0.0 }, ValCase { "SignAlone", "-", 0.0 },
        ValCase { "SignThenPoint", "-.", 0.0 }, ValCase { "LeadingBlank", " 7", 7.0 },
        ValCase { "LeadingTab", "\t 7", 7.0 }, ValCase { "BlankAfterSign", "- 7", 0.0 },
        ValCase { "TrailingLetters", "45abc", 45.0 }, ValCase { "SecondNumber", "12 34", 12.0 },
        ValCase { "SecondPoint", "1.2.3", 1.2 }, ValCase { "DecimalComma", "1,5", 1.0 },
        ValCase { "Exponent", "1.5e3", 1500.0 }, ValCase { "BigExponent", "1e38", 1e38 },
        ValCase { "NegativeExponent", "1E-2", 0.01 }, ValCase { "ExponentPlus", "2e+2", 200.0 },
        ValCase { "ExponentWithoutDigits", "1e", 1.0 },
        ValCase { "ExponentSignWithoutDigits", "3e+x", 3.0 },
        ValCase { "ExponentTwice", "1e3e4", 1000.0 }, ValCase { "PointExponent", "5.e1", 50.0 },
        ValCase { "NoNumber", "abc", 0.0 }, ValCase { "Hexadecimal", "0x10", 0.0 },
        ValCase { "NotANumber", "nan", 0.0 }, ValCase { "Infinity", "inf", 0.0 },
        ValCase { "NegativeInfinity", "-inf", 0.0 }, ValCase { "NegativeZero", "-0", -0.0 },
        ValCase { "Tiny", "1e-999", 0.0 }, ValCase { "NegativeTiny", "-1e-999", -0.0 },
        ValCase { "Subnormal", "1e-310", 1e-310 },
        ValCase { "ZeroWithHugeExponent", "0.000e999", 0.0 },
        ValCase { "ManyFractionZeros", "0." + std::string(400, '0') + "1", 0.0 },
        ValCase { "LargestDouble", "1.7976931348623157e308", DBL_MAX },
        ValCase { "NearestIsLargestDouble", "1.7976931348623158e308", DBL_MAX },
        ValCase { "SmallestNormal", "2.2250738585072014e-308", DBL_MIN },
        ValCase { "SmallestSubnormal", "4.9406564584124654e-324", DBL_TRUE_MIN },
        ValCase { "JustBelowHalfTheSmallest", "2.4703282292062327e-324", 0.0 },
        ValCase { "JustAboveHalfTheSmallest", "2.4703282292062328e-324", DBL_TRUE_MIN },
        ValCase { "HalfGoesToEven", "9007199254740993", 9007199254740992.0 },
        ValCase {
            "JustAboveHalf", "9007199254740993." + std::string(30, '0') + "1", 9007199254740994.0 },
        ValCase { "FarDigitAboveHalf", "9007199254740993" + std::string(900, '0') + "1e-901",
            9007199254740994.0 },
        ValCase { "OtherScriptDigits", "\xd9\xa3", 0.0 },
        ValCase { "FullWidthDigit", "\xef\xbc\x91", 0.0 },
        ValCase { "ControlCharacter",
            "\x01"
            "5",
            0.0 },
        ValCase { "LongDigits", std::string(5000, '1') + "e-4990", 1.1111111111111111e9 }),
    CaseName());

class ValOverflows : public testing::TestWithParam<std::string> { };

TEST_P(ValOverflows, BeyondTheDoubleRange)
{
    try {
        Val(GetParam());
        FAIL() << "no failure for " << GetParam();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::Overflow);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ValOverflows,
    testing::Values("1e999", "-1e999", "1e309", "1.8e308", "1.7976931348623159e308",
        "1e99999999999999999999", "1" + std::string(400, '0'), "  -2e400abc"));

struct TextCase {
    const char* name;
    double value;
    bool single;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumberText : public testing::TestWithParam<TextCase> { };

TEST_P(NumberText, ShortestReadBack)
{
    const TextCase& c = GetParam();
    const std::string text
        = c.single ? numberText(static_cast<float>(c.value)) : numberText(c.value);
    EXPECT_EQ(text, c.expected);
    if (c.single)
        EXPECT_EQ(static_cast<float>(Val(text)), static_cast<float>(c.value));
    else
        EXPECT_EQ(Val(text), c.value);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberText,
    testing::Values(TextCase { "Whole", 2760, true, "2760" },
        TextCase { "NegativeWhole", -3600, true, "-3600" }, TextCase { "Zero", 0, true, "0" },
        TextCase { "NegativeZero", -0.0, true, "0" },
        TextCase { "NegativeZeroDouble", -0.0, false, "0" },
        TextCase { "HundredThousand", 100000, true, "100000" },
        TextCase { "BelowMillion", 999999, true, "999999" },
        TextCase { "Million", 1e6, true, "1e+06" }, TextCase { "Half", 0.5, true, "0.5" },
        TextCase { "SingleFraction", 4440.3, true, "4440.3" },
        TextCase { "SingleShortest", 1.1, true, "1.1" },
        TextCase { "SingleHuge", 1e38, true, "1e+38" },
        TextCase { "SingleLargest", FLT_MAX, true, "3.4028235e+38" },
        TextCase { "DoubleFraction", -1.5, false, "-1.5" },
        TextCase { "DoubleTenth", 0.1, false, "0.1" },
        TextCase { "DoubleHuge", 1e300, false, "1e+300" },
        TextCase { "DoubleWhole", -200000, false, "-200000" }),
    CaseName());

// Matrix entries: at most four decimals, no trailing zeros, a floating-point rest as 0.
TEST(ShortDecimalText, FourDecimalsAtMostNoTrailingZerosNoMinusZero)
{
    const std::pair<double, const char*> cases[] = { { 0, "0" }, { -0.0, "0" },
        { 6.123233995736766e-17, "0" }, { -6.123233995736766e-17, "0" }, { 1, "1" }, { -1, "-1" },
        { 0.7071067811865476, "0.7071" }, { -0.70710678, "-0.7071" }, { 0.5, "0.5" },
        { 0.00005, "0.0001" }, { -0.00004, "0" }, { 2.99999, "3" }, { 200, "200" },
        { 123456.78905, "123456.7891" }, { 1e15, "1e+15" }, { -3e38, "-3e+38" } };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(shortDecimalText(value), expected) << value;
}

// Four decimals exactly as printf's "%.4f" writes them, less the trailing zeros, across
// the magnitudes the log shows, ties between two ten-thousandths among them.
TEST(ShortDecimalText, AsPrintfToFourDecimals)
{
    const auto printed = [](double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%.4f", value);
        std::string out = text;
        out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == '.') out.pop_back();
        return out == "-0" ? std::string("0") : out;
    };
    std::mt19937_64 random(20261214);
    std::vector<double> values = { 0.03125, 0.09375, -0.03125, 1.00005, 0.00005, 2.5e-5, 7.5e-5,
        0.99995, 999999999999999.9, 1e-300, 5e-324, 123456.78905 };
    for (int i = 0; i < 200000; ++i) {
        const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 70) - 20);
        const double value = std::uniform_real_distribution<double>(-1, 1)(random) * magnitude;
        values.push_back(value);
        // Ties: a whole number of 32768ths.
        values.push_back(std::ldexp(static_cast<double>(random() % 100000000), -15));
    }
    for (const double value : values)
        ASSERT_EQ(shortDecimalText(value), printed(value)) << std::hexfloat << value;
}

// A value to any number of decimals up to twelve, as a name writes its numbers: trailing
// zeros dropped, never "-0", beyond twelve as twelve.
TEST(DecimalText, RoundedToTheDecimalsAsked)
{
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = { { 200, 4, "200" }, { -0.0, 12, "0" }, { 6e-17, 12, "0" },
        { 1.00001 * 1.00001, 4, "1" }, { 1.00001 * 1.00001, 10, "1.0000200001" },
        { 0.99999 * 0.99999, 12, "0.9999800001" }, { 0.00001, 4, "0" }, { 0.00001, 5, "0.00001" },
        { -0.00001, 5, "-0.00001" }, { -0.00001, 4, "0" }, { 7000.0 / 3, 4, "2333.3333" },
        { 7000.0 / 3, 9, "2333.333333333" }, { 0.7071067811865476, 0, "1" },
        { 1.5e-12, 12, "0.000000000002" }, { 1.0 / 3, 20, "0.333333333333" },
        { 999999999999999.9, 12, "999999999999999.875" }, { 1e15, 4, "1e+15" } };
    for (const auto& [value, decimals, expected] : cases)
        EXPECT_EQ(decimalText(value, decimals), expected) << value << " to " << decimals;
}

// The same digits as printf's "%.Nf", across the magnitudes the names show and the ties
// among them.
TEST(DecimalText, AsPrintfToEachNumberOfDecimals)
{
    const auto printed = [](double value, int decimals) {
        char text[80];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        std::string out = text;
        if (out.find('.') != std::string::npos) out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == '.') out.pop_back();
        return out == "-0" ? std::string("0") : out;
    };
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 100000; ++i) {
        const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 90) - 40);
        const double value = std::uniform_real_distribution<double>(-1, 1)(random) * magnitude;
        const int decimals = static_cast<int>(random() % 13);
        ASSERT_EQ(decimalText(value, decimals), printed(value, decimals))
            << std::hexfloat << value << " to " << decimals;
        // Ties at twelve decimals: an odd number of 8192ths ends in a 5 at the thirteenth,
        // and below 4096 a double tells the thirteenth decimal apart.
        const double tie = std::ldexp(static_cast<double>(2 * (random() % (1u << 24)) + 1), -13);
        ASSERT_EQ(decimalText(tie, 12), printed(tie, 12)) << std::hexfloat << tie;
    }
}

TEST(Round, HalvesGoToEven)
{
    const std::pair<double, double> cases[] = { { 0.5, 0 }, { 1.5, 2 }, { 2.5, 2 }, { -0.5, -0.0 },
        { -1.5, -2 }, { -2.5, -2 }, { 4440.3, 4440 }, { 4440.7, 4441 }, { 4452.999, 4453 },
        { 1e300, 1e300 }, { -7, -7 } };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Round(value), expected) << value;
}

// The same lengths as the desktop's and the browser's C libraries would give, to the bit,
// without squares that overflow; infinity and not-a-number as hypot treats them.
TEST(Hypotenuse, ExactWithoutOverflow)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::tuple<double, double, double> cases[]
        = { { 3, 4, 5 }, { -3, -4, 5 }, { 0, 0, 0 }, { -0.0, 0, 0 }, { 0, -7.5, 7.5 },
              { 1e200, 0, 1e200 }, { std::ldexp(3, 600), std::ldexp(4, 600), std::ldexp(5, 600) },
              { std::ldexp(3, -600), std::ldexp(4, -600), std::ldexp(5, -600) }, { inf, 1, inf },
              { 1, -inf, inf }, { inf, nan, inf }, { nan, inf, inf } };
    for (const auto& [dx, dy, expected] : cases)
        EXPECT_EQ(hypotenuse(dx, dy), expected) << dx << ", " << dy;
    EXPECT_TRUE(std::isnan(hypotenuse(nan, 1)));
    EXPECT_TRUE(std::isnan(hypotenuse(0, nan)));
    // Within a unit in the last place of the C library's, where it is exact to within one.
    for (const auto& [dx, dy] : { std::pair { 1.0, 1.0 }, { 2.5e24, 2.2e24 }, { 7.0, 0.1 } }) {
        const double library = std::hypot(dx, dy);
        EXPECT_LE(std::fabs(hypotenuse(dx, dy) - library), std::nextafter(library, inf) - library)
            << dx << ", " << dy;
    }
}

FailureKind failureOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Failure& failure) {
        return failure.kind();
    }
    ADD_FAILURE() << "the step did not fail";
    return FailureKind::Invalid;
}

TEST(CheckedArithmetic, FailsOnInfiniteInvalidAndZeroDivisor)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(failureOf([] { checkedAdd(DBL_MAX, DBL_MAX); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([] { checkedMul(1e200, 1e200); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([] { checkedSub(-DBL_MAX, DBL_MAX); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([&] { checkedMul(inf, 0.0); }), FailureKind::Invalid);
    EXPECT_EQ(failureOf([] { checkedDiv(1.0, 0.0); }), FailureKind::DivisionByZero);
    EXPECT_EQ(failureOf([] { checkedDiv(0.0, -0.0); }), FailureKind::DivisionByZero);
    EXPECT_EQ(failureOf([] { singleMul(2.0f, 2e38f); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([] { singleAdd(FLT_MAX, FLT_MAX); }), FailureKind::Overflow);
    EXPECT_EQ(checkedDiv(1.0, 4.0), 0.25);
    EXPECT_EQ(singleSub(2520.0f, 2760.0f), -240.0f);
}

TEST(CheckedArithmetic, StoreIntoSingleChecksTheRange)
{
    EXPECT_EQ(toSingle(FLT_MAX), FLT_MAX);
    EXPECT_EQ(toSingle(-FLT_MAX), -FLT_MAX);
    EXPECT_EQ(toSingle(4440.3), 4440.3f);
    EXPECT_EQ(toSingle(1e-60), 0.0f);
    EXPECT_EQ(failureOf([] { toSingle(3.5e38); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([] { toSingle(-1e39); }), FailureKind::Overflow);
    EXPECT_EQ(failureOf([] { toSingle(std::nan("")); }), FailureKind::Invalid);
}

// Qt puts the user's locale into the C library; nothing here may read or write a comma.
TEST(Locale, CommaDecimalLocaleChangesNothing)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale on this machine";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(Val("1.5"), 1.5);
    EXPECT_EQ(Val("1,5"), 1.0);
    EXPECT_EQ(numberText(1.5), "1.5");
    EXPECT_EQ(numberText(4440.3f), "4440.3");
    EXPECT_EQ(numberText(-3600.0f), "-3600");
    std::setlocale(LC_ALL, before.c_str());
}

} // namespace

// The core reads and writes numbers with libraries that also build for the browser; the
// standard library's own shortest text and exact reading stay the reference.
template <typename Float, typename Bits> void expectStandardShortestText(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    for (int i = 0; i < 200'000; ++i) {
        const auto bits = static_cast<Bits>(random());
        Float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0) continue;
        // Whole values below one million keep plain digits, whatever is shorter.
        const bool plainDigits = std::trunc(value) == value && std::fabs(value) < Float(1e6);
        char buffer[64];
        const auto end = plainDigits
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, value);
        ASSERT_EQ(numberText(value), std::string(buffer, end.ptr)) << "bits " << bits;
    }
}

TEST(NumberText, MatchesTheStandardShortestText)
{
    expectStandardShortestText<float, std::uint32_t>(1);
    expectStandardShortestText<double, std::uint64_t>(2);
    // Whole values and short fractions around the layout's turning points.
    for (double value : { 1e5, 123456.0, 1e6, 1234567.0, 1e15, 1e16, 1e21, 1e22, 0.001, 0.0001,
             0.00012, 1.5e-5, 12345678.9, 0.1 + 0.2 }) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
        if (std::trunc(value) == value && value < 1e6) continue;
        EXPECT_EQ(numberText(value), std::string(buffer, end.ptr)) << value;
        EXPECT_EQ(numberText(-value), "-" + std::string(buffer, end.ptr)) << value;
    }
}

TEST(ValReads, AgreesWithTheStandardReader)
{
    std::mt19937_64 random(3);
    const auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += static_cast<char>('0' + random() % 10);
        return text;
    };
    for (int i = 0; i < 100'000; ++i) {
        std::string text = digits(1 + static_cast<int>(random() % 25));
        if (random() % 2) text += "." + digits(static_cast<int>(random() % 25));
        if (random() % 2)
            text += (random() % 2 ? "e-" : "e") + digits(1 + static_cast<int>(random() % 3));
        double expected = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (result.ec == std::errc::result_out_of_range)
            continue; // overflow and underflow: tables above
        ASSERT_EQ(Val(text), expected) << text;
    }
    // Long digit strings across the whole range, where only every digit decides.
    for (int i = 0; i < 20'000; ++i) {
        std::string text = digits(1 + static_cast<int>(random() % 900));
        if (random() % 2) text = "0." + std::string(random() % 400, '0') + text;
        text += "e" + std::to_string(static_cast<int>(random() % 1400) - 700);
        double expected = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (result.ec == std::errc::result_out_of_range) continue;
        ASSERT_EQ(Val(text), expected) << text;
    }
}

// A number halfway between two neighbouring doubles reads as the one whose last bit is 0,
// and the least bit more or less on either side as the nearer one: for doubles of every
// size, subnormal ones and the largest among them. The halves are written out in all their
// digits (up to 767), from a long double, which holds them exactly.
TEST(ValReads, HalvesGoToTheEvenNeighbour)
{
    static_assert(std::numeric_limits<long double>::digits > DBL_MANT_DIG);
    std::mt19937_64 random(5);
    const std::uint64_t kMantissa = (std::uint64_t { 1 } << 52) - 1;
    for (int i = 0; i < 20'000; ++i) {
        const std::uint64_t exponent = i % 4 == 0 ? 0 : i % 4 == 1 ? 2046 : random() % 2047;
        const double lower = std::bit_cast<double>(exponent << 52 | (random() & kMantissa));
        const double upper = std::nextafter(lower, INFINITY);
        if (std::isinf(upper)) continue; // beyond the largest: an overflow, tables above
        const long double half = (static_cast<long double>(lower) + upper) / 2;
        char buffer[1000];
        const auto end = std::to_chars(
            buffer, buffer + sizeof buffer, half, std::chars_format::scientific, 800);
        std::string digits(buffer, std::find(buffer, end.ptr, 'e'));
        const std::string power(std::find(buffer, end.ptr, 'e'), end.ptr);
        digits.erase(digits.find_last_not_of('0') + 1);
        const bool lowerEven = (std::bit_cast<std::uint64_t>(lower) & 1) == 0;
        ASSERT_EQ(Val(digits + power), lowerEven ? lower : upper) << digits << power;
        ASSERT_EQ(Val(digits + "1" + power), upper) << digits << power;
        std::string below = digits;
        --below.back();
        ASSERT_EQ(Val(below + "9" + power), lower) << digits << power;
    }
}

// The sentence both front ends show: the box's sentence when it has a placeholder, the
// placeholders filled once, in the order the translation puts them.
TEST(FailureMessage, FillsThePatternTheFailureCallsFor)
{
    const FailurePatterns english { kFailureSentences };
    EXPECT_EQ(failureMessage(english, "Skala", "y", FailureKind::Overflow),
        "Skala could not be done with the number in box “y”: a number is too large. The "
        "triangle was not changed.");
    EXPECT_EQ(failureMessage(english, "Refleksi", "", FailureKind::Overflow),
        "Refleksi could not be done: a number is too large. The triangle was not changed.");
    EXPECT_EQ(failureMessage(english, "Rotasi", "", FailureKind::Invalid),
        "Rotasi could not be done: a calculation has no valid result. The triangle was not "
        "changed.");
    EXPECT_EQ(failureMessage(english, "Skala", "", FailureKind::DivisionByZero),
        "Skala could not be done: a division by zero. The triangle was not changed.");
    const FailurePatterns indonesian { "%1 tidak dapat dilakukan: %2. Segitiga tidak diubah.",
        "%1 tidak dapat dilakukan dengan bilangan di kotak “%2”: %3. Segitiga tidak diubah.",
        "ada bilangan yang terlalu besar" };
    EXPECT_EQ(failureMessage(indonesian, "Skala", "y", FailureKind::Overflow),
        "Skala tidak dapat dilakukan dengan bilangan di kotak “y”: ada bilangan yang terlalu "
        "besar. Segitiga tidak diubah.");
    // Another order, a value holding a marker, a marker with no value, a lone % at the end.
    EXPECT_EQ(failureMessage({ "", "%3 / %2 / %1 %4 100%", "c" }, "%2", "b", FailureKind::Overflow),
        "c / b / %2 %4 100%");
}

namespace {

// What a student typed, how Val reads it, and the hint the box then gets ("" for none).
struct HintCase {
    const char* name;
    std::string text;
    ValReading::Stop stop;
    std::string hint;
};

void PrintTo(const HintCase& c, std::ostream* os)
{
    *os << c.name;
}

const HintPatterns kEnglishHints { "Read as %1. To mean %2, type %3.",
    "Read as %1; “%2” is ignored.", "Read as 0: the text does not begin with a number.",
    "Read as 0: the text does not begin with a number. Type just the number, such as %1." };

class BoxHint : public testing::TestWithParam<HintCase> { };

TEST_P(BoxHint, SaysWhatValReadWhenItStopsEarly)
{
    const HintCase& c = GetParam();
    EXPECT_EQ(readingOf(c.text).stop, c.stop);
    EXPECT_EQ(boxHint(kEnglishHints, c.text), c.hint);
}

using Stop = ValReading::Stop;
INSTANTIATE_TEST_SUITE_P(Texts, BoxHint,
    testing::Values(
        HintCase { "DecimalComma", "1,5", Stop::DecimalComma, "Read as 1. To mean 1,5, type 1.5." },
        // Read as the student meant, and still told, so that 2,5 goes right next time.
        HintCase { "DecimalCommaSameValue", "2,0", Stop::DecimalComma,
            "Read as 2. To mean 2,0, type 2.0." },
        HintCase { "NegativeWithUnit", " -1,25 cm", Stop::DecimalComma,
            "Read as -1. To mean -1,25, type -1.25." },
        HintCase {
            "NegativeZero", "-0,5", Stop::DecimalComma, "Read as 0. To mean -0,5, type -0.5." },
        // Grouped thousands and a comma: no guess at what was meant, just what was read.
        HintCase { "ThousandsAndComma", "1.000,5", Stop::Trailing, "Read as 1; “,5” is ignored." },
        HintCase { "CommaAlone", "1,", Stop::Trailing, "Read as 1; “,” is ignored." },
        HintCase { "DecimalPoint", "1.5", Stop::Whole, "" },
        HintCase { "Exponent", "1e3", Stop::Whole, "" },
        HintCase { "BlanksAround", "  7 ", Stop::Whole, "" },
        HintCase { "Degrees", "10°", Stop::Trailing, "Read as 10; “°” is ignored." },
        HintCase { "Unit", "5 px", Stop::Trailing, "Read as 5; “px” is ignored." },
        HintCase { "ExponentWithoutDigits", "2e", Stop::Trailing, "Read as 2; “e” is ignored." },
        HintCase { "LongRestCut", "3 derajat searah jarum jam", Stop::Trailing,
            "Read as 3; “derajat sear…” is ignored." },
        HintCase { "NameBeforeNumber", "x=5", Stop::NoNumber,
            "Read as 0: the text does not begin with a number. Type just the number, such as 5." },
        HintCase { "NegativeAfterName", "y = -2.5", Stop::NoNumber,
            "Read as 0: the text does not begin with a number. Type just the number, such as "
            "-2.5." },
        HintCase { "FractionSign", "½", Stop::NoNumber,
            "Read as 0: the text does not begin with a number. Type just the number, such as "
            "0.5." },
        HintCase {
            "Word", "abc", Stop::NoNumber, "Read as 0: the text does not begin with a number." },
        HintCase {
            "SignAlone", "-", Stop::NoNumber, "Read as 0: the text does not begin with a number." },
        HintCase { "Empty", "", Stop::Whole, "" }, HintCase { "Blanks", "   ", Stop::Whole, "" },
        // Too large to read: the click's failure says so, and the hint stays out of its way.
        HintCase { "TooLarge", "1e400,5", Stop::Trailing, "" }),
    CaseName());

// However long the text, the hint stays a short line, and is found in one pass.
TEST(BoxHint, StaysShortForHugeTexts)
{
    const std::string megabyte(1 << 20, '7');
    const std::string blanks(1 << 20, ' ');
    // Broken UTF-8: no box hands it over, but nothing rules it out.
    const std::string brokenUtf8 = "5.999" + std::string(1 << 10, '\xa2');
    for (const std::string& text : { "1," + megabyte, "2 " + megabyte, blanks + "x",
             "x" + blanks + "5", "x=" + megabyte, brokenUtf8 }) {
        const std::string hint = boxHint(kEnglishHints, text);
        EXPECT_FALSE(hint.empty());
        EXPECT_LT(hint.size(), 160u) << hint.substr(0, 200);
    }
    EXPECT_EQ(boxHint(kEnglishHints, "1,5" + std::string(30, '0')),
        "Read as 1. To mean 1,5000000000000000000000…, type 1.5000000000000000000000….");
}

// Where Val stops, counted in bytes of the text as typed.
TEST(ValReading, SaysWhereValStops)
{
    EXPECT_EQ(readingOf("1,5").stoppedAt, 1u);
    EXPECT_EQ(readingOf("  10°").stoppedAt, 4u);
    EXPECT_EQ(readingOf("x=5").stoppedAt, 0u);
    EXPECT_EQ(readingOf("1.5").stoppedAt, 3u);
}

} // namespace

// The interface's language for the list a browser or a system gives, as both front ends
// choose it: Indonesian wherever it is asked for, by either code, else English.
TEST(InterfaceLanguage, IsIndonesianWheneverAnyWantedLanguageIs)
{
    const struct {
        const char* wanted;
        const char* language;
    } cases[] = {
        { "id-ID,id", "id" },
        { "id", "id" },
        { "ID-id", "id" },
        { "en-US,en", "en" },
        { "de-DE,de", "en" },
        { "fr-FR,id-ID", "id" },
        { "en-GB, id-ID", "id" }, // a blank after the comma
        { "id_ID", "id" },
        { "id_ID.UTF-8", "id" },
        { "in-ID", "id" }, // the code Java still reports
        { "en-US,in", "id" },
        { "inh", "en" }, // languages that only start with the letters
        { "idx", "en" },
        { "i", "en" },
        { "C", "en" },
        { "", "en" },
        { ",,", "en" },
        { "en,", "en" },
    };
    for (const auto& c : cases)
        EXPECT_STREQ(interfaceLanguage(c.wanted), c.language) << '"' << c.wanted << '"';
}

// One character of UTF-8 from outside, as a browser reads it: a well-formed sequence whole,
// else the longest start of one, which becomes one U+FFFD.
struct SequenceCase {
    const char* name;
    std::string bytes;
    std::size_t at;
    std::size_t length;
    bool whole;
};

void PrintTo(const SequenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class Utf8Reads : public testing::TestWithParam<SequenceCase> { };

TEST_P(Utf8Reads, OneCharacterOrTheStartOfOne)
{
    const SequenceCase& c = GetParam();
    const Utf8Sequence sequence = utf8SequenceAt(c.bytes, c.at);
    EXPECT_EQ(sequence.length, c.length);
    EXPECT_EQ(sequence.whole, c.whole);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Reads,
    testing::Values(SequenceCase { "Ascii", "A", 0, 1, true },
        SequenceCase { "Nul", std::string(1, '\0'), 0, 1, true },
        SequenceCase { "TwoBytes", "\xC3\xA9", 0, 2, true },
        SequenceCase { "ThreeBytes", "\xE2\x82\xAC", 0, 3, true },
        SequenceCase { "FourBytes", "\xF0\x9F\x98\x80", 0, 4, true },
        SequenceCase { "AfterAnother", "A\xE2\x82\xAC", 1, 3, true },
        SequenceCase { "SmallestOfThree", "\xE0\xA0\x80", 0, 3, true },
        SequenceCase { "SmallestOfFour", "\xF0\x90\x80\x80", 0, 4, true },
        SequenceCase { "LargestCharacter", "\xF4\x8F\xBF\xBF", 0, 4, true },
        SequenceCase { "BeyondTheLargest", "\xF4\x90\x80\x80", 0, 1, false },
        SequenceCase { "OverlongTwo", "\xC0\xAF", 0, 1, false },
        SequenceCase { "OverlongTwoHighest", "\xC1\xBF", 0, 1, false },
        SequenceCase { "OverlongThree", "\xE0\x9F\xBF", 0, 1, false },
        SequenceCase { "OverlongFour", "\xF0\x8F\xBF\xBF", 0, 1, false },
        SequenceCase { "BeforeTheSurrogates", "\xED\x9F\xBF", 0, 3, true },
        SequenceCase { "Surrogate", "\xED\xA0\x80", 0, 1, false },
        SequenceCase { "LoneContinuation", "\x80", 0, 1, false },
        SequenceCase { "LeadNeverUsed", "\xF5\x80\x80\x80", 0, 1, false },
        SequenceCase { "ByteNeverUsed", "\xFF", 0, 1, false },
        SequenceCase { "TwoCutShort", "\xC3", 0, 1, false },
        SequenceCase { "ThreeCutShort", "\xE2\x82", 0, 2, false },
        SequenceCase { "FourCutShort", "\xF0\x9F\x98", 0, 3, false },
        SequenceCase { "CutShortByAscii",
            "\xE2\x82"
            "A",
            0, 2, false },
        SequenceCase { "CutShortByALead", "\xF0\x9F\xE2\x82\xAC", 0, 2, false }),
    CaseName());

// Which characters are controls, and which marks reorder or hide text: those a name shown
// to a teacher leaves out, and a link's box text may not hold.
TEST(Utf8, ControlsAndInvisibleMarks)
{
    const struct {
        const char* character;
        bool control;
        bool mark;
    } cases[] = {
        { "\x01", true, false },
        { "\x1F", true, false },
        { " ", false, false },
        { "~", false, false },
        { "\x7F", true, false },
        { "\xC2\x80", true, false }, // U+0080, the first C1 control
        { "\xC2\x9F", true, false }, // U+009F, the last
        { "\xC2\xA0", false, false }, // the no-break space
        { "\xC3\xA9", false, false },
        { "\xE2\x80\x8A", false, false }, // U+200A, a space that shows
        { "\xE2\x80\x8B", false, true }, // U+200B, zero width space
        { "\xE2\x80\x8F", false, true }, // U+200F, right-to-left mark
        { "\xE2\x80\x90", false, false }, // U+2010, a hyphen
        { "\xE2\x80\xA9", false, false }, // U+2029
        { "\xE2\x80\xAA", false, true }, // U+202A, left-to-right embedding
        { "\xE2\x80\xAE", false, true }, // U+202E, right-to-left override
        { "\xE2\x80\xAF", false, false }, // U+202F, narrow no-break space
        { "\xE2\x81\x9F", false, false }, // U+205F, medium mathematical space
        { "\xE2\x81\xA0", false, true }, // U+2060, word joiner
        { "\xE2\x81\xA6", false, true }, // U+2066, left-to-right isolate
        { "\xE2\x81\xA9", false, true }, // U+2069, pop directional isolate
        { "\xE2\x81\xAF", false, true }, // U+206F
        { "\xE2\x81\xB0", false, false }, // U+2070, superscript zero
        { "\xEF\xBB\xBF", false, true }, // U+FEFF, byte order mark
        { "\xEF\xBF\xBD", false, false }, // U+FFFD
        { "\xF0\x9F\x98\x80", false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isControlCharacter(c.character), c.control)
            << testing::PrintToString(c.character);
        EXPECT_EQ(isInvisibleMark(c.character), c.mark) << testing::PrintToString(c.character);
    }
}

// A control anywhere in a text, and the characters counted, whatever bytes surround them.
TEST(Utf8, TextsHoldingControlsAndTheirLength)
{
    EXPECT_TRUE(holdsControlCharacter("ab\x01"));
    EXPECT_TRUE(holdsControlCharacter("a\xC2\x85z"));
    EXPECT_TRUE(holdsControlCharacter("\xE2\x09"));
    EXPECT_FALSE(holdsControlCharacter("a\xC2"));
    EXPECT_FALSE(holdsControlCharacter("\xE2\x80\x8B\xC2\xA0"));
    EXPECT_FALSE(holdsControlCharacter(""));
    EXPECT_EQ(characterCount("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), 4u);
    EXPECT_EQ(characterCount(""), 0u);
}
