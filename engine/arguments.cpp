// Taking an argument list apart at its commas, for the built-in function handlers.
#include "evaluator.h"

namespace {

constexpr char kArgumentSeparator = ',';

} // namespace

// Nothing is trimmed: an empty argument comes back as the empty text, which a handler
// evaluates to "0".
CString CEvaluator::PopArgument(CString& strList)
{
    int nComma = strList.Find(kArgumentSeparator);
    if (nComma < 0) {
        CString strArgument = strList;
        strList.Empty();
        return strArgument;
    }
    CString strArgument = strList.Left(nComma);
    strList.Delete(0, nComma + 1);
    return strArgument;
}
