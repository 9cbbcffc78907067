// What a user types comes out as they meant it: the binary rounding of decimal fractions
// never changes a whole number, a zero or a digit shown.
#include "decimal_source.h"
#include "function_call.h"

#include <cstdint>
#include <string>

namespace {

TEST(AsMeantTest, RoundingNeverChangesWhatIsShown)
{
    const ExpressionRow rows[] = {
        // A real read as a whole number: 4.35*100 is 434.99999999999994 in binary.
        {"int(4.35*100)", "435"},
        {"floor(4.35*100)", "435"},
        {"int(-4.35*100)", "-435"},
        {"floor(-4.35*100)", "-435"},
        {"int(19.99*100)", "1999"},
        {"floor(0.29*100)", "29"},
        {"int(0.7/0.1)", "7"},
        {"floor(log(1000,10))", "3"},
        {"!((0.1+0.7)*10-5)", "6"},
        {"!(sqrt(6)^2)", "720"},
        {"student(1,0.7/0.1+1,2)", "0.914381"}, // 8 degrees of freedom, not 6
        {"floor(2.999999999)", "2"},             // nine nines are typed, not rounding
        {"int(123456789012345.67)", "123456789012345.000000"}, // from 1e14 up, never rounded
        // Sums that cancel to within their own rounding are 0.
        {"0.1+0.2-0.3", "0.000000"},
        {"0.3-0.1-0.2", "0.000000"},
        {"1.1*1.1-1.21", "0.000000"},
        {"549.13-538.7-10.43", "0.000000"},
        {"1e12-1e12+0.001", "0.001000"},         // a term after an exact cancellation is kept
        {"1e9+0.000001-1e9", "0.000001"},
        {"1+1e-9-1", "1e-009"},
        {"floor(1.1+1.1+1.1+1.1+1.1+1.1+1.1+1.1+1.1+1.1)", "11"},
        {"sum(0.1,0.2,-0.3)", "0"},
        {"mean(0.1,0.2,-0.3)", "0"},
        {"sigma(0.3,0.1+0.2)", "0"},
        {"1/(0.8+0.4-1.2)", "Attempt to devide by technical zerro."},
        {"if(0.1+0.2-0.3,-1,0,1)", "0"},
        {"if(sin(pi),-1,0,1)", "0"},
        // Powers: pow() for a real exponent; a whole real exponent of a base <= 0.
        {"10^9.0", "1000000000.000000"},
        {"10^12.0", "1000000000000.000000"},
        {"2^1024.0", "Too large number"},
        {"(-2)^2.0", "4"},
        {"pow(-2,2.0)", "4"},
        {"pow(-2,0.7/0.1)", "-128"},
        {"pow(-2,10^1.0)", "1024"},
        {"0^(0.07*100)", "0"},
        {"(-1)^2147483648", "1"},
        {"(-10)^(0.7/0.1*7)", "Too large number"}, // 10^49, past the limit of "^"
        {"pow(-10,0.7/0.1*7)", "-10000000000000000000000000000000000000000000000000.000000"},
        {"(-2)^0.5", "Pow of negative double"},
        {"0^0.5", "Pow of negative double"},
        {"pow(-2,2.5)", "Attempt to take float power of negative number."},
        // pi and the angle factors at full precision.
        {"2*pi*6371000", "40030173.592041"},
        {"pi*10000^2", "314159265.358979"},
        {"degree(pi)", "180"},
        {"rad(180)", "3.141593"},
        {"pi()", "3.141593"},
        // Trigonometric zeros and poles.
        {"sin(pi)", "0"},
        {"cos(pi/2)", "0"},
        {"tan(2*pi)", "0"},
        {"ctan(pi/2)", "0"},
        {"tan(pi/2)", "Too large number"},
        {"ctan(pi)", "Too large number"},
        {"sin(1e-10)", "1e-010"},
        {"sin(1e20)", "-0.645251"},              // far out, values are taken as they come
        // The result shown starts from its shortest digits.
        {"123456789012.1", "123456789012.100000"},
        {"1e23", "100000000000000000000000.000000"},
        {"2^56", "72057594037927936.000000"},
        {"e*4294967296", "11674931554.542681"},  // 17 shortest digits: as before
        {"0.0000005", "0.000001"},
        {"1e-7", "1e-007"},
        // Quadratic roots without cancellation, and the half-width to the last digit.
        {"solve2m(1,-1e8,1)", "1e-008"},
        {"solve2p(1e-5,1e6,2e6)", "-2.000000"},
        {"solve2p(1,-3,2)", "2"},
        {"solve2m(1,-3,2)", "1"},
        {"solve2p(1,2,0)", "0"},
        {"solve2m(1,2,0)", "-2"},
        {"trust(1,10,0.95)", "2.262157"},
        {"trust(2,10,0.99)", "6.499671"},
        {"trust(1,10,0)", "0"},
    };
    ExpectExpressions(rows);
}

// The texts the handlers give: a root of 0 is "0", where the formula gave "-0".
TEST(AsMeantTest, ZeroRootsAreNeverNegative)
{
    const FunctionRow rows[] = {
        {"solve2p", "-1,2,0", "0"},
        {"solve2m", "-1,-2,0", "0"},
        {"solve2p", "1,2,0", "0"},
        {"solve2m", "1,-2,0", "0"},
        {"solve2p", "1,-2,0", "2"},
    };
    ExpectRows(rows);
}

// Every answer is known by construction, counted in integers.
TEST(AsMeantTest, DecimalArithmeticComesOutAsCountedInIntegers)
{
    DecimalSource source(20261212);
    for (int i = 0; i < 1500; ++i) {
        const DecimalSource::Decimal a = source.Next();
        const DecimalSource::Decimal b = source.Next();

        // Whole hundredths of a: int truncates toward 0, floor toward minus infinity.
        const std::string strHundredths = "(" + a.text + "*100)";
        EXPECT_EQ(Shown("int" + strHundredths), std::to_string(a.thousandths / 10)) << a.text;
        EXPECT_EQ(Shown("floor" + strHundredths), std::to_string(FloorDivide(a.thousandths, 10))) << a.text;

        // Sums that are 0 by construction.
        const bool bReal = IsRealText(a.text) || IsRealText(b.text);
        const std::string strZero = bReal ? "0.000000" : "0";
        const std::string strSum = a.text + "+" + b.text;
        const std::string strDifference = a.text + "-" + b.text;
        for (const std::string& strCancelling :
             {strSum + "-(" + strSum + ")", strDifference + "-(" + strDifference + ")",
              strSum + "-" + a.text + "-" + b.text, strDifference + "+" + b.text + "-" + a.text,
              b.text + "-(" + strSum + ")+" + a.text}) {
            EXPECT_EQ(Shown(strCancelling), strZero) << strCancelling;
            EXPECT_EQ(Shown("if(" + strCancelling + ",-1,0,1)"), "0") << strCancelling;
        }

        // k copies of a, added: the sum, and its floor.
        const int nCopies = 2 + static_cast<int>(source.Below(19));
        std::string strCopies = a.text;
        for (int k = 1; k < nCopies; ++k)
            strCopies += "+" + a.text;
        const std::int64_t nTotal = a.thousandths * nCopies;
        EXPECT_EQ(Shown(strCopies), SumShown(nTotal, IsRealText(a.text))) << strCopies;
        EXPECT_EQ(Shown("floor(" + strCopies + ")"), std::to_string(FloorDivide(nTotal, 1000))) << strCopies;
    }
}

} // namespace
