// The steps every built-in function handler shares: taking an argument off the list,
// evaluating it, and refusing a value.
#include "evaluator.h"
#include "number_text.h"

namespace {

// The list functions take at most this many arguments; a list that goes on is refused.
constexpr int kListArgumentLimit = 10000;

} // namespace

CString CEvaluator::TakeEvaluatedArgument(CString& strList)
{
    CString strArgument = PopArgument(strList);
    // The outcome is not looked at: a failure has set the flag, which the driver tests
    // after the call, and the text stays as the failed step left it.
    EvaluateFlat(&strArgument);
    return strArgument;
}

double CEvaluator::TakeArgumentValue(CString& strList)
{
    return crt::atof(TakeEvaluatedArgument(strList));
}

BOOL CEvaluator::TakeListValue(CString& strList, int* pnCount, double* pdValue)
{
    if (*pnCount >= kListArgumentLimit)
        return FALSE;
    CString strArgument = PopArgument(strList);
    if (strArgument.IsEmpty())
        return FALSE;
    EvaluateFlat(&strArgument);
    *pdValue = crt::atof(strArgument);
    ++*pnCount;
    return TRUE;
}

BOOL CEvaluator::ListGoesOnPastCap(CString& strList, int nCount)
{
    // The loop stops at the cap without taking the next argument; one that is there
    // would be left out of the result silently.
    return nCount >= kListArgumentLimit && !PopArgument(strList).IsEmpty();
}

CString CEvaluator::RefuseArgument(LPCSTR pszMessage)
{
    ReportError(pszMessage);
    return CString();
}
