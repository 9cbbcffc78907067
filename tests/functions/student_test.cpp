#include "function_call.h"

#include <climits>
#include <cmath>

namespace {

// A real result is written with every digit of its double, and the odd series uses 1/pi.
TEST(StudentTest, TwoSidedProbability)
{
    const FunctionRow rows[] = {
        {"student", "1,10,2", "0.9234471762292991"}, // odd series
        {"student", "1,4,1", "0.6089977810442293"}, // three degrees of freedom: one series term
        {"student", "1,11,2", "0.9266119652292597"}, // even series
        {"student", "1,3,1", "0.5773502691896257"},
        {"student", "1,10.9,2", "0.9234471762292991"}, // n is the whole part of its value
        {"student", "1,2e6,2", "0.9517878212688662"},  // not the 2 before the "e" of '2e+006'
        {"student", "1,2,1", "0.5"},          // one degree of freedom: F is theta/pi + 0.5
        {"student", "1,2,1e9", "0.9999999993633804"}, // theta/pi + 0.5 stays below 1
        {"student", "1,10,0", "0"},
        {"student", "1,10,100", "0.9999999999999949"},
        {"student", "-1,10,2", "-0.9234471762292991"}, // only each F is clamped, not the difference
        {"student", "1,10,-2", "-0.9234471762292991"},
        {"student", "1,200,2", "0.9517878212688662"}, // degrees of freedom capped at 100
        {"student", "1,101,2", "0.9517878212688662"},
        {"student", "1,100,2", "0.9517603066273668"},
        {"student", "1,1,2", "0"},           // no degree of freedom: F is 0.5 everywhere
        {"student", "1,0,2", "0"},
        {"student", "1,-5,2", "0"},
        {"student", "1,-2147483648,2", "0"}, // n - 1 must not wrap
        // s = 0: the infinite or undefined quotient goes through the series unchecked.
        {"student", "0,10,1", "1"},          // odd series: each F clamps
        {"student", "0,10,-1", "-1"},
        {"student", "0,11,1", "", "Undefined result."}, // even series: infinity over infinity
        {"student", "0,10,0", "", "Undefined result."}, // 0 / 0
    };
    ExpectRows(rows);
}

TEST(StudentTest, HalfWidth)
{
    // The search goes on until its interval can shrink no further: every digit is searched.
    const FunctionRow rows[] = {
        {"trust", "1,10,0.95", "2.2621571627982044"}, // the 0.975 quantile of t, 9 degrees
        {"trust", "2,10,0.95", "4.524314325596409"},
        {"trust", "1,11,0.95", "2.228138851986273"},
        {"trust", "1,10,0", "0"},            // p <= 0 needs no search
        {"trust", "1,10,-1", "0"},
        {"trust", "1,10,1", "15.209527650151369"}, // searched as 0.9999999
        {"trust", "1,2,0.95", "12.706204736174676"}, // one degree of freedom: tan(0.475 pi)
        {"trust", "1,1,0.95", "0"},          // never reached: ends at the evaluation limit
        {"trust", "-1,10,0.95", "0"},        // a negative s has no half-width
        {"trust", "0,10,0.95", "0"},
        {"trust", "5e-324,100,0.95", "0"},   // a quarter of s rounds to 0: no doubling grows it
        {"trust", "1,2147483647,0.95", "1.983971518523556"}, // as for 101: capped at 100 degrees
        {"trust", "1,1e10,0.95", "1.983971518523556"},
        {"trust", "1e300,10,0.95", "2.2621571627982044e+300"},
    };
    ExpectRows(rows);
}

TEST(StudentTest, DistributionFunction)
{
    CEvaluator& e = g_evaluator;
    EXPECT_EQ(e.StudentCdf(0, 5.0), 0.5);
    EXPECT_EQ(e.StudentCdf(1, 1.0), 0.75);
    EXPECT_EQ(e.StudentCdf(INT_MIN, 5.0), 0.5);
    EXPECT_EQ(e.StudentCdf(9, 0.0), 0.5);
    EXPECT_EQ(e.StudentCdf(9, 1e6), 1.0);
    EXPECT_EQ(e.StudentCdf(9, -1e6), 0.0);
    EXPECT_EQ(e.StudentCdf(1000, 2.0), e.StudentCdf(100, 2.0));
    EXPECT_TRUE(std::isnan(e.StudentCdf(10, INFINITY))); // undefined F passes the clamp
    EXPECT_EQ(e.StudentCdfScaled(3.0, 2.0, 10, 1.0), e.StudentCdf(9, 1.0));
    EXPECT_EQ(e.StudentTwoSided(1.0, 10, 2.0), e.StudentCdf(9, 2.0) - e.StudentCdf(9, -2.0));
}

} // namespace
