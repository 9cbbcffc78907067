// The Enter key and the "Enter" button: the typed expression, with the variables box's
// definitions substituted as text, goes to the engine, and the input line shows it again
// followed by " = " and the result or the engine's message.
#include "brimlox_dlg.h"
#include "evaluator.h"
#include "key_strip.h"
#include "name_table.h"

namespace {

// Far beyond any typed expression; stops a chain of definitions such as a=b+b; b=c+c; ...
// that doubles the text at each step before it eats the memory and the time.
constexpr long long kMaxSubstitutedLength = 1000000;
// The engine's own words for a text too big to handle.
constexpr LPCSTR kTooBigMessage = "Too big or tricky expression to handle.";

struct Definitions {
    CStringArray names;
    CStringArray values;
};

CString WithoutLeadingBlanks(const CString& strText)
{
    int nFirst = 0;
    while (nFirst < strText.GetLength() && strText[nFirst] == ' ')
        ++nFirst;
    return strText.Mid(nFirst);
}

// Definitions are "name=value" pieces separated by ";". A value without a ";" after it
// is the rest of the text, and that rest is parsed again, so a=b=c also defines b as c.
// Every pass removes at least one "=", so parsing always ends.
Definitions ParseDefinitions(CString strText)
{
    Definitions definitions;
    while (!strText.IsEmpty() && strText.Find('=') >= 0) {
        const int nEquals = strText.Find('=');
        CString strName = strText.Left(nEquals);
        strText = strText.Mid(nEquals + 1);
        CString strValue = strText;
        const int nSemicolon = strText.Find(';');
        if (nSemicolon >= 0) {
            strValue = strText.Left(nSemicolon);
            strText = strText.Mid(nSemicolon + 1);
        }
        strName.TrimRight(' ');
        definitions.names.Add(WithoutLeadingBlanks(strName));
        definitions.values.Add(strValue);
    }
    return definitions;
}

BOOL IsValidName(const CString& strName)
{
    CStringArray single;
    single.Add(strName);
    return g_nameTable.AreValidNames(single);
}

// The length the expression would have after one definition is applied, found without
// building it: the whole-word occurrences are counted by replacing them with nothing.
long long LengthAfterSubstitution(const CString& strExpression, const CString& strName, const CString& strValue)
{
    CString strProbe = strExpression;
    const int nCount = g_evaluator.ReplaceWholeWord(&strProbe, strName, "");
    return strExpression.GetLength() +
           static_cast<long long>(nCount) * (strValue.GetLength() - strName.GetLength());
}

} // namespace

// A definition whose name the name table rejects (empty, starting with a digit, holding
// an operator character, or a reserved function name such as pi) is skipped, so that an
// empty name cannot make the substitution run without end and pi keeps its meaning.
// FALSE when a definition would make the expression too long; it is not applied.
BOOL CBrimloxDlg::SubstituteVariables(CString strDefinitions, CString* pExpression)
{
    strDefinitions.Replace(m_strNewLine, ";");
    const Definitions definitions = ParseDefinitions(strDefinitions);
    const BOOL bAllValid = g_nameTable.AreValidNames(definitions.names);
    for (int i = 0; i < definitions.names.GetSize(); ++i) {
        const CString& strName = definitions.names[i];
        const CString& strValue = definitions.values[i];
        if (!bAllValid && !IsValidName(strName))
            continue;
        if (LengthAfterSubstitution(*pExpression, strName, strValue) > kMaxSubstitutedLength)
            return FALSE;
        g_evaluator.ReplaceWholeWord(pExpression, strName, strValue);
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
    CString strResult = kTooBigMessage;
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
