#include "evaluator.h"

#include <gtest/gtest.h>

// A real power is written with every digit of its double.
TEST(PowersTest, OneStepTakesTheFirstPower)
{
    struct Row {
        const char* text;
        const char* after;
    };
    const Row rows[] = {
        {"2^10", "1024"},
        {"2^0", "1.0"},
        {"0^0", "1.0"},
        {"2.5^2", "6.25"},
        {"2^0.5", "1.4142135623730951"}, // from pow: sqrt(2) to the last digit
        {"4^0.5", "2"},
        {"2^31", "2.147483648e+009"}, // beyond 32 bits: computed as a real power
        {"2^32", "4.294967296e+009"},
        {"-2^31", "-2147483648"},  // fits, so stays an exact integer
        {"10^40", "1e+040"},
        {"10.0^40", "1e+040"},
        {"1e20^2", "1e+040"},     // equal to the limit passes
        {"-1e20^3", "-1e+060"},   // compared with its sign
        {"1e50^1", "1e+050"},     // an exponent of 1 is never tested
        {"1e-50^-1", "1e+050"},
        {"0.1^40", "1.0000000000000022e-040"}, // the double nearest 0.1 is a little above it
        {"0.1^41", "0"},          // below the technical zero
        {"0.1^50", "0"},
        {"2^-3", "0.125"},
        {"2^-1", "0.5"},
        {"0.5^-3", "8"},
        {"2^00", "1.0"},
        {"2^-0", "1.0"},
        {"2^", "1.0"},            // the empty exponent is the integer 0
        {"2^1e-50", "1.0"},
        {"-2^2", "4"},            // a sign at the start belongs to the base
        {"+2^2", "4"},
        {"-2^3", "-8"},
        {"2^3^2", "8^2"},
        {"2^2^2^2", "4^2^2"},
        {"1e2^2", "10000"},
        {"2e-3^2", "4e-006"},
        {"1e-2^2", "0.0001"},
        {"2^1e+2", "1.2676506002282294e+030"}, // 2^100 exactly
        {"2^3*4", "8*4"},
        {"1/2^2", "1/4"},
        {"2^-3+1", "0.125+1"},
        {"^3", "0"},              // the empty base is the integer 0
        {"2*^3", "2*0"},
        {"2^*3", "1.0"},          // the exponent '*3' is an integer text of value 0
        {"x^2", "0"},
        {"10^50.5", "3.162277660168379e+050"}, // from pow, not exp(ln 10 * 50.5)
        {"0^5", "0"},
        {"0.0^5", "0"},
        {"0^3000000000", "0"},    // an exponent beyond 32 bits is real, but whole
        {"-2^2.0", "4"},          // a whole real exponent of a negative base
        {"-1^2147483648", "1"},
        {"1d2^-1", "0.01"},       // an integer base text is read with atof for division
        // Where the base begins after a sign that is not at the start.
        {"2*-3^2", "2*9"},        // the sign follows an operator: it is the base's
        {"1--3^2", "1-9"},
        {"1+-3^2", "1+9"},
        {"1+2^2", "1+4"},         // the sign is the operator before the base
        {"5-2^2", "5-4"},
        {"x-2^2", "x-4"},
        {"1e-3-2^2", "1e-3-4"},
    };
    for (const Row& row : rows) {
        CEvaluator evaluator;
        CString text = row.text;
        EXPECT_EQ(evaluator.PowerStep(&text), 1) << row.text;
        EXPECT_STREQ(text, row.after) << row.text;
        EXPECT_EQ(evaluator.m_bError, 0) << row.text;
    }
}

TEST(PowersTest, NothingToDo)
{
    CEvaluator evaluator;
    for (const char* text : {"", "2*3", "1e+5"}) {
        CString flat = text;
        EXPECT_EQ(evaluator.PowerStep(&flat), 0) << text;
        EXPECT_STREQ(flat, text);
    }
}

TEST(PowersTest, FailuresLeaveTheTextUnchanged)
{
    struct Row {
        const char* text;
        const char* message;
    };
    const Row rows[] = {
        {"-8^0.333333", "Pow of negative double"},
        {"0^0.5", "Pow of negative double"},  // the base 0 is refused too
        {"10.0^41", "Too large number"},
        {"1e20^3", "Too large number"},
        {"0^-2", "Too large number"},
        {"2.0^2147483647", "Too large number"},
        {"0.5^-200", "Too large number"},
        {"0^-1", "Too large number"},      // infinite, never written into the text
        {"-0.0^-1", "Too large number"},   // minus infinity is not written either
        {"10^400.5", "Too large number"},
        {"10^41", "Too large number"},     // an integer power beyond 32 bits takes the real loop
        {"2^2147483647", "Too large number"},
        {"3^2147483647", "Too large number"},
        {"2^3000000000", "Too large number"},  // an exponent beyond 32 bits is a real exponent
        {"0^0.5", "Pow of negative double"},
        {"-2^2.5", "Pow of negative double"},
    };
    for (const Row& row : rows) {
        CEvaluator evaluator;
        CString text = row.text;
        EXPECT_EQ(evaluator.PowerStep(&text), 0) << row.text;
        EXPECT_STREQ(text, row.text);
        EXPECT_EQ(evaluator.m_bError, 1) << row.text;
        EXPECT_STREQ(evaluator.m_strError, row.message) << row.text;
    }
}

TEST(PowersTest, AFlagSetBeforeTheStepLeavesTheText)
{
    CEvaluator evaluator;
    evaluator.m_bError = 1;
    CString text = "2^2";
    EXPECT_EQ(evaluator.PowerStep(&text), 0);
    EXPECT_STREQ(text, "2^2");
}

TEST(PowersTest, FlatEvaluationKeepsEarlierPowersOfAFailedText)
{
    CEvaluator evaluator;
    CString text = "2^2*10.0^41";
    evaluator.EvaluateFlat(&text);
    EXPECT_STREQ(text, "4*10.0^41");
    EXPECT_STREQ(evaluator.m_strError, "Too large number");
}

// Exponents at the ends of the 32-bit range answer at once: the bases 1 and -1 and those
// whose integer power fits, and every other base through pow.
TEST(PowersTest, HugeExponents)
{
    struct Row {
        const char* base;
        const char* exponent;
        const char* result;
    };
    const Row rows[] = {
        {"-1", "2147483647", "-1"},
        {"1", "99999999999", "1"},           // an exponent beyond 32 bits is read as a real
        {"1.0", "2147483647", "1"},
        {"-1.0", "2147483647", "-1"},
        {"-1.0", "2147483646", "1"},
        {"1", "-2147483648", "1"},
        {"-1", "-2147483648", "1"},
        {"-1", "-2147483647", "-1"},
        {"2", "-2147483648", "0"},
        {"-2", "31", "-2147483648"},
        {"-1.0", "-1", "-1"},
        {"1.00000001", "2147483647", "2.1203271549839377e+009"}, // every digit, from pow
        {"0.9999999999999999", "-2147483648", "1.0000002384186075"},
    };
    for (const Row& row : rows) {
        CEvaluator evaluator;
        EXPECT_STREQ(evaluator.Power(row.base, row.exponent), row.result) << row.base << "^" << row.exponent;
        EXPECT_EQ(evaluator.m_bError, 0);
    }
}

TEST(PowersTest, EvaluatedExpressions)
{
    struct Row {
        const char* expression;
        const char* result;
    };
    const Row rows[] = {
        {"2^0", "1.000000"},
        {"-2^2", "4"},
        {"2^2^2^2", "256"},
        {"(-8)^(1/3)", "Pow of negative double"},
        {"2*(0-3)^2", "18"},
        {"1-(0-3)^2", "-8"},
        {"1+2^2", "5"},
        {"5-2^2", "1"},
        {"2^-3+1", "1.125000"},
    };
    CEvaluator evaluator;
    for (const Row& row : rows)
        EXPECT_STREQ(evaluator.Evaluate(row.expression), row.result) << row.expression;
}
