#include "probe_dialog.h"

#include <gtest/gtest.h>

namespace {

struct Sel {
    DWORD start;
    DWORD end;
    friend bool operator==(const Sel&, const Sel&) = default;
};

Sel GetSel(CEdit& edit)
{
    Sel sel{0, 0};
    edit.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&sel.start), reinterpret_cast<LPARAM>(&sel.end));
    return sel;
}

CString TextOf(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

} // namespace

TEST(EditControlTest, MultiLineSelectionsCountALineBreakAsTwo)
{
    struct Row {
        const char* text;
        int start;
        int end;
        Sel expected;
    };
    const Row rows[] = {
        {"a=2\r\nb=3", 5, 5, {5, 5}},   // just after the break
        {"a=2\r\nb=3", 3, 8, {3, 8}},   // across it
        {"a=2\r\nb=3", 8, 3, {3, 8}},   // reported low to high
        {"a=2\r\nb=3", 0, -1, {0, 8}},  // everything
        {"a=2\r\nb=3", 99, 99, {8, 8}}, // clamped to the end
        {"a\rb", 2, 2, {2, 2}},         // a lone return is one character
    };
    ProbeDialog dlg;
    dlg.RunWith([&] {
        for (const Row& row : rows) {
            dlg.m_editVariables.SetWindowText(row.text);
            dlg.m_editVariables.SendMessage(EM_SETSEL, static_cast<WPARAM>(row.start), row.end);
            EXPECT_EQ(GetSel(dlg.m_editVariables), row.expected) << row.text << " " << row.start << "," << row.end;
            EXPECT_STREQ(TextOf(dlg.m_editVariables), row.text) << "the text is kept as set";
        }
    });
}

TEST(EditControlTest, TypedTextReadsBackWithTheCaretAfterIt)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        dlg.m_editExpression.SetFocus();
        afxtest::TypeText("2*(3+4)");
        EXPECT_STREQ(TextOf(dlg.m_editExpression), "2*(3+4)");
        EXPECT_EQ(GetSel(dlg.m_editExpression), (Sel{7, 7}));
        EXPECT_EQ(dlg.m_editExpression.SendMessage(EM_GETSEL), static_cast<LRESULT>(MAKELONG(7, 7)));

        dlg.m_editVariables.SetWindowText("a=2");
        dlg.m_editVariables.SetFocus();
        dlg.m_editVariables.SendMessage(EM_SETSEL, 1, 1);
        afxtest::TypeText("x");
        EXPECT_STREQ(TextOf(dlg.m_editVariables), "ax=2");
    });
}

TEST(EditControlTest, ALoneReturnLeftByTheProgramStaysInTheText)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        dlg.m_editVariables.SetFocus();
        // What "del" after a line break leaves: the carriage return without its line feed.
        dlg.m_editVariables.SetWindowText("a=2\r");
        dlg.m_editVariables.SendMessage(EM_SETSEL, 4, 4);
        EXPECT_STREQ(TextOf(dlg.m_editVariables), "a=2\r");
        EXPECT_EQ(GetSel(dlg.m_editVariables), (Sel{4, 4}));
        afxtest::TypeText("b");
        EXPECT_STREQ(TextOf(dlg.m_editVariables), "a=2\rb");
    });
}

TEST(EditControlTest, TabIntoAnEditSelectsItsWholeText)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        dlg.m_editVariables.SetWindowText("a=2\r\nb=3");
        afxtest::PressKey(afxtest::VK_TAB);
        EXPECT_EQ(GetSel(dlg.m_editVariables), (Sel{0, 8}));
        dlg.m_editExpression.SetWindowText("1+2");
        afxtest::PressKey(afxtest::VK_TAB, afxtest::kShift);
        EXPECT_EQ(GetSel(dlg.m_editExpression), (Sel{0, 3}));
    });
}

TEST(EditControlTest, OneLineFieldKeepsWhateverTheProgramSets)
{
    const char* const texts[] = {"2*(3+4) = 14", "a\r\nb", "tab\there", "latin-1 \xB5\xE9"};
    ProbeDialog dlg;
    dlg.RunWith([&] {
        for (const char* text : texts) {
            dlg.m_editExpression.SetWindowText(text);
            EXPECT_STREQ(TextOf(dlg.m_editExpression), text);
        }
    });
}

TEST(EditControlTest, AnEditKeepsItsSelectionWhileAnotherControlHasTheFocus)
{
    enum class Back { No, BySetFocus, ByTab, ByClick };
    struct Row {
        CEdit ProbeDialog::*edit;
        const char* text;
        int start;
        int end;
        UINT awayModifiers; // Tab with these leaves the edit for a button; the opposite comes back
        Back back;
        Sel expected;
        const char* why;
    };
    const Row rows[] = {
        {&ProbeDialog::m_editExpression, "12345", 3, 5, afxtest::kShift, Back::No, {3, 5}, "a clicked key replaces it"},
        {&ProbeDialog::m_editExpression, "12345", 3, 5, afxtest::kShift, Back::BySetFocus, {3, 5}, ""},
        {&ProbeDialog::m_editExpression, "12345", 3, 5, afxtest::kShift, Back::ByTab, {0, 5}, "Tab selects all"},
        {&ProbeDialog::m_editExpression, "12345", 3, 5, afxtest::kShift, Back::ByClick, {5, 5}, "the caret goes where clicked"},
        {&ProbeDialog::m_editVariables, "a=2\r\nb=3", 5, 8, 0, Back::No, {5, 8}, ""},
        {&ProbeDialog::m_editVariables, "a=2\r\nb=3", 5, 8, 0, Back::BySetFocus, {5, 8}, ""},
        {&ProbeDialog::m_editVariables, "a=2\r\nb=3", 5, 8, 0, Back::ByTab, {0, 8}, "Tab selects all"},
    };
    ProbeDialog dlg;
    dlg.RunWith([&] {
        for (const Row& row : rows) {
            CEdit& edit = dlg.*row.edit;
            edit.SetFocus();
            edit.SetWindowText(row.text);
            edit.SendMessage(EM_SETSEL, static_cast<WPARAM>(row.start), row.end);
            afxtest::PressKey(afxtest::VK_TAB, row.awayModifiers);
            ASSERT_NE(CWnd::GetFocus(), &edit);
            if (row.back == Back::BySetFocus)
                edit.SetFocus();
            else if (row.back == Back::ByTab)
                afxtest::PressKey(afxtest::VK_TAB, row.awayModifiers ^ afxtest::kShift);
            else if (row.back == Back::ByClick)
                afxtest::ClickControl(&edit); // the middle of the field, past the end of its text
            EXPECT_EQ(GetSel(edit), row.expected) << row.text << " back " << static_cast<int>(row.back) << ": " << row.why;
        }
    });
}

TEST(EditControlTest, AnEditShowsItsSelectionOnlyWhileItHasTheFocus)
{
    struct Row {
        CEdit ProbeDialog::*edit;
        bool focused;
    };
    const Row rows[] = {
        {&ProbeDialog::m_editExpression, false},
        {&ProbeDialog::m_editExpression, true}, // shown again once the focus is back
        {&ProbeDialog::m_editVariables, false},
        {&ProbeDialog::m_editVariables, true},
    };
    // Selected blanks show nothing but the highlight; this point lies on the first of them.
    const CPoint onTheText(12, 12);
    ProbeDialog dlg;
    dlg.RunWith([&] {
        for (const Row& row : rows) {
            CEdit& edit = dlg.*row.edit;
            edit.SetFocus();
            edit.SetWindowText("            ");
            edit.SendMessage(EM_SETSEL, 0, 0);
            const COLORREF crUnselected = afxtest::GrabPixel(&edit, onTheText.x, onTheText.y);
            edit.SendMessage(EM_SETSEL, 0, -1);
            if (!row.focused)
                dlg.GetDlgItem(IDC_BUTTON_ENTER)->SetFocus();
            const bool bHighlighted = afxtest::GrabPixel(&edit, onTheText.x, onTheText.y) != crUnselected;
            EXPECT_EQ(bHighlighted, row.focused) << edit.GetDlgCtrlID() << (row.focused ? " focused" : " unfocused");
            EXPECT_EQ(GetSel(edit), (Sel{0, 12})) << "hidden, not dropped";
        }
    });
}
