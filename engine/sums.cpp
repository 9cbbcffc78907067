// The sum that ends every flat evaluation, and its term splitter.
#include "evaluator.h"
#include "exact_decimals.h"

#include "number_text.h"

#include <cstdint>

// The sum between steps: a real total keeps its full text.
CString CEvaluator::Sum(CString strText)
{
    return SumTerms(strText, &CEvaluator::RealStepSumText);
}

// Every term is added, in one scan of the text. An integer sum is exact: its total, or a
// term, that does not fit in 32 bits makes it a real sum instead of wrapping. A real sum
// of short decimals is exact too; any other that cancels to within the rounding of its
// terms is 0.
CString CEvaluator::SumTerms(CString strText, RealWriter writeReal)
{
    if (strText.IsEmpty())
        return "0";
    // One pass each, in this order: '1---2' becomes '1+-2' and then '1-2'.
    strText.Replace("--", "+");
    strText.Replace("+-", "-");
    strText.Replace("-+", "-");
    strText.Replace("++", "+");

    BOOL bInteger = IsIntegerText(strText);
    // Terms fit in 32 bits and a text shorter than 2^31 holds fewer than 2^31 of them.
    std::int64_t nTotal = 0;
    CDecimalSum realTotal;
    for (int nStart = 0; nStart < strText.GetLength();) {
        int nEnd = FindTermEnd(strText, nStart);
        CString strTerm = strText.Mid(nStart, nEnd - nStart);
        if (bInteger && IsIntegerOperand(strTerm))
            nTotal += crt::atoi(strTerm);
        else
            bInteger = FALSE;
        realTotal.Add(strTerm);
        nStart = nEnd;
    }
    if (!bInteger)
        return (this->*writeReal)(realTotal.Total());
    // An integer sum has no rounding to cancel; beyond 32 bits it is written as a real.
    if (FitsIntegerRange(nTotal))
        return IntegerText(static_cast<int>(nTotal));
    return (this->*writeReal)(static_cast<double>(nTotal));
}

// The operator sign that ends the first term stays in the text as the next term's sign.
CString CEvaluator::PopTerm(CString* pText)
{
    int nEnd = FindTermEnd(*pText, 0);
    CString strTerm = pText->Left(nEnd);
    pText->Delete(0, nEnd);
    return strTerm;
}
