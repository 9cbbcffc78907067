// The steps every built-in function handler shares: taking an argument off the list,
// evaluating it, and refusing a value.
#include "evaluator.h"
#include "messages.h"
#include "number_text.h"
#include "whole_as_meant.h"

#include <algorithm>
#include <climits>
#include <cmath>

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

int CEvaluator::TakeWholeArgument(CString& strList)
{
    const double dWhole = std::trunc(WholeAsMeant(TakeArgumentValue(strList)));
    return static_cast<int>(std::clamp(dWhole, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

BOOL CEvaluator::TakeListValues(CString& strList, int* pnCount, const std::function<void(const CString&)>& fnTake)
{
    while (*pnCount < kListArgumentLimit) {
        CString strArgument = PopArgument(strList);
        if (strArgument.IsEmpty())
            return TRUE;
        EvaluateFlat(&strArgument);
        ++*pnCount;
        fnTake(strArgument);
    }
    if (PopArgument(strList).IsEmpty())
        return TRUE;
    ReportError(messages::kTooBigOrTricky);
    return FALSE;
}

CString CEvaluator::RefuseArgument(LPCSTR pszMessage)
{
    ReportError(pszMessage);
    return CString();
}
