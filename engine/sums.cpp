// The sum that ends every flat evaluation, and its term splitter.
#include "evaluator.h"

#include "number_text.h"

#include <algorithm>
#include <cstdint>

namespace {

// A sum adds this many terms; whatever follows the last of them is dropped.
constexpr int kSumTerms = 11;

} // namespace

CString CEvaluator::Sum(CString strText)
{
    if (strText.IsEmpty())
        return "0";
    // One pass each, in this order: '1---2' becomes '1+-2' and then '1-2'.
    strText.Replace("--", "+");
    strText.Replace("+-", "-");
    strText.Replace("-+", "-");
    strText.Replace("++", "+");

    CString strTotal;
    if (IsIntegerLiteral(strText)) {
        std::uint32_t nTotal = 0; // wraps as 32-bit two's complement
        for (int i = 0; i < kSumTerms; ++i)
            nTotal += static_cast<std::uint32_t>(crt::atoi(PopTerm(&strText)));
        strTotal = IntegerText(static_cast<int>(nTotal));
    } else {
        double dTotal = 0;
        for (int i = 0; i < kSumTerms; ++i)
            dTotal += crt::atof(PopTerm(&strText));
        strTotal.Format("%f", dTotal);
    }
    return strTotal;
}

// The operator sign that ends the first term stays in the text as the next term's sign.
CString CEvaluator::PopTerm(CString* pText)
{
    if (pText->IsEmpty())
        return "";
    int nPlus = FindBinaryPlus(*pText);
    int nMinus = FindBinaryMinus(*pText);
    if (nPlus < 0 && nMinus < 0) {
        CString strTerm = *pText;
        pText->Empty();
        return strTerm;
    }
    int nEnd = nPlus < 0 ? nMinus : (nMinus < 0 ? nPlus : std::min(nPlus, nMinus));
    CString strTerm = pText->Left(nEnd);
    pText->Delete(0, nEnd);
    return strTerm;
}
