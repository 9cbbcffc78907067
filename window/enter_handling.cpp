// The Enter key and the "Enter" button: the typed expression, with the variables box's
// definitions substituted as text, goes to the engine, and the input line shows it again
// followed by " = " and the result or the engine's message.
#include "brimlox_dlg.h"
#include "evaluator.h"
#include "messages.h"
#include "name_table.h"
#include "word_census.h"

namespace {

// Far beyond any typed expression; stops a chain of definitions such as a=b+b; b=c+c; ...
// that doubles the text at each step before it eats the memory and the time.
constexpr long long kMaxSubstitutedLength = 1000000;

// The names in their order, and where each value stands in the definitions text: a value
// is taken out only when its name occurs, so a long variables box costs one sweep.
struct Definitions {
    CStringArray names;
    CUIntArray valueStarts;
    CUIntArray valueLengths;
};

CString WithoutLeadingBlanks(const CString& strText)
{
    int nFirst = 0;
    while (nFirst < strText.GetLength() && strText[nFirst] == ' ')
        ++nFirst;
    return strText.Mid(nFirst);
}

// Definitions are "name=value" pieces separated by ";". A name is what follows the last
// ";" before its "=", so a note line, an empty line or a doubled ";" (line breaks are ";"
// here) joins no name. A value without a ";" after it is the rest of the text, and that
// rest is parsed again, so a=b=c also defines b as c.
// Every pass moves past one "=", so parsing always ends.
Definitions ParseDefinitions(const CString& strText)
{
    Definitions definitions;
    int nRest = 0; // where the text not yet parsed starts
    int nSemicolon = strText.Find(';');
    for (int nEquals = strText.Find('=', nRest); nEquals >= 0; nEquals = strText.Find('=', nRest)) {
        CString strName = strText.Mid(nRest, nEquals - nRest);
        strName = strName.Mid(strName.ReverseFind(';') + 1);
        strName.TrimRight(' ');
        definitions.names.Add(WithoutLeadingBlanks(strName));
        nRest = nEquals + 1;
        // The first ";" from nRest on; once none is left, none is searched for again.
        if (nSemicolon >= 0 && nSemicolon < nRest)
            nSemicolon = strText.Find(';', nRest);
        const int nValueEnd = nSemicolon >= 0 ? nSemicolon : strText.GetLength();
        definitions.valueStarts.Add(static_cast<UINT>(nRest));
        definitions.valueLengths.Add(static_cast<UINT>(nValueEnd - nRest));
        if (nSemicolon >= 0)
            nRest = nSemicolon + 1;
    }
    return definitions;
}

BOOL IsValidName(const CString& strName)
{
    CStringArray single;
    single.Add(strName);
    return g_nameTable.AreValidNames(single);
}

int CountWholeWords(const CString& strText, const CString& strName)
{
    CString strProbe = strText;
    return g_evaluator.ReplaceWholeWord(&strProbe, strName, "");
}

} // namespace

// A definition whose name the name table rejects (empty, starting with a digit, holding
// an operator character, or a reserved function name such as pi) is skipped, so that an
// empty name cannot make the substitution run without end and pi keeps its meaning.
// The expression is scanned only for names that occur in it, so a long variables box of
// definitions the expression does not use costs one sweep of each text.
// FALSE, with the expression only partly substituted, when it would grow too long.
BOOL CBrimloxDlg::SubstituteVariables(CString strDefinitions, CString* pExpression)
{
    strDefinitions.Replace(m_strNewLine, ";");
    const Definitions definitions = ParseDefinitions(strDefinitions);
    const BOOL bAllValid = g_nameTable.AreValidNames(definitions.names);
    CWordCensus census(*pExpression);
    for (int i = 0; i < definitions.names.GetSize(); ++i) {
        const CString& strName = definitions.names[i];
        if ((!bAllValid && !IsValidName(strName)) || !census.MayOccur(strName))
            continue;
        const BOOL bExact = census.CountsExactly(strName);
        const int nCount = bExact ? census.CountOf(strName) : CountWholeWords(*pExpression, strName);
        if (nCount == 0)
            continue;
        const CString strValue = strDefinitions.Mid(static_cast<int>(definitions.valueStarts[i]),
                                                    static_cast<int>(definitions.valueLengths[i]));
        const long long nGrowth = static_cast<long long>(nCount) * (strValue.GetLength() - strName.GetLength());
        if (pExpression->GetLength() + nGrowth > kMaxSubstitutedLength)
            return FALSE;
        g_evaluator.ReplaceWholeWord(pExpression, strName, strValue);
        if (bExact)
            census.Replace(strName, strValue);
        else
            census = CWordCensus(*pExpression);
    }
    return TRUE;
}

void CBrimloxDlg::OnBnClickedEnter()
{
    CString strExpression;
    m_editExpression.GetWindowText(strExpression);
    // A line that already shows a result is cut back to the typed expression.
    const int nEquals = strExpression.Find('=');
    if (nEquals >= 0)
        strExpression = strExpression.Left(nEquals);
    strExpression.TrimRight(' ');
    const CString strTyped = strExpression;

    CString strDefinitions;
    m_editVariables.GetWindowText(strDefinitions);
    CString strResult = messages::kTooBigOrTricky;
    if (SubstituteVariables(strDefinitions, &strExpression)) {
        strResult = g_evaluator.Evaluate(strExpression);
        if (g_evaluator.m_bError)
            strResult = g_evaluator.m_strError;
    }
    const CString strDisplay = strTyped + " = " + strResult;

    m_editExpression.SetWindowText(strDisplay);
    m_editExpression.SetFocus();
    m_editExpression.SendMessage(EM_SETSEL, static_cast<WPARAM>(strDisplay.GetLength()),
                                 static_cast<LPARAM>(strDisplay.GetLength()));
    m_editExpression.SendMessage(EM_SCROLLCARET, 0, 0);
    m_bExpressionFocused = TRUE;
    m_bVariablesFocused = FALSE;
}

// The Enter key presses the hidden default button: a line break when the variables box
// was focused last, an evaluation otherwise.
void CBrimloxDlg::OnBnClickedDefault()
{
    if (m_bVariablesFocused) {
        InsertKeyText(&m_editVariables, m_strNewLine, TRUE);
        return;
    }
    OnBnClickedEnter();
}
