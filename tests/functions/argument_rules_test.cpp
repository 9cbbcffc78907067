// How every handler takes its arguments: missing ones read as 0, surplus ones are never
// taken, and a failure inside an argument keeps its own message.
#include "function_call.h"

namespace {

TEST(ArgumentRulesTest, MissingAndSurplusArguments)
{
    const FunctionRow rows[] = {
        {"sin", "", "0"},
        {"sin", "1,2", "0.841471"},
        {"sin", "0,1/0", "0"},          // the surplus argument is never evaluated
        {"solve2p", "1,-3,2,99", "2"},
        {"solve1", "2", "-0"},          // the missing b reads as 0
        {"student", "1,10,2,1/0", "0.923621"},
    };
    ExpectRows(rows);
}

TEST(ArgumentRulesTest, FailureInsideAnArgumentKeepsItsMessage)
{
    const ExpressionRow rows[] = {
        {"ln(1/0)", "Attempt to devide by integer zero."}, // '1/0' reads as 1, which ln accepts
        {"ln(0/0)", "Attempt to take logariphm of wrong argument."}, // '0/0' reads as 0
        {"sum(1/0,2)", "Attempt to devide by integer zero."},
        {"sqrt(1.0/0)", "Attempt to devide by technical zerro."},
        {"trust(1,10/0,0.95)", "Attempt to devide by integer zero."},
        {"rand(1/0)", "Attempt to devide by integer zero."},
        {"solve1(0,1/0)", "Attempt to devide on too close to 0 at solve1 function."},
        {"max(1,sin(0))", "1"},
    };
    ExpectExpressions(rows);
}

TEST(ArgumentRulesTest, LaterEvaluationStartsClean)
{
    EXPECT_EQ(g_evaluator.Evaluate("sqrt(-1)").str(), "Attempt to take sqrt from negative number.");
    EXPECT_EQ(g_evaluator.m_bError, 1);
    EXPECT_EQ(g_evaluator.Evaluate("sqrt(4)").str(), "2");
    EXPECT_EQ(g_evaluator.m_bError, 0);
    EXPECT_EQ(g_evaluator.m_strError.str(), "");
}

} // namespace
