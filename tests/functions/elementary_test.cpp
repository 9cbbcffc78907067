#include "function_call.h"

namespace {

const char* const kLogArgument = "Attempt to take logariphm of wrong argument.";

TEST(ElementaryFunctionsTest, ValuesAndRefusals)
{
    // A real result is written with every digit of its double, no longer cut to six.
    const FunctionRow rows[] = {
        {"sqrt", "2", "1.4142135623730951"}, // every digit of the double
        {"sqrt", "0", "0"},
        {"sqrt", "-4", "", "Attempt to take sqrt from negative number."},
        {"exp", "0", "1"},
        {"exp", "100", "2.6881171418161356e+043"}, // the limit itself is accepted
        {"exp", "101", "", "Too big argument for exp()."},
        {"pow10", "40", "1e+040"},
        {"pow10", "41", "", "Attempt to take power of 10 for too large number."},
        {"ln", "1", "0"},
        {"ln", "0.0000004", "-14.73180128983843"}, // arrives as '4e-007', not as 0
        {"log10", "1000", "3"},
        {"log10", "-1", "", kLogArgument},
        {"log", "8,2", "3"},
        {"log", "0,1/0", "", kLogArgument}, // the base is never evaluated
        {"log", "8", "", "Attempt to take logariphm of wrong base."},
        {"log", "8,1", "", "Attempt to take logariphm of wrong base."},
        {"log", "1,1", "", "Attempt to take logariphm of wrong base."},
        {"log", "8,0.5", "-3"},
        {"pow", "-2,3", "-8"},
        {"pow", "-2,4/2", "4"},     // the exponent's text '2' is an integer text
        {"pow", "-2,2.0", "4"},     // a real exponent that is whole
        {"pow", "-2,0.7/0.1", "-128"}, // 6.999999999999999 counts as 7
        {"pow", "-2,2.5", "", "Attempt to take float power of negative number."},
        {"pow", "2", "1"},
        {"pow", "2,0.5", "1.4142135623730951"},
        {"abs", "-3.5", "3.5"},
        {"%", "50", "0.5"},
        {"pct", "50", "0.5"},
        {"sin", "1", "0.8414709848078965"},
        {"cos", "0", "1"},
        {"tan", "1", "1.5574077246549023"},
        {"ctan", "1", "0.6420926159343306"},
        {"ctan", "0", "", "Too large number"},
        {"atan", "1", "0.7853981633974483"},
        {"asin", "1", "1.5707963267948966"},
        {"asin", "1.0000004", "", "Argument of asin is out of -1 - 1 range."}, // arrives as typed
        {"asin", "1.5", "", "Argument of asin is out of -1 - 1 range."},
        {"acos", "-1", "3.141592653589793"},
        {"acos", "-1.5", "", "Argument of acos is out of -1 - 1 range."},
        {"actan", "1", "0.7853981633974483"},
        {"actan", "-1", "2.356194490192345"}, // shifted by pi
        {"actan", "0", "1.5707963267948966"}, // 0 takes the branch of positive x
        {"actan", "-0.0000001", "1.5707964267948964"}, // a small negative keeps its sign: just past pi/2
        {"actan", "-2", "2.677945044588987"},
        {"degree", "3.141592653589793", "180"},
        {"rad", "180", "3.141592653589793"},
        {"degree", "3.14159265359", "180.00000000001185"}, // pi to 12 digits is a little above pi
    };
    ExpectRows(rows);
}

TEST(ElementaryFunctionsTest, IntAndFloorWriteIntegerTextsWithinThirtyTwoBits)
{
    const FunctionRow rows[] = {
        {"int", "-2.7", "-2"},
        {"int", "2147483647.9", "2147483647"},
        {"int", "-2147483648.9", "-2147483648"},
        {"int", "2147483648.0", "2.147483648e+009"}, // beyond 32 bits a real text, every digit kept
        {"int", "3e9", "3e+009"},
        {"int", "-3e9", "-3e+009"},
        {"int", "1e300", "1e+300"},
        {"floor", "2.7", "2"},
        {"floor", "-2.7", "-3"},
        {"floor", "-3", "-3"},
        {"floor", "-0.5", "-1"},
        {"floor", "-2147483647.5", "-2147483648"},
        {"floor", "-2147483648.5", "-2.147483649e+009"}, // the step down leaves the 32-bit range
        {"floor", "-3e9", "-3e+009"},
        {"floor", "3e9", "3e+009"},
    };
    ExpectRows(rows);
}

TEST(ElementaryFunctionsTest, Factorial)
{
    const FunctionRow rows[] = {
        {"!", "0", "1"},
        {"!", "0.5", "1"},
        {"!", "1", "1"},
        {"!", "5", "120"},
        {"!", "3.5", "7"},   // 3.5 / 3 * 3!
        {"!", "13", "6.2270208e+009"},
        {"!", "25", "1.5511210043330986e+025"},
        {"!", "26", "4.0329146112660565e+026"}, // the product all the way up
        {"!", "100", "9.33262154439441e+157"},
        {"!", "99.5", "9.379755996638826e+155"}, // 99.5 / 99 * 99!
        {"!", "-1", "", "Attempt to take factorial of negative number."},
        {"!", "101", "", "Attempt to take factorial of too large number."},
        {"!", "1e9", "", "Attempt to take factorial of too large number."},
    };
    ExpectRows(rows);
}

TEST(ElementaryFunctionsTest, ConditionalEvaluatesOnlyTheChosenBranch)
{
    const FunctionRow rows[] = {
        {"if", "-5,1,2,3", "1"},
        {"if", "0,1,2,3", "2"},
        {"if", "5,1,2,3", "3"},
        {"if", "5", "0"},               // the missing branch reads as 0
        {"if", "1,1/0,0,5", "5"},       // the failing branch is never evaluated
        {"if", "0.0000001,1,2,3", "3"}, // the condition keeps its value, 1e-007
        {"if", "1,1,2,2*3.5", "7"},
    };
    ExpectRows(rows);

    const ExpressionRow expressions[] = {
        // Parentheses inside a branch are reduced before the condition is looked at.
        {"if(1,sqrt(-1),0,5)", "Attempt to take sqrt from negative number."},
        {"degree(pi)", "180"},          // pi and the factor 180/pi both hold every digit
    };
    ExpectExpressions(expressions);
}

} // namespace
