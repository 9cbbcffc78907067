// Decimals as typed are added and multiplied exactly: a difference of two nearby decimals,
// a number in scientific notation and a product show their true value.
#include "decimal_source.h"
#include "function_call.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

TEST(ExactDecimalsTest, SumsAndProductsOfDecimalsAsTyped)
{
    const ExpressionRow rows[] = {
        {"int((78123.12-78122.83)*100)", "29"},
        {"int(sum(78123.12,-78122.83)*100)", "29"},
        {"int((9.1-8.9)*10)", "2"},
        {"int(mean(9.1,-8.9)*20)", "2"},
        {"floor((0.83-0.79)*100)", "4"},
        {"int((-8.13+9.1)*100)", "97"},
        {"1.000000000001-1", "1e-012"},
        {"1e10+0.000001-1e10", "0.000001"},
        {"10-2.0000005", "8.000000"},
        {"1.5d2+0.1-150", "0.100000"},           // the exponent marked "d" is read as atof reads it
        {"6.022*10^23", "602200000000000000000000.000000"},
        // 10^23 lies halfway between two doubles; it is the one "1e23" reads as, so the
        // product rounds once (pow's other one would leave it two units off).
        {"10^23", "100000000000000000000000.000000"},
        {"5730.72*10^23", "573072000000000000000000000.000000"},
        {"8.807*9999999999", "88069999991.193000"},
        {"0.07*100", "7"},                        // a whole product is an integer text, as before
        {"(0.1+0.2)*10-3", "0"},
        {"sum(0.1,0.2)*10", "3"},
        {"mean(0.1,0.2)*20", "3"},
        {"0*1e400", "0"},                         // as typed, 0 times 10^400 is 0: no infinity is formed
        // The result shown takes a neighbouring double's short digits: pow10 gives 10^23
        // one unit above the double that 1e23 reads as.
        {"pow10(23)", "100000000000000000000000.000000"},
        {"2.0000004999999996", "2.000001"},       // next to 2.0000005, a tie
        // A term of 16 or more digits is a double's full text and carries its rounding.
        {"pi*9999999999", "31415926532.756340"},
        {"4186.860917138121-4186.860917138114", "7.27596e-012"},
        {"1/3*3-1", "0"},
        {"sqrt(2)^2-2", "0.000000"},
        {"sigma(9.1,8.9)", "0.100000"},           // sigma adds in doubles, as before
        // Digits spanning more places than the exact work holds, and products beyond a
        // double's range, are computed as before.
        {"1e300+1e-300-1e300", "0.000000"},
        {"1e200*1e200", "Too large number"},
        {"1e-200*1e-200", "0"},
        {"1e308+1e308", "Too large number"},
        // Between 1e9 and 2^64 six decimals need every digit; 13 to 15 may be a true value.
        {"2^56", "72057594037927936.000000"},
        {"2147483648*pi", "6746518852.261009"},
        {"!(42)", "1405006117752879800000000000000000000000000000000000.000000"},
    };
    ExpectExpressions(rows);
}

// The digits of a product of thousandths: millionths, as the input line shows them.
std::string ProductShown(std::int64_t nMillionths)
{
    if (nMillionths % 1000000 == 0 && nMillionths / 1000000 > -1000000 && nMillionths / 1000000 < 1000000)
        return std::to_string(nMillionths / 1000000); // a whole product below 1e6 is an integer text
    return DecimalText(nMillionths, 6, 6);
}

int SignificantDigits(std::int64_t nValue)
{
    std::string strDigits = std::to_string(std::llabs(nValue));
    strDigits.erase(strDigits.find_last_not_of('0') + 1);
    return static_cast<int>(strDigits.size());
}

std::string WithDecimals(const std::string& strShown)
{
    return IsRealText(strShown) ? strShown : strShown + ".000000";
}

// Every answer is known by construction, counted in integers.
TEST(ExactDecimalsTest, DecimalArithmeticComesOutAsCountedInIntegers)
{
    DecimalSource source(20261213);
    for (int i = 0; i < 2000; ++i) {
        const DecimalSource::Decimal a = source.Next();
        const DecimalSource::Decimal b = source.Next();

        // (a - b) scaled to whole tenths, hundredths or thousandths.
        const int nPlaces = 1 + static_cast<int>(source.Below(3));
        const std::int64_t nScale = PowerOfTen(nPlaces);
        const std::string strScaled = "((" + a.text + "-" + b.text + ")*" + std::to_string(nScale) + ")";
        const std::int64_t nScaled = (a.thousandths - b.thousandths) * nScale;
        EXPECT_EQ(Shown("int" + strScaled), std::to_string(nScaled / 1000)) << strScaled;
        EXPECT_EQ(Shown("floor" + strScaled), std::to_string(FloorDivide(nScaled, 1000))) << strScaled;

        // m*10^n shows the digits of the text typed in scientific notation (m e n), though
        // a whole m times 10^9 may be an integer text without decimals.
        if (a.thousandths != 0) {
            const std::string strExponent = std::to_string(9 + source.Below(31));
            EXPECT_EQ(WithDecimals(Shown(a.text + "*10^" + strExponent)), Shown(a.text + "e" + strExponent))
                << a.text << "*10^" << strExponent;
        }

        // A product of two decimals up to 1e5, where it has the 15 significant digits
        // that a double always shows (a product of integer texts is an integer product).
        const DecimalSource::Decimal c = source.NextWide();
        const DecimalSource::Decimal d = source.NextWide();
        const std::string strProduct = c.text + "*" + d.text;
        const std::int64_t nMillionths = c.thousandths * d.thousandths;
        if ((IsRealText(c.text) || IsRealText(d.text)) && SignificantDigits(nMillionths) <= 15) {
            EXPECT_EQ(Shown(strProduct), ProductShown(nMillionths)) << strProduct;
        }

        // A sum of 2 to 6 decimals whose last term brings it back to within one unit of
        // 0, so that the rounding of binary terms would show; and its whole thousandths.
        std::string strSum = a.text;
        std::int64_t nTotal = a.thousandths;
        for (int k = 2, nTerms = 2 + static_cast<int>(source.Below(5)); k < nTerms; ++k) {
            const DecimalSource::Decimal term = source.Next();
            strSum += (term.thousandths < 0 ? "" : "+") + term.text;
            nTotal += term.thousandths;
        }
        const std::int64_t nLast = static_cast<std::int64_t>(source.Below(2001)) - 1000 - nTotal;
        strSum += (nLast < 0 ? "" : "+") + DecimalText(nLast, 3, 3);
        nTotal += nLast;
        EXPECT_EQ(Shown(strSum), SumShown(nTotal, true)) << strSum;
        EXPECT_EQ(Shown("floor((" + strSum + ")*1000)"), std::to_string(nTotal)) << strSum;
    }
}

} // namespace
