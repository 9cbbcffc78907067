// Function calls as the user reads them: the handler's text after the final sum of the
// expression, or the message that ends the evaluation.
#include "function_call.h"

namespace {

TEST(WholeExpressionTest, FunctionResultsAreNeverSilentlyWrong)
{
    const ExpressionRow rows[] = {
        {"student(0,10,0)", "Undefined result."}, // 0/0 as t
        {"log(8,1)", "Attempt to take logariphm of wrong base."},
        {"ctan(0)", "Too large number"},
        {"int(1e10)", "10000000000.000000"},
        {"floor(-2147483648.5)", "-2147483649.000000"}, // a real text beyond 32 bits
        {"sigma(0.1,0.1,0.1)", "0"},
        {"sigma(100000001,100000002)", "0.500000"},
        {"student(1,2,1)", "0.500000"},  // theta/pi + 0.5 with one degree of freedom
        {"trust(1,2,0.95)", "12.706205"}, // searched to the last digit: tan(0.475 pi)
        {"actan(0)", "1.570796"},
        {"actan(-1)", "2.356194"}, // negative values are shifted by pi
    };
    ExpectExpressions(rows);
}

} // namespace
