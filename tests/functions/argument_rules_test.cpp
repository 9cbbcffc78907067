// How every handler takes its arguments: missing ones read as 0, surplus ones are never
// taken, and a failure inside an argument keeps its own message.
#include "function_call.h"

#include <string>

namespace {

TEST(ArgumentRulesTest, MissingAndSurplusArguments)
{
    const FunctionRow rows[] = {
        {"sin", "", "0"},
        {"sin", "1,2", "0.8414709848078965"}, // every digit of the double
        {"sin", "0,1/0", "0"},          // the surplus argument is never evaluated
        {"solve2p", "1,-3,2,99", "2"},
        {"solve1", "2", "-0"},          // the missing b reads as 0
        {"student", "1,10,2,1/0", "0.9234471762292991"},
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

namespace {

// Arguments at the edges of what a handler can meet: each ends in a number text or in
// the handler's own message, without a crash, a hang or undefined arithmetic.
TEST(ArgumentRulesTest, ExtremeArgumentsEndInAResultOrAMessage)
{
    const ExpressionRow rows[] = {
        {"!(1e9)", "Attempt to take factorial of too large number."},
        {"int(1e300)/1e300", "1"},     // the whole value keeps its size
        {"floor(-1e300)/1e300", "-1"},
        {"exp(-1e9)", "0"},
        {"pow(10,1e9)", "Too large number"},
        {"pow(-10,2147483647)", "Too large number"},
        {"solve2p(1e200,1e200,1e200)", "Undefined result."}, // infinity minus infinity
        {"trust(1,1,1)", "0"},           // never reached: ends at the evaluation limit
        {"trust(1,2,1)", "6366197.718520"}, // one degree of freedom: tan(pi/2 * 0.9999999)
        {"trust(1,2147483647,1)", "5.743974"}, // 100 degrees, p searched as 0.9999999
        {"student(1,2147483647,2)", "0.951788"},
        {"int(gauss(1e-300))", "0"},     // a random value of size about 1e-300
        {"if(,,,)", "0"},
        {"log(,)", "Attempt to take logariphm of wrong argument."},
    };
    ExpectExpressions(rows);
}

// "sigma" of n arguments, 5 and 1.5*2 in turn (their sigma is 1), then the given tail.
std::string SigmaOfAlternatingValues(int nCount, const char* pszTail)
{
    std::string strExpression = "sigma(";
    for (int i = 0; i < nCount; ++i)
        strExpression += i % 2 ? "1.5*2," : "5,";
    return strExpression + pszTail + ")";
}

TEST(ArgumentRulesTest, ListsLongerThanTheCapAreRefused)
{
    // Each argument is evaluated on its own, so the cap counts arguments, not terms.
    EXPECT_EQ(g_evaluator.Evaluate(SigmaOfAlternatingValues(9999, "1.5*2").c_str()).str(), "1");
    // The argument after the 10000th is not evaluated: the cap's message stands.
    EXPECT_EQ(g_evaluator.Evaluate(SigmaOfAlternatingValues(10000, "1/0").c_str()).str(),
              "Too big or tricky expression to handle.");
}

} // namespace
