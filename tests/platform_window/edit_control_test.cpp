/*
 * Checks the edit controls through a ProbeDialog's two CEdits: the one-line m_editExpression and
 * the multi-line m_editVariables. Tests set text, selections, keys, clicks, clipboard contents and
 * drops, then read back with GetWindowText and EM_GETSEL through TextOf and GetSel. Positions are
 * the program's: a CRLF counts two, a lone carriage return counts one, and a UTF-8 character
 * counts its bytes. Out-of-range selections are clamped and reported low to high. Every test runs
 * its body inside RunWith's modal loop.
 */
#include "probe_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// A start and end pair with defaulted equality, so EXPECT_EQ can compare whole selections.
struct Sel {
    DWORD start;
    DWORD end;
    friend bool operator==(const Sel&, const Sel&) = default;
};

// Passes the addresses of both fields as WPARAM and LPARAM, the form of EM_GETSEL that writes
// start and end. Both start at zero, so a message that writes nothing reads as {0, 0}.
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
    // "a=2\r\nb=3" has eight positions: three characters, the two-position break, then three more.
    // So 5 falls just after the break, and 99 clamps to 8.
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
            // EM_SETSEL takes the start in WPARAM and the end in LPARAM. An end of -1 means the
            // end of the text, as the "everything" row shows with 0..8.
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
        // 7 is the length of "2*(3+4)", so the caret sits after the last typed character.
        EXPECT_EQ(GetSel(dlg.m_editExpression), (Sel{7, 7}));
        // Called without pointers, EM_GETSEL packs the start into the low word and the end into
        // the high word of its result.
        EXPECT_EQ(dlg.m_editExpression.SendMessage(EM_GETSEL), static_cast<LRESULT>(MAKELONG(7, 7)));

        dlg.m_editVariables.SetWindowText("a=2");
        dlg.m_editVariables.SetFocus();
        // The caret at 1 lies between "a" and "=", so the typed "x" goes in there and not at the
        // end.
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
        // Position 4 is just after the lone return, which counts one. That puts the caret at the
        // very end of "a=2\r".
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
        // Tab lands in the variables edit with all eight positions selected. Shift+Tab then lands
        // in the expression edit with all three characters of "1+2" selected.
        afxtest::PressKey(afxtest::VK_TAB);
        EXPECT_EQ(GetSel(dlg.m_editVariables), (Sel{0, 8}));
        dlg.m_editExpression.SetWindowText("1+2");
        afxtest::PressKey(afxtest::VK_TAB, afxtest::kShift);
        EXPECT_EQ(GetSel(dlg.m_editExpression), (Sel{0, 3}));
    });
}

TEST(EditControlTest, OneLineFieldKeepsWhateverTheProgramSets)
{
    // The list includes a CRLF and a tab, which a one-line field must keep exactly when the
    // program sets them, plus multi-byte UTF-8 sequences.
    const char* const texts[] = {"2*(3+4) = 14", "a\r\nb", "tab\there", "2\xC3\x97" "3+\xE2\x82\xAC \xF0\x9D\x9C\x8B"};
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
        // A pointer to member lets one table cover both edits. Later, dlg.*row.edit picks the
        // CEdit out of the live dialog.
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
            // Back::No leaves the focus elsewhere. The other cases return by SetFocus (selection
            // kept), by Tab (all selected) or by a click past the text (caret at 5). XOR with
            // kShift reverses whichever Tab direction was used to leave.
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
            // Sampled with an empty selection, this is the baseline. The highlight after selecting
            // everything with 0, -1 is detected only as a difference from this pixel.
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

// The program's texts are UTF-8 and count in bytes; the toolkit counts UTF-16 units.
TEST(EditControlTest, PositionsCountTheProgramsBytes)
{
    struct Row {
        CEdit ProbeDialog::*edit;
        const char* text;
        int start;
        int end;
        Sel expected;
        const char* why;
    };
    // "日本" is 3 + 3 bytes, "€" 3, "𝜋" 4 (a surrogate pair for the toolkit).
    const Row rows[] = {
        {&ProbeDialog::m_editExpression, "5+\xE6\x97\xA5\xE6\x9C\xAC", 0, 0, {0, 0}, ""},
        {&ProbeDialog::m_editExpression, "5+\xE6\x97\xA5\xE6\x9C\xAC", 5, 8, {5, 8}, "the second character"},
        {&ProbeDialog::m_editExpression, "5+\xE6\x97\xA5\xE6\x9C\xAC", 0, -1, {0, 8}, ""},
        {&ProbeDialog::m_editExpression, "5+\xE6\x97\xA5\xE6\x9C\xAC", 3, 4, {2, 2}, "inside a character: its start"},
        {&ProbeDialog::m_editExpression, "\xF0\x9D\x9C\x8B+1", 4, 6, {4, 6}, ""},
        {&ProbeDialog::m_editVariables, "a=2 \xE2\x82\xAC note\r\nb=3", 7, 7, {7, 7}, "after the euro sign"},
        {&ProbeDialog::m_editVariables, "a=2 \xE2\x82\xAC note\r\nb=3", 14, 17, {14, 17}, "across the break"},
        {&ProbeDialog::m_editVariables, "\xE2\x82\xAC\r\n\xE2\x82\xAC", 0, -1, {0, 8}, ""},
    };
    ProbeDialog dlg;
    dlg.RunWith([&] {
        for (const Row& row : rows) {
            CEdit& edit = dlg.*row.edit;
            edit.SetWindowText(row.text);
            // Rows use byte positions. The first three rows use "5+" followed by two three-byte
            // characters, so 5..8 is the second character, and 3 or 4 falls inside the first
            // character and moves back to its start at 2. In the last row, two three-byte
            // characters around a CRLF make 3 + 2 + 3 = 8.
            edit.SendMessage(EM_SETSEL, static_cast<WPARAM>(row.start), row.end);
            EXPECT_EQ(GetSel(edit), row.expected) << row.text << " " << row.start << "," << row.end << ": " << row.why;
            EXPECT_STREQ(TextOf(edit), row.text);
        }

        dlg.m_editExpression.SetWindowText("");
        dlg.m_editExpression.SetFocus();
        // The typed text is one byte, then a two-byte character, then a three-byte one. That gives
        // 1 + 2 + 3 = 6, where the caret must land.
        afxtest::TypeText("2\xC3\x97\xE2\x82\xAC");
        EXPECT_STREQ(TextOf(dlg.m_editExpression), "2\xC3\x97\xE2\x82\xAC");
        EXPECT_EQ(GetSel(dlg.m_editExpression), (Sel{6, 6})) << "typed text leaves the caret after its bytes";
    });
}

// Setting a text that differs from the shown one only in a stretch changes that stretch;
// what reads back is exactly what was set.
TEST(EditControlTest, SettingAnAlmostEqualTextReadsBackExactly)
{
    struct Row {
        const char* before;
        const char* after;
    };
    const Row rows[] = {
        {"a=2\r\nb=3", "a=27\r\nb=3"},
        {"a=2\r\nb=3", "xa=2\r\nb=3"},
        {"a=2\r\nb=3", "a=2\r\nb=3\r\n"},
        {"a=2\r\nb=3", "a=2b=3"},
        {"a=2\r\nb=3", "a=2\r\nb=3"},
        {"a=2\r\nb=3", ""},
        {"", "c=1"},
        {"a=2\r", "a=2\r\n"}, // a lone return becomes half of a line break
        {"a=2\r\n", "a=2\r"},
        {"a=\xE2\x82\xAC", "a=\xE2\x82\xAC\xE2\x82\xAC"},
    };
    ProbeDialog dlg;
    dlg.RunWith([&] {
        // Each edit runs every row. Setting "before" and then "after" means the second set meets a
        // text that differs only in a stretch. The rows cover insertions at either end and in the
        // middle, a removed break, an identical text, emptying, filling from empty, and a lone
        // return gaining or losing its line feed.
        for (CEdit* edit : {&dlg.m_editVariables, &dlg.m_editExpression}) {
            for (const Row& row : rows) {
                edit->SetWindowText(row.before);
                edit->SetWindowText(row.after);
                EXPECT_STREQ(TextOf(*edit), row.after) << edit->GetDlgCtrlID() << ": " << row.before;
            }
        }
    });
}

// Qt 6.4's text edit reads a null pointer when pasting from a clipboard that holds nothing.
TEST(EditControlTest, PastingNothingInsertsNothing)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        // The clipboard is emptied once. Then all three paste routes are tried on each edit with
        // the caret at the end of "a=5", and the text must be unchanged after all of them.
        afxtest::ClearClipboard();
        for (CEdit* edit : {&dlg.m_editVariables, &dlg.m_editExpression}) {
            edit->SetWindowText("a=5");
            edit->SetFocus();
            edit->SendMessage(EM_SETSEL, 3, 3);
            afxtest::PressKey('V', afxtest::kControl);
            afxtest::PressKey(afxtest::VK_INSERT, afxtest::kShift);
            afxtest::MiddleClickControl(edit);
            EXPECT_STREQ(TextOf(*edit), "a=5") << edit->GetDlgCtrlID();
        }
    });
}

TEST(EditControlTest, AOneLineEditTakesAPastedTextUpToItsFirstLineBreak)
{
    struct Row {
        CEdit ProbeDialog::*edit;
        const char* pasted;
        const char* after;
    };
    const Row rows[] = {
        {&ProbeDialog::m_editExpression, "1+2\n3+4", "(1+2)"},
        {&ProbeDialog::m_editExpression, "1+2\r\n3+4", "(1+2)"},
        {&ProbeDialog::m_editExpression, "\n3+4", "()"},
        {&ProbeDialog::m_editExpression, "1+2", "(1+2)"},
        {&ProbeDialog::m_editVariables, "a=1\nb=2", "(a=1\r\nb=2)"},
    };
    ProbeDialog dlg;
    dlg.RunWith([&] {
        for (const Row& row : rows) {
            CEdit& edit = dlg.*row.edit;
            edit.SetWindowText("()");
            edit.SetFocus();
            // The caret at 1 sits between the parentheses, so whatever is taken appears between
            // them. The expression edit stops at the first \n or \r\n, giving "()" when the text
            // starts with one. The variables edit keeps both lines and turns the bare \n into
            // \r\n.
            edit.SendMessage(EM_SETSEL, 1, 1);
            afxtest::SetClipboardText(row.pasted);
            afxtest::PressKey('V', afxtest::kControl);
            EXPECT_STREQ(TextOf(edit), row.after) << row.pasted;
        }
    });
}

// An edit never holds a NUL, at which the program's texts would end: every way a text goes
// in drops its NULs where they stand and keeps all else. The paste keys paste between "("
// and ")", so that the caret must land after the kept characters, not after as many as
// were pasted. (The middle click pastes the primary selection, which offscreen has none of.)
TEST(EditControlTest, ATextGoesIntoAnEditWithoutItsNuls)
{
    using namespace std::string_view_literals;
    // text is a string_view, so NULs inside the literal count toward its length. kept is the same
    // text with those NULs removed.
    struct Row {
        std::string_view text;
        const char* kept;
    };
    const Row rows[] = {
        {"\0" "1+2"sv, "1+2"},
        {"1+\0" "2"sv, "1+2"},
        {"1+\0\0" "2"sv, "1+2"},
        {"1+2\0"sv, "1+2"},
        {"\0"sv, ""},
        {"\x01+\t2\x1B"sv, "\x01+\t2\x1B"}, // other control characters stay
        {"\xE2\x82\xAC\0\xF0\x9D\x9C\x8B"sv, "\xE2\x82\xAC\xF0\x9D\x9C\x8B"},
    };
    struct Way {
        const char* name;
        // Each way's put is a captureless lambda stored as a function pointer. bBetweenParentheses
        // marks the two paste routes, which start from "()" with the caret at 1.
        void (*put)(CEdit& edit, const CString& text);
        bool bBetweenParentheses;
    };
    const Way ways[] = {
        {"set", [](CEdit& edit, const CString& text) { edit.SetWindowText(text); }, false},
        {"Ctrl+V", [](CEdit&, const CString& text) {
             afxtest::SetClipboardText(text);
             afxtest::PressKey('V', afxtest::kControl);
         }, true},
        {"Shift+Insert", [](CEdit&, const CString& text) {
             afxtest::SetClipboardText(text);
             afxtest::PressKey(afxtest::VK_INSERT, afxtest::kShift);
         }, true},
        {"drop", [](CEdit& edit, const CString& text) { afxtest::DropText(&edit, text); }, false},
    };
    ProbeDialog dlg;
    dlg.RunWith([&] {
        for (CEdit* edit : {&dlg.m_editExpression, &dlg.m_editVariables}) {
            for (const Way& way : ways) {
                for (const Row& row : rows) {
                    edit->SetWindowText(way.bBetweenParentheses ? "()" : "");
                    edit->SetFocus();
                    edit->SendMessage(EM_SETSEL, 1, 1);
                    way.put(*edit, CString(row.text));
                    const CString kept(row.kept);
                    // The failure context names the edit's ID, the way and the expected text.
                    const std::string context = std::to_string(edit->GetDlgCtrlID()) + " " + way.name + ": " + row.kept;
                    EXPECT_EQ(TextOf(*edit), way.bBetweenParentheses ? "(" + kept + ")" : kept) << context;
                    if (way.bBetweenParentheses) {
                        // For example, pasting "1+\0\0" "2" keeps three characters, so the caret
                        // must be at 1 + 3 = 4, not after all five pasted characters.
                        const auto caret = static_cast<DWORD>(1 + kept.GetLength());
                        EXPECT_EQ(GetSel(*edit), (Sel{caret, caret})) << context;
                    }
                }
            }
        }
    });
}
