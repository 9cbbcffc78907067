#include "evaluator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EvaluationRow {
    const char* expression;
    const char* result;
};

std::string Nested(int nGroups, const char* pszInner)
{
    return std::string(static_cast<size_t>(nGroups), '(') + pszInner + std::string(static_cast<size_t>(nGroups), ')');
}

} // namespace

TEST(DriverTest, WorkedExamples)
{
    const EvaluationRow rows[] = {
        {"2*(3+4)", "14"},
        {"7/2", "3.500000"},  // a real sum is written with six decimals
        {"6/3", "2"},         // '2' from the quotient is an integer text again
        {"1e3+1", "1001.000000"},
        {"-(2)", "-2"},       // the stretch starts at "(", so the "-" stays
        {"2-(-3)", "5"},
        {"2*(-3)", "-6"},
        {" 1 + 2 ", "3"},
        {"1 000", "1000"},    // a blank inside a number splits nothing
        {"5-+3", "2"},
        {"((1))", "1"},
        {"2*(3+4)*(1+1)", "28"},
        {"pi", "3.141593"},
        {"2*pi", "6.283185"},  // the product keeps every digit of the constant
        {"pi()", "3.141593"},
        {"pi(1/0)", "3.141593"},  // the list of pi() is never read
        {"2pi", "2"},
        {"e", "2.718282"},
        {"E", "0.000000"},
        {"", "0"},
        {"()", "0"},
        {"(2+3", "There is no ) bracket corresponding to open."},
        {"2)", "There is no ( bracket corresponding to close."},
        {"(2))", "There is no ( bracket corresponding to close."},
        {"(1)(2)", "The function name 1 is not supported"},
        {"2(3)", "The function name 2 is not supported"},
        {"e(1)", "The function name e is not supported"},
        {"1/0", "Attempt to devide by integer zero."},
        {"(1/0)", "Attempt to devide by integer zero."},
        {"2*(0-3)^2", "18"},  // the written-in negative value is the base
        {"1-(0-3)^2", "-8"},
    };
    CEvaluator evaluator;
    for (const EvaluationRow& row : rows)
        EXPECT_STREQ(evaluator.Evaluate(row.expression), row.result) << row.expression;
}

TEST(DriverTest, FailuresSetTheErrorAndTheNextEvaluationClearsIt)
{
    CEvaluator evaluator;
    EXPECT_STREQ(evaluator.Evaluate("1/0"), "Attempt to devide by integer zero.");
    EXPECT_EQ(evaluator.m_bError, 1);
    EXPECT_STREQ(evaluator.m_strError, "Attempt to devide by integer zero.");

    EXPECT_STREQ(evaluator.Evaluate("1+1"), "2");
    EXPECT_EQ(evaluator.m_bError, 0);
    EXPECT_STREQ(evaluator.m_strError, "");

    EXPECT_STREQ(evaluator.Evaluate("2)"), "There is no ( bracket corresponding to close.");
    EXPECT_STREQ(evaluator.Evaluate("2)"), "There is no ( bracket corresponding to close.");
    EXPECT_STREQ(evaluator.Evaluate("(3)"), "3");
    EXPECT_EQ(evaluator.m_bError, 0);
}

TEST(DriverTest, PassLimit)
{
    CEvaluator evaluator;
    EXPECT_STREQ(evaluator.Evaluate(Nested(9999, "1")), "1");
    // Reported as the result, not as a failure.
    EXPECT_STREQ(evaluator.Evaluate(Nested(10000, "1")), "Too big or tricky expression to handle.");
    EXPECT_EQ(evaluator.m_bError, 0);
    EXPECT_STREQ(evaluator.m_strError, "");
}

TEST(DriverTest, NormalizeFoldsSignPairsOneKindAfterAnother)
{
    struct Row {
        const char* text;
        const char* normalized;
    };
    const Row rows[] = {
        {" 1 + 2 ", "1+2"},
        {"1\t2", "1\t2"},       // only the blank is removed
        {"5-+-+3", "5--3"},     // "--" is left for the sum
        {"2+-+3", "2-3"},
        {"1+++2", "1+2"},
        {"2*pi", "2*3.141592653589793"},
        {"e^2", "2.7182818284590452353602874^2"},
        {"1e3", "1e3"},
        {"exp(1)", "exp(1)"},
        {"pie", "pie"},
        {"pi()", "pi()"},       // a call, not the constant
        {"2pi", "2pi"},
        {"PI+E", "PI+E"},
        {"pi e", "pie"},        // blanks go first, leaving one name
    };
    CEvaluator evaluator;
    for (const Row& row : rows) {
        CString text = row.text;
        evaluator.Normalize(&text);
        EXPECT_STREQ(text, row.normalized) << row.text;
    }
}

TEST(DriverTest, FunctionNameRunsBackToTheNearestNameEnd)
{
    struct Row {
        const char* text;
        int open;
        const char* name;
        int start;
    };
    const Row rows[] = {
        {"2*sqrt(", 6, "sqrt", 2},
        {"2*(", 2, "", 2},
        {"2(", 1, "2", 0},
        {"(", 0, "", 0},
        {"1(", 1, "1", 0},
        {"max(1,a.b)(", 10, "a.b)", 6},  // ")" does not end a name
    };
    CEvaluator evaluator;
    for (const Row& row : rows) {
        int nStart = -1;
        EXPECT_STREQ(evaluator.GetFunctionName(row.text, row.open, &nStart), row.name) << row.text;
        EXPECT_EQ(nStart, row.start) << row.text;
    }
}

TEST(DriverTest, SpliceReplacesTheStretchBothEndsIncluded)
{
    CEvaluator evaluator;
    CString text = "2*(3+4)*2";
    evaluator.Splice(&text, "7", 2, 6);
    EXPECT_STREQ(text, "2*7*2");
    evaluator.Splice(&text, "14", 0, 4);
    EXPECT_STREQ(text, "14");
    evaluator.Splice(&text, "", 0, 0);
    EXPECT_STREQ(text, "4");
}

TEST(DriverTest, ReplaceRepeatedlyStopsAfterTenThousandPasses)
{
    CEvaluator evaluator;
    EXPECT_STREQ(evaluator.ReplaceRepeatedly("++", "+", "1+++++2"), "1+2");
    EXPECT_STREQ(evaluator.ReplaceRepeatedly("x", "y", "abc"), "abc");
    // Each pass takes one "+" from the run after the "-".
    CString text = "1-" + CString('+', 10005) + "2";
    EXPECT_STREQ(evaluator.ReplaceRepeatedly("-+", "-", text), "1-+++++2");
}

TEST(DriverTest, ReplaceWholeWord)
{
    struct Row {
        const char* text;
        const char* name;
        const char* value;
        const char* result;
        int count;
    };
    const Row rows[] = {
        {"a*ab+a", "a", "2", "2*ab+2", 2},
        {"sin(a)", "a", "3", "sin(3)", 1},
        {"a(1)", "a", "3", "a(1)", 0},   // a call is never a word
        {"a[1]", "a", "3", "3[1]", 1},
        {"ba+a", "a", "3", "ba+3", 1},
        {"x + a", "a", "3", "x + 3", 1},
        {"a+1", "a", "2*a", "2*a+1", 1},  // the value is not searched again
        {"x*2", "x", "(x)", "(x)*2", 1},
        {"a,a,a", "a", "", ",,", 3},
        {"aa+a", "aa", "b", "b+a", 1},
        {"aaa", "aa", "b", "aaa", 0},    // no occurrence is a whole word
        {"a+1", "", "7", "a+1", 0},      // an empty name names nothing
        {"", "a", "1", "", 0},
        {"a+a", "a", "a+", "a++a+", 2},
    };
    CEvaluator evaluator;
    for (const Row& row : rows) {
        CString text = row.text;
        EXPECT_EQ(evaluator.ReplaceWholeWord(&text, row.name, row.value), row.count) << row.text << " / " << row.name;
        EXPECT_STREQ(text, row.result) << row.text << " / " << row.name;
    }
}

TEST(DriverTest, ReplaceWholeWordJudgesTheCharacterBeforeInTheChangedText)
{
    // After the first "+a" becomes "", the second one starts the text.
    CEvaluator evaluator;
    CString text = "+a+a";
    EXPECT_EQ(evaluator.ReplaceWholeWord(&text, "+a", ""), 2);
    EXPECT_STREQ(text, "");
    // The second "-a" follows the "*" of the inserted value, not the "a" it followed before.
    text = "(-a-a";
    EXPECT_EQ(evaluator.ReplaceWholeWord(&text, "-a", "1*"), 2);
    EXPECT_STREQ(text, "(1*1*");
}
