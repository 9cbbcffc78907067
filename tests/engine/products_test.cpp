#include "evaluator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text after the product phase alone, as the flat evaluation leaves it before the sum.
CString AfterProducts(CEvaluator& evaluator, const char* pszText)
{
    CString text = pszText;
    while (evaluator.MulDivStep(&text)) {
    }
    return text;
}

} // namespace

TEST(ProductsTest, WorkedExamples)
{
    struct Row {
        const char* text;
        const char* afterProducts;
        const char* shown; // after the sum, as the input line shows the result
    };
    const Row rows[] = {
        {"7/2", "3.5", "3.500000"},
        {"6/3", "2", "2"},
        {"2*3", "6", "6"},
        {"2.5*2", "5", "5"},
        {"-2*-3", "6", "6"},
        {"1e3*2", "2000", "2000"},
        {"7/2*2", "7", "7"},
        {"1/3*3", "1", "1"},                // 1/3 keeps every digit, so the product is whole
        {"3-2*4", "3-8", "-5"},
        {"5-2*-3", "5--6", "11"},
        {"2+-3*4", "2+-12", "-10"},
        {"2*-3*4", "-24", "-24"},
        {"0.1*3", "0.3", "0.300000"},       // short decimals multiply exactly
        {"0.1*3.0000000000000001", "0.30000000000000004", "0.300000"}, // a 17-digit operand does not
        {"1000000/1", "1e+006", "1000000.000000"},
        {"65536*65536", "4.294967296e+009", "4294967296.000000"},  // beyond 32 bits: the real product
        {"2-3-4", "2-3-4", "-5"},
        {"1+2+3+4+5+6+7+8+9+10+11+12", "1+2+3+4+5+6+7+8+9+10+11+12", "78"},
        {"", "", "0"},
        {"5", "5", "5"},
        {"-5", "-5", "-5"},
        {"+5", "+5", "5"},
        {"3.0", "3.0", "3.000000"},
        {"2*3.0", "6", "6"},                // a whole real below 1e6 is written as an integer text
        {"1e-5", "1e-5", "0.000010"},
        {"1e-7", "1e-7", "1e-007"},         // six zero decimals would lose it
        {"1e-7*1e7", "1", "1"},
        {"0.1234567*1", "0.1234567", "0.123457"},
        {"2.5e8*1.0000001", "2.50000025e+008", "250000025.000000"},
        {"1e-5*2", "2e-005", "0.000020"},   // an exponent sign never bounds an operand
        {"2*1e+3", "2000", "2000"},
        {"2*", "0", "0"},                   // a missing operand reads as 0
        {"*3", "0", "0"},
        {"2**3", "0", "0"},                 // the right operand is '*3'
        {"-2147483648/-1", "2.147483648e+009", "2147483648.000000"},
        {"2147483647+1", "2147483647+1", "2147483648.000000"},
        {"1,2", "1,2", "1"},
        {"-0.0", "-0.0", "0.000000"},
        {"ten+1", "ten+1", "1.000000"},     // a name reads as 0, its "e" makes the sum real
        {"one-1", "one-1", "0.000000"},     // the "-" follows an "e": one term
        {"(2*3", "0", "0"},                 // an unclosed "(" makes its operand read as 0
        {"1---2", "1---2", "-1"},
        {"4*2^3", "8", "8"},                // the right operand runs past "^" (the power phase is skipped here)
    };
    for (const Row& row : rows) {
        CEvaluator evaluator;
        EXPECT_STREQ(AfterProducts(evaluator, row.text), row.afterProducts) << row.text;
        CString text = row.afterProducts;
        evaluator.EvaluateFlatForDisplay(&text);
        EXPECT_STREQ(text, row.shown) << row.text;
        EXPECT_EQ(evaluator.m_bError, 0) << row.text;
    }
}

// Between steps, as in a bracket or an argument, a real sum keeps every digit and stays a
// real text.
TEST(ProductsTest, SumsBetweenStepsKeepTheirFullText)
{
    struct Row {
        const char* text;
        const char* sum;
    };
    const Row rows[] = {
        {"1+2", "3"},
        {"0.5+0.5", "1.0"},           // a whole real sum gets ".0"
        {"-0.0", "0.0"},
        {"ten+1", "1.0"},             // a name's "e" makes the sum real
        {"7/2", "3.5"},
        {"1/3", "0.3333333333333333"},
        {"0.1+0.2", "0.3"},           // short decimals add exactly
        {"1/3+0.2", "0.5333333333333333"}, // a term of 16 digits carries its rounding
        {"1e-7", "1e-007"},
        {"1e6", "1e+006"},            // the exponent form holds "e": a real text already
        {"123456.5", "123456.5"},
        {"2147483647+1", "2.147483648e+009"},
        {"", "0"},
    };
    for (const Row& row : rows) {
        CEvaluator evaluator;
        CString text = row.text;
        evaluator.EvaluateFlat(&text);
        EXPECT_STREQ(text, row.sum) << row.text;
    }
}

TEST(ProductsTest, FailuresLeaveTheTextAsItStood)
{
    struct Row {
        const char* text;
        const char* left;
        const char* message;
    };
    const Row rows[] = {
        {"1/0", "1/0", "Attempt to devide by integer zero."},
        {"2/", "2/", "Attempt to devide by integer zero."},
        {"2*3/0", "6/0", "Attempt to devide by integer zero."},
        {"1.0/0", "1.0/0", "Attempt to devide by technical zerro."},
        {"0.5/0", "0.5/0", "Attempt to devide by technical zerro."},
        {"1/1e-41", "1/1e-41", "Attempt to devide by technical zerro."},
        {"1e300*1e300", "1e300*1e300", "Too large number"},  // infinite, never written
    };
    for (const Row& row : rows) {
        CEvaluator evaluator;
        CString text = row.text;
        evaluator.EvaluateFlat(&text);
        EXPECT_STREQ(text, row.left) << row.text;
        EXPECT_EQ(evaluator.m_bError, 1) << row.text;
        EXPECT_STREQ(evaluator.m_strError, row.message) << row.text;
    }
    CEvaluator evaluator;
    CString text = "1/1e-40";  // equal to the technical zero is divided by
    evaluator.EvaluateFlat(&text);
    EXPECT_STREQ(text, "1e+040");
    EXPECT_EQ(evaluator.m_bError, 0);
}

TEST(ProductsTest, StepCapIsSharedByPowersAndProductsAndFailsWithWorkLeft)
{
    auto factors = [](int nCount, const char* pszOperator) {
        std::string text = "1";
        for (int i = 1; i < nCount; ++i)
            text += std::string(pszOperator) + "1";
        return text;
    };
    struct Row {
        std::string text;
        const char* left;  // the text as the capped phase leaves it, or its value
        int error;
    };
    const Row rows[] = {
        {factors(10002, "*"), "1", 0},    // 10001 steps: the first is not counted
        {factors(10003, "*"), "1*1", 1},  // one operator left over
        {factors(10002, "^"), "1", 0},
        {factors(10003, "^"), "1^1", 1},
        // 10001 powers use the whole cap; the product phase makes one step and stops.
        {factors(10002, "^") + "*2*3", "2*3", 1},
        {factors(10002, "^") + "*2", "2", 0},
    };
    for (const Row& row : rows) {
        CEvaluator evaluator;
        CString text = row.text;
        evaluator.EvaluateFlat(&text);
        EXPECT_STREQ(text, row.left) << row.left;
        EXPECT_EQ(evaluator.m_bError, row.error) << row.left;
        EXPECT_STREQ(evaluator.m_strError, row.error ? "Too big or tricky expression to handle." : "") << row.left;
    }
}

TEST(ProductsTest, FlatEvaluationStopsAtAFlagSetOnEntry)
{
    CEvaluator evaluator;
    evaluator.m_bError = 1;
    CString text = "2*3+1";
    evaluator.EvaluateFlat(&text);
    EXPECT_STREQ(text, "2*3+1");
}

TEST(ProductsTest, PopTermKeepsTheOperatorSignForTheNextTerm)
{
    CEvaluator evaluator;
    CString text = "1e+5-2+3";
    EXPECT_STREQ(evaluator.PopTerm(&text), "1e+5");
    EXPECT_STREQ(text, "-2+3");
    EXPECT_STREQ(evaluator.PopTerm(&text), "-2");
    EXPECT_STREQ(evaluator.PopTerm(&text), "+3");
    EXPECT_STREQ(text, "");
    EXPECT_STREQ(evaluator.PopTerm(&text), "");
}
