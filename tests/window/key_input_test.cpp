// Clicking the painted keys: the key under the mouse goes into the field that had the
// focus last, at its caret, and the key looks lit, pressed and lit again.
#include "dialog_fixture.h"

namespace {

// One key-click case: the field's text and selection before the click, the caption of the clicked
// key, and the expected text with its collapsed caret.
struct InsertRow {
    const char* before;
    int nSelStart;
    int nSelEnd;
    const char* key;
    const char* after;
    int nCaret;
    const char* why;
};

// Captions ending in "()" leave the caret between the parentheses. For example, "12+" with the
// caret at 3 plus "sin()" gives "12+sin()" with the caret at 3+5-1 = 7. "del" acts as a backspace,
// or removes only the selection when there is one.
const InsertRow kExpressionRows[] = {
    {"12+", 3, 3, "sin()", "12+sin()", 7, "the caret goes between the parentheses"},
    {"", 0, 0, "()", "()", 1, ""},
    {"1", 1, 1, "+", "1+", 2, "one character: the caret goes after it"},
    {"15", 1, 1, "e", "1e5", 2, ""},
    {"2*", 0, 1, "pi", "pi*", 2, "replaces the selection, caret after pi"},
    {"12345", 3, 3, "del", "1245", 2, "a backspace"},
    {"12345", 2, 4, "del", "125", 2, "with a selection only the selection goes"},
    {"12", 0, 0, "del", "12", 0, "nothing before the caret"},
    {"9", 0, 1, "sqrt()", "sqrt()", 5, ""},
};

void CheckInsert(CBrimloxDlg& dlg, CEdit& edit, const InsertRow& row)
{
    edit.SetWindowText(row.before);
    // The selection is set while another control may hold the focus; the dialog still uses it as
    // the insertion point.
    edit.SetSel(row.nSelStart, row.nSelEnd);
    // The key is clicked on the painted surface by its caption, not typed.
    DialogTest::ClickKey(dlg, row.key);
    EXPECT_EQ(DialogTest::TextOf(edit), row.after) << row.before << " + " << row.key << ": " << row.why;
    int nStart = -1;
    int nEnd = -1;
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(nStart, row.nCaret) << row.before << " + " << row.key;
    // The caret must be collapsed, with no selection left behind after the insert.
    EXPECT_EQ(nEnd, row.nCaret) << row.before << " + " << row.key;
}

TEST_F(DialogTest, ClickedKeysGoIntoTheExpressionAtTheCaret)
{
    RunDialog([](CBrimloxDlg& dlg) {
        for (const InsertRow& row : kExpressionRows)
            CheckInsert(dlg, dlg.m_editExpression, row);
        // After the last row the focus is still in the input line, so the clicks did not take it
        // away.
        EXPECT_EQ(FocusedControlId(), IDC_EDIT_EXPRESSION) << "a click on the surface keeps the focus";
        EXPECT_EQ(TextOf(dlg.m_editVariables), "");
    });
}

TEST_F(DialogTest, ClickedKeysGoIntoTheVariablesBoxWhenItWasFocusedLast)
{
    // In the second row, "del" at 5 after "a=2\r\n" removes both line-break characters and leaves
    // the caret at 3.
    const InsertRow rows[] = {
        {"a=2", 3, 3, "7", "a=27", 4, ""},
        {"a=2\r\n", 5, 5, "del", "a=2", 3, "a line break goes as a whole, no carriage return is left"},
        {"a=2\r\nb", 6, 6, "del", "a=2\r\n", 5, ""},
    };
    RunDialog([&](CBrimloxDlg& dlg) {
        dlg.m_editExpression.SetWindowText("1+1");
        // The focus is given to the variables box so that it becomes the field focused last and
        // receives the clicks.
        dlg.m_editVariables.SetFocus();
        for (const InsertRow& row : rows)
            CheckInsert(dlg, dlg.m_editVariables, row);
        EXPECT_EQ(TextOf(dlg.m_editExpression), "1+1");

        // The variables box stays the target while a button holds the focus.
        afxtest::PressKey(afxtest::VK_TAB);
        EXPECT_EQ(FocusedControlId(), IDC_BUTTON_ENTER);
        // Tab moved the focus from the variables box to the Enter button, yet the click still
        // edits the variables box.
        CheckInsert(dlg, dlg.m_editVariables, {"x", 1, 1, "=", "x=", 2, ""});
    });
}

// Tab into an edit selects all of it, and the selection stays, hidden, when the focus moves
// on: a key clicked meanwhile goes in after it instead of replacing what the user cannot see.
TEST_F(DialogTest, AClickedKeyNeverReplacesAHiddenSelection)
{
    RunDialog([](CBrimloxDlg& dlg) {
        dlg.m_editExpression.SetFocus();
        afxtest::TypeText("12345");
        afxtest::PressKey(afxtest::VK_LEFT, afxtest::kShift);
        afxtest::PressKey(afxtest::VK_LEFT, afxtest::kShift);
        // Shift+Left twice selects "45"; Shift+Tab then moves the focus back to the help button,
        // leaving that selection hidden.
        afxtest::PressKey(afxtest::VK_TAB, afxtest::kShift);
        EXPECT_EQ(FocusedControlId(), IDC_BUTTON_ONLINE_HELP);
        ClickKey(dlg, "pi");
        // "pi" goes in after the hidden "45" instead of replacing it.
        EXPECT_EQ(TextOf(dlg.m_editExpression), "12345pi");

        dlg.m_editVariables.SetWindowText("a=5\r\nb=7");
        afxtest::PressKey(afxtest::VK_TAB);
        afxtest::PressKey(afxtest::VK_TAB);
        // Three Tabs from the help button pass through the variables box, which selects all its
        // text, and reach Enter; the "+" then lands at the end.
        afxtest::PressKey(afxtest::VK_TAB);
        EXPECT_EQ(FocusedControlId(), IDC_BUTTON_ENTER);
        ClickKey(dlg, "+");
        EXPECT_EQ(TextOf(dlg.m_editVariables), "a=5\r\nb=7+");
        ClickKey(dlg, "del");
        EXPECT_EQ(TextOf(dlg.m_editVariables), "a=5\r\nb=7") << "del stays a backspace at the end";
    });
}

// The program's texts are UTF-8: a key click rewrites the field without losing a character.
TEST_F(DialogTest, ClickedKeysKeepEveryCharacterOfTheField)
{
    // The caret and selections are counted in bytes. At caret 8, the end of the text, "del"
    // removes all bytes of the last character and leaves the caret at 5.
    const InsertRow rows[] = {
        {"5+\xE6\x97\xA5\xE6\x9C\xAC", 0, 0, "1", "15+\xE6\x97\xA5\xE6\x9C\xAC", 1, ""},
        {"5+\xE6\x97\xA5\xE6\x9C\xAC", 8, 8, "+", "5+\xE6\x97\xA5\xE6\x9C\xAC+", 9, "the caret counts bytes"},
        {"5+\xE6\x97\xA5\xE6\x9C\xAC", 8, 8, "del", "5+\xE6\x97\xA5", 5, "del takes the whole character"},
        {"\xE2\x82\xAC\xE2\x82\xAC", 3, 6, "del", "\xE2\x82\xAC", 3, ""},
    };
    RunDialog([&](CBrimloxDlg& dlg) {
        for (const InsertRow& row : rows)
            CheckInsert(dlg, dlg.m_editExpression, row);
        dlg.m_editVariables.SetFocus();
        // A multi-byte character after the caret in the variables box survives an insert before
        // it.
        CheckInsert(dlg, dlg.m_editVariables, {"a=2 \xE2\x82\xAC note", 3, 3, "1", "a=21 \xE2\x82\xAC note", 4, ""});
    });
}

TEST_F(DialogTest, AClickWithNoLitKeyInsertsNothing)
{
    RunDialog([](CBrimloxDlg& dlg) {
        dlg.m_editExpression.SetWindowText("12");
        dlg.m_editExpression.SetSel(2, 2);
        // (5,5) lies on no key, which the last step of the next test also relies on.
        const CPoint blank(5, 5);
        afxtest::Mouse(&dlg, WM_MOUSEMOVE, blank);
        afxtest::Mouse(&dlg, WM_LBUTTONDOWN, blank);
        afxtest::Mouse(&dlg, WM_LBUTTONUP, blank);
        EXPECT_EQ(TextOf(dlg.m_editExpression), "12");
    });
}

TEST_F(DialogTest, KeysLookLitPressedAndLitAgain)
{
    RunDialog([](CBrimloxDlg& dlg) {
        const CPoint seven = KeyCentre("7");
        const CPoint three = KeyCentre("3");
        // Just inside the left edge the fill shows, clear of the caption.
        const auto fillOf = [](const char* pszCaption, CPoint centre) {
            const KeyPlace place = FindKey(pszCaption);
            return CPoint(static_cast<int>(place.pStrip->m_keyPos[place.nKey]) + 3, centre.y);
        };
        const CPoint sevenFill = fillOf("7", seven);
        const CPoint threeFill = fillOf("3", three);
        EXPECT_EQ(afxtest::GrabPixel(&dlg, sevenFill.x, sevenFill.y), RGB(200, 215, 210)) << "at rest";

        afxtest::Mouse(&dlg, WM_MOUSEMOVE, three);
        afxtest::Mouse(&dlg, WM_MOUSEMOVE, seven);
        EXPECT_EQ(afxtest::GrabPixel(&dlg, sevenFill.x, sevenFill.y), RGB(240, 245, 250)) << "lit";
        // Once the mouse moves on to 7, key 3 drops from lit back to the rest colour.
        EXPECT_EQ(afxtest::GrabPixel(&dlg, threeFill.x, threeFill.y), RGB(200, 215, 210)) << "left key at rest";

        afxtest::Mouse(&dlg, WM_LBUTTONDOWN, seven);
        EXPECT_EQ(afxtest::GrabPixel(&dlg, sevenFill.x, sevenFill.y), RGB(120, 135, 120)) << "pressed";
        afxtest::Mouse(&dlg, WM_LBUTTONUP, seven);
        // Releasing the button over the key lights it again rather than leaving it at rest.
        EXPECT_EQ(afxtest::GrabPixel(&dlg, sevenFill.x, sevenFill.y), RGB(240, 245, 250)) << "lit again";

        afxtest::Mouse(&dlg, WM_MOUSEMOVE, CPoint(5, 5));
        // Leaving the keys for a blank point returns the last-lit key to rest.
        EXPECT_EQ(afxtest::GrabPixel(&dlg, sevenFill.x, sevenFill.y), RGB(200, 215, 210)) << "off the keys";
    });
}

} // namespace
