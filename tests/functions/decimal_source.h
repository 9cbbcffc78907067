// Decimals with up to three places, as a user types them, with their values counted
// exactly in integers (thousandths), so that a test knows every true answer.
#pragma once

#include "evaluator.h"
#include "seeded_sequence.h"

#include <cstdint>
#include <cstdlib>
#include <string>

inline std::int64_t PowerOfTen(int nPower)
{
    std::int64_t nValue = 1;
    for (int i = 0; i < nPower; ++i)
        nValue *= 10;
    return nValue;
}

// nParts / 10^nDigits written with nPlaces places (at most nDigits); the places left off
// must be zeros.
inline std::string DecimalText(std::int64_t nParts, int nDigits, int nPlaces)
{
    const std::int64_t nOne = PowerOfTen(nDigits);
    const std::int64_t nMagnitude = std::llabs(nParts);
    std::string strText = (nParts < 0 ? "-" : "") + std::to_string(nMagnitude / nOne);
    if (nPlaces > 0) {
        const std::string strFraction = std::to_string(nOne + nMagnitude % nOne).substr(1);
        strText += "." + strFraction.substr(0, static_cast<size_t>(nPlaces));
    }
    return strText;
}

class DecimalSource : public SeededSequence {
public:
    struct Decimal {
        std::string text;
        std::int64_t thousandths;
    };

    explicit DecimalSource(std::uint32_t nSeed) : SeededSequence(nSeed) {}

    // Below 10000 in magnitude, with 0 to 3 places, either sign.
    Decimal Next()
    {
        const int nPlaces = static_cast<int>(Below(4));
        const std::int64_t nThousandths = Below(Below(2) ? 10000000 : 10000);
        return Signed(nThousandths, nPlaces);
    }

    // Below 100000 in magnitude, with 0 to 3 places, either sign.
    Decimal NextWide()
    {
        const int nPlaces = static_cast<int>(Below(4));
        const std::int64_t nThousandths = std::int64_t{Below(100000)} * 1000 + Below(1000);
        return Signed(nThousandths, nPlaces);
    }

private:
    // The thousandths cut to the places, negative one time in three.
    Decimal Signed(std::int64_t nThousandths, int nPlaces)
    {
        const std::int64_t nScale = PowerOfTen(3 - nPlaces);
        const std::int64_t nValue = (Below(3) == 0 ? -1 : 1) * (nThousandths / nScale) * nScale;
        return {DecimalText(nValue, 3, nPlaces), nValue};
    }
};

inline std::int64_t FloorDivide(std::int64_t nValue, std::int64_t nDivisor)
{
    const std::int64_t nQuotient = nValue / nDivisor;
    return nValue % nDivisor < 0 ? nQuotient - 1 : nQuotient;
}

inline bool IsRealText(const std::string& strText)
{
    return strText.find('.') != std::string::npos;
}

inline std::string Shown(const std::string& strExpression)
{
    return g_evaluator.Evaluate(strExpression.c_str()).str();
}

// A sum of thousandths as the input line shows it: six decimals for a real sum.
inline std::string SumShown(std::int64_t nThousandths, bool bReal)
{
    if (!bReal)
        return std::to_string(nThousandths / 1000);
    return DecimalText(nThousandths, 3, 3) + "000";
}
