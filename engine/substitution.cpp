// Text surgery for the driver and the window's variables: splicing a value over a
// stretch, replacing a pattern until it is gone, and replacing a name as a whole word.
#include "evaluator.h"

namespace {

// Bounds the passes of one repeated replacement.
constexpr int kReplacePassLimit = 10000;

} // namespace

void CEvaluator::Splice(CString* pText, CString strValue, int nStart, int nEnd)
{
    *pText = pText->Left(nStart) + strValue + pText->Mid(nEnd + 1);
}

CString CEvaluator::ReplaceRepeatedly(CString strFind, CString strReplace, CString strText)
{
    for (int nPass = 0; nPass < kReplacePassLimit && strText.Find(strFind) >= 0; ++nPass)
        strText.Replace(strFind, strReplace);
    return strText;
}

// Values are never searched again, so a value that holds its own name stays as inserted.
// The new text is built front to back (what is done, then the untouched rest), so many
// replacements in a long text cost one pass over it.
int CEvaluator::ReplaceWholeWord(CString* pText, CString strName, CString strValue)
{
    // An empty name would be found at every gap of the text; it names nothing.
    if (strName.IsEmpty())
        return 0;
    const CString strText = *pText;
    const int nNameLength = strName.GetLength();
    CString strDone;  // the text before nCopied, with its replacements made
    int nCopied = 0;  // first character of strText not yet moved to strDone
    int nSearch = 0;
    int nCount = 0;
    for (int nFound = strText.Find(strName, nSearch); nFound >= 0; nFound = strText.Find(strName, nSearch)) {
        // The character before the word in the text as changed so far.
        BOOL bAtStart = nFound == nCopied && strDone.IsEmpty();
        char chBefore = nFound > nCopied ? strText[nFound - 1] : (bAtStart ? '\0' : strDone[strDone.GetLength() - 1]);
        int nAfter = nFound + nNameLength;
        BOOL bAtEnd = nAfter >= strText.GetLength();
        if ((!bAtStart && m_strBeforeName.Find(chBefore) < 0)
            || (!bAtEnd && m_strAfterName.Find(strText[nAfter]) < 0)) {
            nSearch = nFound + 1;
            continue;
        }
        strDone += strText.Mid(nCopied, nFound - nCopied);
        strDone += strValue;
        nCopied = nAfter;
        nSearch = nAfter;
        ++nCount;
        if (bAtEnd)
            break;
    }
    if (nCount > 0)
        *pText = strDone + strText.Mid(nCopied);
    return nCount;
}
