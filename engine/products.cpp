// The product and quotient step: the leftmost "*" or "/" with its two operands is cut
// out, computed and written back as a number text.
#include "evaluator.h"
#include "exact_decimals.h"
#include "messages.h"

#include "flat_text.h"
#include "number_text.h"

#include <cmath>
#include <cstdint>

BOOL CEvaluator::MulDivStep(CString* pText)
{
    CFlatText text(*pText);
    if (!MulDivStepOn(text))
        return FALSE;
    *pText = text.Text();
    return TRUE;
}

BOOL CEvaluator::MulDivStepOn(CFlatText& text)
{
    if (text.GetLength() == 0)
        return FALSE;
    const char szOperators[] = {m_opChars.times, m_opChars.divide, '\0'};
    int nOperator = text.FindInRest(szOperators);
    if (nOperator < 0)
        return FALSE;

    // Index 0 is never looked at, so a sign there belongs to the left operand.
    int nLeft = 0;
    for (int i = nOperator - 1; i >= 1; --i) {
        if (IsOperatorSign(text[i], text[i - 1])) {
            nLeft = i + 1;
            break;
        }
    }
    // The character just after the operator is never looked at, so the sign of '2*-3'
    // belongs to the right operand.
    int nRight = text.GetLength();
    for (int j = nOperator + 2; j < text.GetLength(); ++j) {
        if (IsProductOperator(text[j]) || IsOperatorSign(text[j], text[j - 1])) {
            nRight = j;
            break;
        }
    }
    CString strLeft = text.Mid(nLeft, nOperator - nLeft);
    CString strRight = text.Mid(nOperator + 1, nRight - nOperator - 1);
    BOOL bTimes = text[nOperator] == m_opChars.times;

    CString strResult;
    if (IsIntegerOperand(strLeft) && IsIntegerOperand(strRight)) {
        int nLeftValue = crt::atoi(strLeft);
        int nRightValue = crt::atoi(strRight);
        if (bTimes) {
            // Exact in 64 bits; a product beyond 32 bits is the real product instead.
            std::int64_t nProduct = std::int64_t{nLeftValue} * nRightValue;
            if (FitsIntegerRange(nProduct))
                strResult = IntegerText(static_cast<int>(nProduct));
            else
                strResult = RealText(static_cast<double>(nLeftValue) * nRightValue);
        } else if (nRightValue == 0) {
            ReportError(messages::kDivideByIntegerZero);
            return FALSE;
        } else {
            // Never an integer division: 7/2 is 3.5.
            strResult = RealText(static_cast<double>(nLeftValue) / nRightValue);
        }
    } else if (bTimes) {
        strResult = RealText(DecimalProduct(strLeft, strRight));
    } else {
        double dRightValue = crt::atof(strRight);
        if (std::fabs(dRightValue) < m_dTiny) {
            ReportError(messages::kDivideByTechnicalZero);
            return FALSE;
        }
        strResult = RealText(crt::atof(strLeft) / dRightValue);
    }
    if (m_bError)
        return FALSE;
    text.ReplaceRange(nLeft, nRight, strResult);
    return TRUE;
}
