// Whole evaluations that must never show a plainly wrong number: every term of a sum
// counts, integers beyond 32 bits do not wrap, no infinity or undefined value reaches the
// text, and long power loops end at once.
#include "evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <span>
#include <string>

namespace {

struct EvaluationRow {
    std::string expression;
    const char* result; // the result text, or the message of the failure
};

void ExpectEvaluations(std::span<const EvaluationRow> rows)
{
    CEvaluator evaluator;
    for (const EvaluationRow& row : rows)
        EXPECT_STREQ(evaluator.Evaluate(CString(row.expression)), row.result) << row.expression;
}

// The piece nCount times between a head and a tail, built by appending.
std::string Repeated(const std::string& strHead, const std::string& strPiece, int nCount,
                     const std::string& strTail = "")
{
    std::string text = strHead;
    for (int i = 0; i < nCount; ++i)
        text += strPiece;
    text += strTail;
    return text;
}

} // namespace

TEST(ArithmeticRulesTest, PlainlyWrongNumbersAreMended)
{
    const EvaluationRow rows[] = {
        {"1+2+3+4+5+6+7+8+9+10+11+12", "78"},
        {"10-1-1-1-1-1-1-1-1-1-1-1-1", "-2"},
        {"100000*100000", "10000000000.000000"},
        {"2147483647+1", "2147483648.000000"},
        {"3000000000", "3000000000.000000"},
        {"2^31", "2147483648.000000"},     // the real power keeps every digit
        {"(-2)^31", "-2147483648"},
        {"10^40", "10000000000000000000000000000000000000000.000000"},
        {"10^41", "Too large number"},
        {"2^2147483647", "Too large number"},
        {"1e300*1e300", "Too large number"},
        {"0^-1", "Too large number"},
        {"10^400.5", "Too large number"},
        {"2*-(-3)", "6"},
        {"6/-(-3)", "2"},
        {"2^-(-1)", "2"},
        {"(1e-7)*1e7", "1"},
        {"(2+3", "There is no ) bracket corresponding to open."},
        {"1.00000001^2147483647", "2120327154.983938"}, // pow, not a loop of rounded products
    };
    ExpectEvaluations(rows);
}

TEST(ArithmeticRulesTest, SumsAddEveryTerm)
{
    const EvaluationRow rows[] = {
        {"0.5+0.5+0.5+0.5+0.5+0.5+0.5+0.5+0.5+0.5+0.5+0.5", "6.000000"},
        {Repeated("1", "+1", 999), "1000"},
        {Repeated("1", "-1", 999, "+1e3"), "2.000000"}, // a '+' after many '-' still ends a term
        {"-0.0", "0.000000"},                            // the total starts from 0, not -0
        {"-0.0-0.0", "0.000000"},
        {"1e+5-1e-5+2", "100001.999990"},                // exponent signs end no term
        {"one-1+1", "1.000000"},                         // nor a sign after a name's 'e'
    };
    ExpectEvaluations(rows);
}

TEST(ArithmeticRulesTest, IntegersThatDoNotFitThirtyTwoBits)
{
    const EvaluationRow rows[] = {
        {"46340*46340", "2147395600"},
        {"46341*46341", "2147488281.000000"},        // the real product keeps every digit
        {"-65536*65536", "-4294967296.000000"},
        {"-2147483648*1", "-2147483648"},
        {"-2147483648-1", "-2147483649.000000"},
        {"2147483647+1-1", "2147483647"},            // the exact total fits
        {"2147483647+2147483647", "4294967294.000000"},
        {"3000000000-3000000000", "0.000000"},       // a term beyond 32 bits makes the sum real
        {"-3000000000", "-3000000000.000000"},
        {"3000000000/2", "1500000000.000000"},
        {"3000000000/0", "Attempt to devide by technical zerro."},  // a real quotient
        {"3000000000*0", "0"},                        // the real product 0 is written "0"
        {"99999999999999999999", "100000000000000000000.000000"},
        {"2^30", "1073741824"},
        {"(-2)^32", "4294967296.000000"},
        {"(-3)^21", "-10460353203.000000"},
        {"2^3000000000", "Too large number"},        // an exponent beyond 32 bits is a real one
        {"1^99999999999", "1"},
    };
    ExpectEvaluations(rows);
}

TEST(ArithmeticRulesTest, NoInfiniteOrUndefinedValueIsWritten)
{
    const EvaluationRow rows[] = {
        {"1e200*1e200", "Too large number"},
        {"-1e200*1e200", "Too large number"},
        {"0*1e400", "0"},                         // exact as typed: no infinity is formed
        {"0*1.0000000000000001e400", "Undefined result."},
        {"1e300/1e-30", "Too large number"},
        {"1e400/1e400", "Undefined result."},
        {"1e308+1e308", "Too large number"},      // the final sum
        {"1e400-1e400", "0.000000"},              // exact as typed
        {"1.0000000000000001e400-1e400", "Undefined result."},
        {"(1e308+1e308)*0", "Too large number"},  // a group's sum
        {"-0.0^-1", "Too large number"},          // minus infinity from the power loop
        {"1e400^0.5", "Too large number"},
        {"1e400^-1", "0"},
    };
    ExpectEvaluations(rows);
}

// A failing sum, like a failing step, leaves the text as the phases left it.
TEST(ArithmeticRulesTest, AFailingSumLeavesTheText)
{
    CEvaluator evaluator;
    CString text = "2*3+1e308+1e308";
    evaluator.EvaluateFlat(&text);
    EXPECT_STREQ(text, "6+1e308+1e308");
    EXPECT_STREQ(evaluator.m_strError, "Too large number");
}

TEST(ArithmeticRulesTest, ARunOfSignsAfterAnOperatorReadsAsOneSign)
{
    const EvaluationRow rows[] = {
        {"2*--3", "6"},
        {"2*---3", "-6"},
        {"2/-(-(-4))", "-0.500000"},
        {"2^--2", "4"},
        {"2^---1", "0.500000"},
        {"2*--", "0"},            // a lone sign still reads as 0
        {"5-2*-3", "11"},         // signs after '+' and '-' keep their rules
        {"1-(0-3)^2", "-8"},
        {"2*(0-3)^2", "18"},
        {"1--2", "3"},
    };
    ExpectEvaluations(rows);
}

TEST(ArithmeticRulesTest, SmallValuesKeepTheirValue)
{
    const EvaluationRow rows[] = {
        {"1e-7", "1e-007"},
        {"-1e-7", "-1e-007"},
        {"0.0000004", "4e-007"},
        {"0.0000005", "0.000001"}, // shown from its digits as typed, though its double lies below half a millionth
        {"0.000001", "0.000001"},  // one nonzero decimal is enough
        {"1e-50", "1e-050"},
        {"(1e-7)", "1e-007"},
        {"(1e-7)*1e7", "1"},
        {"1e-7-1e-7", "0.000000"},
    };
    ExpectEvaluations(rows);
}

TEST(ArithmeticRulesTest, AnUnclosedBracketFails)
{
    const EvaluationRow rows[] = {
        {"(", "There is no ) bracket corresponding to open."},
        {"((1)", "There is no ) bracket corresponding to open."},
        {"2*(3", "There is no ) bracket corresponding to open."},
        {"sin(1", "There is no ) bracket corresponding to open."},
        {"(1)+(", "There is no ) bracket corresponding to open."},
        {"(1))", "There is no ( bracket corresponding to close."},  // the ")" is found first
        {")(", "There is no ( bracket corresponding to close."},
    };
    ExpectEvaluations(rows);
}

TEST(ArithmeticRulesTest, StepCapFailsWithWorkLeft)
{
    const EvaluationRow rows[] = {
        {Repeated("1", "*1", 10001), "1"},
        {Repeated("1", "*1", 10002), "Too big or tricky expression to handle."},
        {Repeated("1", "^1", 10002), "Too big or tricky expression to handle."},
        {Repeated("max(1,", "1*", 10002, "1)"), "Too big or tricky expression to handle."},
    };
    ExpectEvaluations(rows);
}

TEST(ArithmeticRulesTest, LongPowerLoops)
{
    const EvaluationRow rows[] = {
        {"0.9999999999999999^-2147483648", "1.000000"}, // 1.00000024, no longer cut to "1"
        {"(-10)^100001", "Too large number"},     // its even powers exceed the limit
        {"-1.0000001^100001", "-1.010050"},     // the sign belongs to the base
        {"0.5^100001", "0"},
        {"0.5^-100001", "Too large number"},
        {"2^-2147483647", "0"},
        {"0^-100002", "Too large number"},
        {"0.0^100001", "0"},
        {"(-1.0)^-2147483647", "-1"},
    };
    ExpectEvaluations(rows);
}

// A power with an integer exponent comes from pow, and ends where the loop of products
// (quotients for a negative exponent) that it stands for would end: the same failure or
// "0" where the loop's tests on its running values would fire, else the loop's value to
// within the loop's own rounding.
TEST(ArithmeticRulesTest, IntegerExponentPowersEndWhereTheLoopWouldEnd)
{
    auto looped = [](double dBase, int nExponent) -> std::string {
        double dValue = nExponent > 0 ? dBase : 1.0 / dBase;
        for (int i = 1; i < std::abs(nExponent); ++i) {
            dValue = nExponent > 0 ? dValue * dBase : dValue / dBase;
            if (dValue > 1e40)
                return "Too large number";
            if (std::fabs(dValue) < 1e-40)
                return "0";
        }
        char szValue[32];
        std::snprintf(szValue, sizeof szValue, "%.17g", dValue);
        return szValue;
    };
    const char* const bases[] = {
        "1.0001", "-1.0001", "0.9999", "-0.9999", "1.00001", "-0.99999", "1.0009", "-1.0009", "0.9991",
        "-0.9991", "10.0", "-10.0", "0.1", "-0.1", "1e20", "-1e20", "1e-19", "1e30", "1e-30", "1e50", "1e-50",
    };
    for (const char* pszBase : bases) {
        for (int nExponent : {1, -1, 2, -2, 3, -3, 40, 41, -41, 1000, -1000, 100001, -100001, 100002, 150001}) {
            CEvaluator evaluator;
            CString result = evaluator.Power(pszBase, CString(std::to_string(nExponent)));
            const std::string expected = looped(std::atof(pszBase), nExponent);
            const std::string where = std::string(pszBase) + "^" + std::to_string(nExponent);
            if (evaluator.m_bError || result == "0" || expected == "0" || expected == "Too large number") {
                EXPECT_EQ(evaluator.m_bError ? evaluator.m_strError.str() : result.str(), expected) << where;
                continue;
            }
            const double dLooped = std::atof(expected.c_str());
            EXPECT_NEAR(std::atof(result), dLooped, 1e-9 * std::fabs(dLooped)) << where;
        }
    }
}
