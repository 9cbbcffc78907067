/*
 * Checks how CEvaluator::DispatchFunction turns a function name and its argument list text into a
 * result text, and how PopArgument takes such a list apart. An unsupported name returns "0", sets
 * m_bError to 1 and puts "The function name X is not supported" into m_strError. The tests rely on
 * the absence of that message to show that a name of the table reached its handler. The Evaluate
 * rows show which name text the driver passes on for text glued to a bracket.
 */
#include "evaluator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(DispatchTest, PiNeverReadsItsList)
{
    // Each list would fail if it were read, so a clear error flag afterwards shows that pi ignores
    // its list.
    for (const char* list : {"", "1/0", "1,2,3", "x)("}) {
        CEvaluator evaluator;
        // The constant comes back with all its digits, not rounded to the six decimals that
        // Evaluate writes.
        EXPECT_STREQ(evaluator.DispatchFunction("pi", list), "3.1415926535897932384626433") << list;
        EXPECT_EQ(evaluator.m_bError, 0) << list;
    }
}

TEST(DispatchTest, EveryNameOfTheTableReachesAHandler)
{
    const char* names[] = {
        "%", "!", "ln", "pi", "if", "exp", "log", "sin", "sum", "cos", "abs", "tan", "int",
        "rad", "min", "max", "pow", "pct", "asin", "acos", "atan", "sqrt", "rand", "mean",
        "ctan", "actan", "log10", "gauss", "sigma", "trust", "pow10", "floor", "student",
        "solve1", "solve2p", "solve2m", "degree",
    };
    for (const char* name : names) {
        CEvaluator evaluator;
        evaluator.DispatchFunction(name, "1,2,3,4");
        // Only the unsupported message is ruled out; a handler may still fail on "1,2,3,4" with a
        // message of its own.
        EXPECT_EQ(evaluator.m_strError.Find("is not supported"), -1) << name;
    }
    CEvaluator evaluator;
    // "pct" and "%" must give the same text for the same list.
    EXPECT_STREQ(evaluator.DispatchFunction("pct", "50"), evaluator.DispatchFunction("%", "50"));
}

TEST(DispatchTest, NamesOutsideTheTableAreNotSupported)
{
    const char* names[] = {
        "SIN", "Pi",     // names are compared case-sensitively
        "2sin",          // the driver cuts what is glued to a name as part of it
        "grad", "lambertw", "v_coeff", "su",  // reserved, but no function has them
        "p", "pii", "sinh", "sqr", "studentt", "solve3", "degrees", "pi ", " pi", "x",
    };
    for (const char* name : names) {
        CEvaluator evaluator;
        // Even with the list "1/0", the expected message names the function, not a division by
        // zero.
        EXPECT_STREQ(evaluator.DispatchFunction(name, "1/0"), "0") << name;
        EXPECT_EQ(evaluator.m_bError, 1) << name;
        EXPECT_STREQ(evaluator.m_strError, (std::string("The function name ") + name + " is not supported").c_str());
    }
}

TEST(DispatchTest, TheMessageHoldsTheNameExactly)
{
    CEvaluator evaluator;
    // Format specifiers in the name must appear literally, so the name is inserted as plain text.
    evaluator.DispatchFunction("%s%d", "");
    EXPECT_STREQ(evaluator.m_strError, "The function name %s%d is not supported");
}

TEST(DispatchTest, CallsInExpressions)
{
    struct Row {
        const char* expression;
        const char* result;
    };
    const Row rows[] = {
        {"SIN(0)", "The function name SIN is not supported"},
        {"2sin(0)", "The function name 2sin is not supported"},
        {"grad(1)", "The function name grad is not supported"},
        {"sin(foo(1))", "The function name foo is not supported"},  // the inner call comes first
        {"2*pi(1)", "6.283185"},    // the product keeps every digit of pi
        {"pi()*pi()", "9.869604"},
    };
    // One evaluator serves every row, which works because each Evaluate clears the error left by
    // the row before.
    CEvaluator evaluator;
    for (const Row& row : rows)
        EXPECT_STREQ(evaluator.Evaluate(row.expression), row.result) << row.expression;
}

TEST(DispatchTest, PopArgumentTakesTheListApartAtItsCommas)
{
    struct Row {
        const char* list;
        std::vector<const char*> arguments;  // successive calls until the list is empty
    };
    const Row rows[] = {
        {"1,,2", {"1", "", "2"}},
        {",5", {"", "5"}},
        {"7", {"7"}},
        {"1,", {"1"}},              // the last call leaves the list empty and returns ""
        {" 1 , 2", {" 1 ", " 2"}},  // nothing is trimmed
        {"", {}},
    };
    CEvaluator evaluator;
    // After the expected calls the list must be empty, and a further PopArgument on an empty list
    // returns "" and keeps it empty. For "1,,2" the calls give "1", then "", then "2".
    for (const Row& row : rows) {
        CString list = row.list;
        for (const char* argument : row.arguments)
            EXPECT_STREQ(evaluator.PopArgument(list), argument) << row.list;
        EXPECT_STREQ(list, "") << row.list;
        EXPECT_STREQ(evaluator.PopArgument(list), "") << row.list;
        EXPECT_STREQ(list, "") << row.list;
    }
}
