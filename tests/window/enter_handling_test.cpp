// Evaluation through the real dialog: the input line is cut at its first "=", the
// variables box's definitions are substituted as text in their order, and the line shows
// the typed expression, " = " and the result or the engine's message.
#include "dialog_fixture.h"
#include "evaluator.h"

#include <cstring>

namespace {

// One evaluation case: the text put into the input line, the text put into the variables box, the
// whole line expected after evaluation, and a reason printed only when the check fails.
struct EnterRow {
    const char* input;
    const char* variables;
    const char* display;
    const char* why;
};

// Rows with an empty variables box. For "2*(3+4) = 99+1", the line is cut at the first "=" to give
// "2*(3+4) ", the trailing blank is dropped, and 14 is evaluated and appended, so the line reads
// the same as for the plain input.
const EnterRow kEnterRows[] = {
    {"2*(3+4)", "", "2*(3+4) = 14", ""},
    {"2*(3+4) = 14", "", "2*(3+4) = 14", "a shown result is cut off again"},
    {"2*(3+4) = 99+1", "", "2*(3+4) = 14", "everything from the first = on is dropped"},
    {"2+3   ", "", "2+3 = 5", "trailing blanks removed"},
    {"  2+3", "", "  2+3 = 5", "leading blanks stay"},
    {"", "", " = 0", "the sum of an empty text is 0"},
    {"1/0", "", "1/0 = Attempt to devide by integer zero.", "the engine's message"},
};

// How the variables box is read: a line break is a ";", a name is what stands between the
// last ";" before its "=" and that "=", and values go in as text, in their order.
const EnterRow kDefinitionRows[] = {
    {"a+b", "a=2\r\nnote\r\nb=3", "a+b = 5", "a note line joins no name"},
    {"a+b", "a=2\r\n\r\nb=3", "a+b = 5", "nor does an empty line"},
    {"a+b", "a=2;\r\nb=3", "a+b = 5", "nor a ; at the end of a line"},
    {"a+b", "a=2;;b=3", "a+b = 5", "nor a doubled ;"},
    {"a+b", "prices in euro\r\na=2\r\nb=3", "a+b = 5", "a note above the first definition"},
    {"a+1", "a=2\r\nnote", "a+1 = 3", "a note at the end changes nothing"},
    {"a+b", "a=2;b=3", "a+b = 5", "; separates definitions on one line"},
    {"a*b", "a=2\r\nb=a+1", "a*b = 1", "the a that b's value brings in is not replaced"},
    {"a*b", "b=a+1\r\na=2", "a*b = 5", "a*a+1, then 2*2+1"},
    {"a*2", " a = 2+3", "a*2 = 8", "the value is inserted as text, without parentheses"},
    {"b*2", "a=b=3", "b*2 = 6", "a value with no ; after it is parsed again: b is 3"},
    {"2*e", "e=2", "2*e = 4", "the variable wins over the constant e"},
    {"a+1", "a=", "a+1 = 1", "an empty value removes the name"},
    {"a*2", "a=a+1", "a*2 = 2", "an inserted value is not searched again"},
    {"x*3", "=5\r\nx=2", "x*3 = 6", "a definition with an empty name is skipped"},
    {"x*3", " =5;x=2", "x*3 = 6", "only blanks before = is an empty name too"},
    {"x*3", "note\r\n=5\r\nx=2", "x*3 = 6", "and so is nothing between a note's line break and ="},
    {"x+1", "1x=3;x=2", "x+1 = 3", "a name starting with a digit is skipped"},
};

// Evaluates the row with the focus in the variables box, which the button takes away.
void ExpectEnterShows(CBrimloxDlg& dlg, const EnterRow& row)
{
    // Both fields are written directly rather than typed, so each row starts from its own texts
    // and does not depend on the row before it in the same dialog.
    dlg.m_editExpression.SetWindowText(row.input);
    dlg.m_editVariables.SetWindowText(row.variables);
    // The focus starts in the variables box, so the checks below prove that the button moves it
    // back to the input line.
    dlg.m_editVariables.SetFocus();
    DialogTest::ClickEnterButton(dlg);
    EXPECT_EQ(DialogTest::TextOf(dlg.m_editExpression), row.display) << row.input << " | " << row.why;
    // Evaluation only reads the definitions and leaves the variables box exactly as it was set,
    // line breaks included.
    EXPECT_EQ(DialogTest::TextOf(dlg.m_editVariables), row.variables) << "the variables box is never written";
    int nStart = -1;
    int nEnd = -1;
    dlg.m_editExpression.GetSel(nStart, nEnd);
    // The caret is collapsed after the last character of the shown line, for example at 12 after
    // "2*(3+4) = 14".
    EXPECT_EQ(nStart, CString(row.display).GetLength()) << row.input << ": caret at the end";
    EXPECT_EQ(nEnd, nStart);
    EXPECT_EQ(DialogTest::FocusedControlId(), IDC_EDIT_EXPRESSION);
    // The dialog's own focus flags must follow the real focus, or a later key click would go into
    // the wrong field.
    EXPECT_TRUE(dlg.m_bExpressionFocused);
    EXPECT_FALSE(dlg.m_bVariablesFocused);
}

TEST_F(DialogTest, EnterButtonShowsTheExpressionAndItsResult)
{
    RunDialog([](CBrimloxDlg& dlg) {
        // One dialog serves every row, which also checks that an evaluation leaves nothing behind
        // that changes the next one.
        for (const EnterRow& row : kEnterRows)
            ExpectEnterShows(dlg, row);
    });
}

TEST_F(DialogTest, DefinitionsInTheVariablesBoxAreSubstitutedAsText)
{
    RunDialog([](CBrimloxDlg& dlg) {
        // The definitions are applied in the order they are written. With "b=a+1" first, "a*b"
        // becomes "a*a+1" and then "2*2+1". With "a=2" first, the a that b later brings in stays
        // unreplaced. Spaces around a name are ignored: " a = 2+3" makes "a*2" into "2+3*2", which
        // is 8.
        for (const EnterRow& row : kDefinitionRows)
            ExpectEnterShows(dlg, row);
    });
}

TEST_F(DialogTest, ReservedNamesAreNotRedefined)
{
    // The expression evaluates as if the variables box were empty.
    const char* const rows[][2] = {{"pi*2", "pi=3"}, {"sin+1", "sin=4"}, {"pi*2", "pi=3;x=1"}};
    for (const auto& row : rows) {
        // The expected line comes from running the bare expression through the engine itself, so
        // the test does not depend on the values of pi or sin.
        const CString strExpected = CString(row[0]) + " = " + g_evaluator.Evaluate(row[0]);
        // Each row gets a fresh dialog, because RunDialog runs inside the loop.
        RunDialog([&](CBrimloxDlg& dlg) {
            dlg.m_editExpression.SetWindowText(row[0]);
            dlg.m_editVariables.SetWindowText(row[1]);
            ClickEnterButton(dlg);
            EXPECT_EQ(TextOf(dlg.m_editExpression), strExpected) << row[1];
        });
    }
}

TEST_F(DialogTest, DefinitionsThatDoubleTheTextEndInTheEnginesMessage)
{
    // v0=v1+v1, v1=v2+v2, ...: forty lines would make the text 2^40 names long.
    CString strVariables;
    // Line i replaces each v_i with two copies of v_(i+1). Applied in order, the text doubles at
    // each line, so "v0*2" would end up with 2^40 names, far beyond the million-character bound
    // tested below.
    for (int i = 0; i < 40; ++i)
        strVariables.AppendFormat("v%d=v%d+v%d\r\n", i, i + 1, i + 1);
    RunDialog([&](CBrimloxDlg& dlg) {
        dlg.m_editExpression.SetWindowText("v0*2");
        dlg.m_editVariables.SetWindowText(strVariables);
        ClickEnterButton(dlg);
        // The size failure is reported as the engine's own message text, after the typed
        // expression and " = ".
        EXPECT_EQ(TextOf(dlg.m_editExpression), "v0*2 = Too big or tricky expression to handle.");
        // Even when substitution is refused, the variables box is left untouched.
        EXPECT_EQ(TextOf(dlg.m_editVariables), strVariables);
    });
}

TEST_F(DialogTest, UnusedDefinitionsDoNotMakeALongExpressionTooBig)
{
    // 100 KB of expression and 120 definitions it does not use, then the one it does.
    CString strVariables;
    // These 120 names never appear in the expression, so they must not count toward any size
    // limit.
    for (int i = 0; i < 120; ++i)
        strVariables.AppendFormat("v%d=0\r\n", i);
    strVariables += "a=3";
    // The expression is 100,000 blanks followed by "a*2". Only a is replaced, so the text stays
    // about 100,003 characters, well under a million.
    const CString strExpression = CString(' ', 100000) + "a*2";
    RunDialog([&](CBrimloxDlg& dlg) {
        dlg.m_editExpression.SetWindowText(strExpression);
        dlg.m_editVariables.SetWindowText(strVariables);
        ClickEnterButton(dlg);
        // The expected line keeps all 100,000 leading blanks, because only trailing blanks are
        // removed.
        EXPECT_EQ(TextOf(dlg.m_editExpression), strExpression + " = 6");
    });
}

TEST_F(DialogTest, SubstitutionRefusesOnlyATextBeyondAMillionCharacters)
{
    // The expression is a followed by blanks; a is defined last, as a run of ones.
    struct Row {
        // This is the number of "unusedN=0" lines written before the definition of a.
        int nUnused;
        // This is the length of the expression: one "a" followed by nTextLength - 1 blanks.
        int nTextLength;
        // This is how many ones make up a's value. After substitution the text is nValueLength +
        // nTextLength - 1 characters long.
        int nValueLength;
        BOOL bSubstituted;
        const char* why;
    };
    // 999,001 + 999 = 1,000,000 is accepted, and 999,002 + 999 = 1,000,001 is refused. The first
    // row's text is 900,000 characters, under the limit, even though the box is large.
    const Row rows[] = {
        {100000, 900000, 1, TRUE, "a 1.5 MB variables box of unused names costs one sweep"},
        {0, 1000, 999001, TRUE, "exactly 1,000,000 characters after substitution"},
        {0, 1000, 999002, FALSE, "1,000,001 characters"},
    };
    RunDialog([&](CBrimloxDlg& dlg) {
        for (const Row& row : rows) {
            CString strVariables;
            for (int i = 0; i < row.nUnused; ++i)
                strVariables.AppendFormat("unused%d=0\r\n", i);
            const CString strValue('1', row.nValueLength);
            strVariables += "a=" + strValue;
            CString strExpression = "a" + CString(' ', row.nTextLength - 1);
            // SubstituteVariables is called without the dialog's buttons. It returns whether it
            // substituted, and it rewrites the expression through the pointer.
            EXPECT_EQ(dlg.SubstituteVariables(strVariables, &strExpression), row.bSubstituted) << row.why;
            if (row.bSubstituted) {
                // Only accepted rows are checked for content: the run of ones replaces "a" and the
                // blanks follow.
                EXPECT_EQ(strExpression, strValue + CString(' ', row.nTextLength - 1)) << row.why;
            }
        }
    });
}

TEST_F(DialogTest, EnterKeyEvaluatesInTheInputLine)
{
    RunDialog([](CBrimloxDlg& dlg) {
        dlg.m_editExpression.SetFocus();
        afxtest::TypeText("2*(3+4)");
        // A real Return key in the input line evaluates just as the button does.
        afxtest::PressKey(afxtest::VK_RETURN);
        EXPECT_EQ(TextOf(dlg.m_editExpression), "2*(3+4) = 14");
        int nStart = -1;
        int nEnd = -1;
        dlg.m_editExpression.GetSel(nStart, nEnd);
        // 12 is the length of "2*(3+4) = 14", so the caret lands at the end of the line.
        EXPECT_EQ(nStart, 12);
        EXPECT_EQ(nEnd, 12);
        EXPECT_EQ(FocusedControlId(), IDC_EDIT_EXPRESSION);
        EXPECT_TRUE(dlg.m_bExpressionFocused);

        // The shown line is cut at its first "=", so evaluating it again reproduces the same line
        // instead of stacking a second result onto it.
        afxtest::PressKey(afxtest::VK_RETURN);
        EXPECT_EQ(TextOf(dlg.m_editExpression), "2*(3+4) = 14") << "Enter again gives the same line";
    });
}

TEST_F(DialogTest, EnterKeyInTheVariablesBoxBreaksTheLine)
{
    RunDialog([](CBrimloxDlg& dlg) {
        dlg.m_editExpression.SetWindowText("a*3");
        dlg.m_editVariables.SetFocus();
        afxtest::TypeText("a=2");
        // Return in the multi-line variables box only inserts a line break, "\r\n", so it does not
        // evaluate.
        afxtest::PressKey(afxtest::VK_RETURN);
        EXPECT_EQ(TextOf(dlg.m_editVariables), "a=2\r\n");
        int nStart = -1;
        int nEnd = -1;
        dlg.m_editVariables.GetSel(nStart, nEnd);
        // 5 is the length of "a=2" plus the two line-break characters.
        EXPECT_EQ(nStart, 5) << "after the line break";
        EXPECT_EQ(nEnd, 5);
        EXPECT_EQ(FocusedControlId(), IDC_EDIT_VARIABLES);
        EXPECT_TRUE(dlg.m_bVariablesFocused);
        EXPECT_EQ(TextOf(dlg.m_editExpression), "a*3") << "nothing evaluated";

        afxtest::TypeText("b=1");
        ClickEnterButton(dlg);
        // With "a=2" defined, "a*3" gives 6. The half-typed "b=1" on the second line is simply
        // another definition.
        EXPECT_EQ(TextOf(dlg.m_editExpression), "a*3 = 6") << "the button evaluates from either field";
        EXPECT_TRUE(dlg.m_bExpressionFocused);
        EXPECT_FALSE(dlg.m_bVariablesFocused);
    });
}

// Tab, Tab puts the focus on "Enter", whose Return evaluates; the variables box, whose text
// Tab selected and whose selection is hidden, is left as it was.
TEST_F(DialogTest, ReturnOnTheEnterButtonEvaluatesAndLeavesTheVariablesBoxAlone)
{
    RunDialog([](CBrimloxDlg& dlg) {
        dlg.m_editVariables.SetWindowText("a=5\r\nb=7");
        dlg.m_editExpression.SetFocus();
        afxtest::TypeText("a*b");
        afxtest::PressKey(afxtest::VK_TAB);
        // The first Tab moves into the variables box and selects all its text; the second reaches
        // the Enter button.
        afxtest::PressKey(afxtest::VK_TAB);
        EXPECT_EQ(FocusedControlId(), IDC_BUTTON_ENTER);
        afxtest::PressKey(afxtest::VK_RETURN);
        // With a=5 and b=7, "a*b" gives 35.
        EXPECT_EQ(TextOf(dlg.m_editExpression), "a*b = 35");
        // The whole-text selection that Tab made is not replaced or cleared by the evaluation.
        EXPECT_EQ(TextOf(dlg.m_editVariables), "a=5\r\nb=7");
    });
}

TEST_F(DialogTest, EvaluationShowsEveryTypedCharacterAgain)
{
    // Each text holds characters longer than one byte, and they are typed as keystrokes rather
    // than set directly.
    const char* const typed[] = {"2\xC3\x97" "3+\xE2\x82\xAC", "5+\xE6\x97\xA5\xE6\x9C\xAC", "\xF0\x9D\x9C\x8B"};
    RunDialog([&](CBrimloxDlg& dlg) {
        for (const char* text : typed) {
            dlg.m_editExpression.SetWindowText("");
            dlg.m_editExpression.SetFocus();
            afxtest::TypeText(text);
            afxtest::PressKey(afxtest::VK_RETURN);
            const CString shown = TextOf(dlg.m_editExpression);
            // Only the typed bytes and " = " are compared, so the test pins no particular result
            // or message for these inputs.
            EXPECT_EQ(shown.Left(static_cast<int>(strlen(text)) + 3), CString(text) + " = ") << shown.GetString();
            int nStart = -1;
            int nEnd = -1;
            dlg.m_editExpression.GetSel(nStart, nEnd);
            // The caret is compared with the length of the shown text, counted in the same units
            // GetSel uses.
            EXPECT_EQ(nEnd, shown.GetLength()) << "the caret after the last byte";
        }
    });
}

} // namespace
