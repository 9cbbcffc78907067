#include "function_call.h"

namespace {

TEST(SolversTest, RootsAndRefusals)
{
    // A real result is written with every digit of its double, no longer cut to six.
    const FunctionRow rows[] = {
        {"solve1", "2,-6", "3"},
        {"solve1", "3,1", "-0.3333333333333333"},
        {"solve1", "2,0", "-0"}, // the quotient is negated after the division
        {"solve1", "0,1", "", "Attempt to devide on too close to 0 at solve1 function."},
        {"solve1", "0.0000001,1", "-1e+007"}, // the small coefficient keeps its value
        {"solve2p", "1,-3,2", "2"},
        {"solve2m", "1,-3,2", "1"},
        {"solve2p", "1,2,1", "-1"}, // a discriminant of exactly 0 passes
        {"solve2m", "1,2,1", "-1"},
        {"solve2p", "1,0,-2", "1.4142135623730951"},
        {"solve2m", "1,0,-2", "-1.4142135623730951"},
        {"solve2p", "1,0,1", "", "Discriminant is less than 0 at solve2p function."},
        {"solve2m", "1,0,1", "", "Discriminant is less than 0 at solve2m function."},
        {"solve2p", "0,1,1", "", "Attempt to devide on too close to 0 at solve2p function."},
        {"solve2m", "0,1/0,1", "", "Attempt to devide on too close to 0 at solve2m function."},
    };
    ExpectRows(rows);
}

TEST(SolversTest, NegativeZeroRootShowsAsZero)
{
    EXPECT_EQ(g_evaluator.Evaluate("solve1(2,0)").str(), "0");
}

} // namespace
