// The main dialog as a person meets it: how it opens, its system menu and About box,
// the Tab order, Esc, the owner-drawn buttons and the web-page button.
#include "brimlox_resources.h"
#include "dialog_fixture.h"

#include <string>
#include <vector>

namespace {

// Presses Tab, with the given modifiers, nPresses times. After each press it records the ID of the
// focused control, or 0 when nothing has the focus.
std::vector<int> TabStopsFrom(UINT nModifiers, int nPresses)
{
    std::vector<int> stops;
    for (int i = 0; i < nPresses; ++i) {
        afxtest::PressKey(afxtest::VK_TAB, nModifiers);
        stops.push_back(DialogTest::FocusedControlId());
    }
    return stops;
}

TEST_F(DialogTest, OpensWithTheFocusInTheEmptyExpressionField)
{
    // This runs at the first idle moment after the dialog opens, so these checks see the state the
    // dialog opens in, before any input.
    RunDialog([](CBrimloxDlg& dlg) {
        EXPECT_EQ(FocusedControlId(), IDC_EDIT_EXPRESSION);
        EXPECT_TRUE(dlg.m_bExpressionFocused);
        EXPECT_FALSE(dlg.m_bVariablesFocused);
        EXPECT_EQ(TextOf(dlg.m_editExpression), "");
        EXPECT_EQ(TextOf(dlg.m_editVariables), "");
        EXPECT_EQ(dlg.m_strNewLine, "\r\n");
        EXPECT_FALSE(dlg.GetDlgItem(IDC_BUTTON_DEFAULT)->IsWindowVisible());
        EXPECT_TRUE(dlg.GetDlgItem(IDC_BUTTON_DEFAULT)->IsWindowEnabled());
    });
}

TEST_F(DialogTest, KeyStripsLieInsideTheClientAreaWithoutOverlapping)
{
    RunDialog([](CBrimloxDlg& dlg) {
        CRect client;
        dlg.GetClientRect(&client);
        // nAbove starts at the client top and then holds the previous strip's bottom. The next
        // check therefore requires the strips, in g_keyStrips order, to run strictly downwards
        // without touching.
        int nAbove = client.top; // the bottom of the strip above
        for (CKeyStrip* pStrip : g_keyStrips) {
            ASSERT_GT(pStrip->m_nKeys, 0);
            const int nLast = pStrip->m_nKeys - 1;
            // The first key's left edge and the last key's right edge (position plus length) bound
            // the strip horizontally.
            EXPECT_GE(static_cast<int>(pStrip->m_keyPos[0]), client.left);
            EXPECT_LE(static_cast<int>(pStrip->m_keyPos[nLast] + pStrip->m_keyLen[nLast]), client.right);
            EXPECT_GT(pStrip->m_nTop, nAbove) << "strips must not overlap";
            nAbove = pStrip->KeyBottom();
            EXPECT_LE(nAbove, client.bottom);
        }
        // Writes a PNG of the dialog. The expectation only checks that the write succeeded.
        EXPECT_TRUE(afxtest::GrabToPng(&dlg, "brimlox_window.png")) << "a screenshot for a person to look at";
    });
}

TEST_F(DialogTest, SystemMenuEndsWithTheAboutEntry)
{
    RunDialog([](CBrimloxDlg& dlg) {
        CMenu* pMenu = dlg.GetSystemMenu(FALSE);
        ASSERT_NE(pMenu, nullptr);
        const auto& items = pMenu->Items();
        ASSERT_GE(items.size(), 2u);
        // The second-to-last item must carry MF_SEPARATOR, and the last must be the About entry
        // with IDM_ABOUTBOX as its command.
        EXPECT_TRUE(items[items.size() - 2].nFlags & MF_SEPARATOR);
        EXPECT_EQ(items.back().text, "&About Brimlox...");
        EXPECT_EQ(items.back().nID, static_cast<UINT_PTR>(IDM_ABOUTBOX));
    });
}

// A right click on the dialog's own surface opens nothing, and no key or button takes it
// as a click; the menu key still opens the system menu.
TEST_F(DialogTest, RightClickOnTheSurfaceOpensNoMenu)
{
    RunDialog([](CBrimloxDlg& dlg) {
        // "7+" in the expression field is the witness: a right click taken as a key press or a
        // button click would change it.
        dlg.m_editExpression.SetWindowText("7+");
        // Left of the lower-case strip, which is narrower than the digits above it.
        const CPoint gap((g_stripDigits.m_keyPos[0] + g_stripLower.m_keyPos[0]) / 2,
                         (g_stripLower.m_nTop + g_stripLower.KeyBottom()) / 2);
        // The gap must lie on no key in any strip. Otherwise the "between keys" row would be
        // testing a key.
        for (CKeyStrip* pStrip : g_keyStrips)
            ASSERT_EQ(pStrip->HitTest(gap.x, gap.y), -1) << "the gap lies on a key";
        CWnd* pEnter = dlg.GetDlgItem(IDC_BUTTON_ENTER);
        CRect button;
        pEnter->GetClientRect(&button);
        struct Row {
            CWnd* pWnd;
            CPoint point;
            const char* where;
        };
        const Row rows[] = {
            {&dlg, KeyCentre("5"), "a painted key, lit by the mouse"},
            {&dlg, gap, "between keys"},
            {pEnter, CPoint(button.Width() / 2, button.Height() / 2), "the Enter button"},
        };
        for (const Row& row : rows) {
            // Moving the mouse there first lights a key under it, as happens before a real right
            // click.
            afxtest::Mouse(row.pWnd, WM_MOUSEMOVE, row.point);
            afxtest::RightClick(row.pWnd, row.point);
            EXPECT_FALSE(afxtest::IsPopupOpen()) << row.where;
            EXPECT_EQ(TextOf(dlg.m_editExpression), "7+") << row.where;
        }
        afxtest::PressKey(afxtest::VK_APPS);
        EXPECT_TRUE(afxtest::IsSystemMenuOpen(&dlg));
    });
}

TEST_F(DialogTest, AboutBoxOpensAndClosesLeavingFieldsAndFlagsAlone)
{
    RunDialog([](CBrimloxDlg& dlg) {
        dlg.m_editExpression.SetWindowText("1+1");
        dlg.m_editVariables.SetWindowText("a=2");
        dlg.m_editVariables.SetFocus();
        // The low four bits of the command are the system's and do not matter.
        for (UINT nCommand : {UINT{IDM_ABOUTBOX}, UINT{IDM_ABOUTBOX | 0xF}}) {
            CString strTitle;
            CString strVersion;
            // Queued before SendMessage. WM_SYSCOMMAND opens the About box modally, this callback
            // runs inside its loop to read the title and press Esc, and the checks after
            // SendMessage see the box already closed.
            afxtest::RunWhenIdle([&] {
                CDialog* pAbout = afxtest::ActiveModal();
                ASSERT_NE(pAbout, nullptr);
                ASSERT_NE(pAbout, &dlg);
                pAbout->GetWindowText(strTitle);
                afxtest::PressKey(afxtest::VK_ESCAPE);
            });
            dlg.SendMessage(WM_SYSCOMMAND, nCommand, 0);
            EXPECT_EQ(strTitle, "About Brimlox") << nCommand;
            EXPECT_EQ(afxtest::ActiveModal(), &dlg);
            EXPECT_EQ(TextOf(dlg.m_editExpression), "1+1");
            EXPECT_EQ(TextOf(dlg.m_editVariables), "a=2");
            // The focus flags stay as they were before the box opened, naming the variables field.
            EXPECT_TRUE(dlg.m_bVariablesFocused);
            EXPECT_FALSE(dlg.m_bExpressionFocused);
        }
    });
}

TEST_F(DialogTest, TabVisitsTheFourStopsAndNeverTheHiddenButton)
{
    RunDialog([](CBrimloxDlg& dlg) {
        // From the opening focus in the expression field, four Tabs visit variables, Enter and
        // online help, then wrap back to the expression field. The hidden default button is never
        // among them.
        const std::vector<int> forward = {IDC_EDIT_VARIABLES, IDC_BUTTON_ENTER, IDC_BUTTON_ONLINE_HELP,
                                          IDC_EDIT_EXPRESSION};
        EXPECT_EQ(TabStopsFrom(0, 4), forward);

        // One Tab from the expression field reaches variables and a second reaches the Enter
        // button. The flags follow only the edits, so they still name variables.
        afxtest::PressKey(afxtest::VK_TAB);
        EXPECT_TRUE(dlg.m_bVariablesFocused);
        afxtest::PressKey(afxtest::VK_TAB);
        EXPECT_TRUE(dlg.m_bVariablesFocused) << "a button's focus leaves the flags alone";

        // Shift+Tab from the Enter button goes back through variables and expression and wraps to
        // online help. One more Tab wraps forward to the expression field, which flips both flags.
        const std::vector<int> backward = {IDC_EDIT_VARIABLES, IDC_EDIT_EXPRESSION, IDC_BUTTON_ONLINE_HELP};
        EXPECT_EQ(TabStopsFrom(afxtest::kShift, 3), backward);
        afxtest::PressKey(afxtest::VK_TAB);
        EXPECT_TRUE(dlg.m_bExpressionFocused);
        EXPECT_FALSE(dlg.m_bVariablesFocused);
    });
}

TEST_F(DialogTest, EscEndsTheDialog)
{
    // Esc must end the dialog with IDCANCEL.
    const INT_PTR nResult = RunDialog([](CBrimloxDlg&) { afxtest::PressKey(afxtest::VK_ESCAPE); });
    EXPECT_EQ(nResult, IDCANCEL);
}

TEST_F(DialogTest, HelpKeyReachesTheApplicationsHelpCommand)
{
    std::vector<std::string> shown;
    // The hook stands in for the message box: it records the text and answers IDOK so nothing
    // waits offscreen. It is removed before the check so later tests see no hook.
    afxtest::SetMessageBoxHook([&](LPCSTR lpszText, UINT) {
        shown.push_back(lpszText);
        return IDOK;
    });
    RunDialog([](CBrimloxDlg& dlg) {
        dlg.m_editExpression.SetWindowText("1+2");
        afxtest::PressKey(afxtest::VK_F1);
        EXPECT_EQ(afxtest::ActiveModal(), &dlg) << "the dialog goes on";
        EXPECT_EQ(TextOf(dlg.m_editExpression), "1+2");
    });
    afxtest::SetMessageBoxHook(nullptr);
    // Exactly one message is expected: F1 reached the help command, which reported that help could
    // not be launched, and the dialog kept running.
    EXPECT_EQ(shown, std::vector<std::string>{"Failed to launch help."});
}

TEST_F(DialogTest, OwnerDrawnButtonsAreRaisedAtRestAndSunkenWhilePressed)
{
    RunDialog([](CBrimloxDlg& dlg) {
        struct Row {
            int nID;
            COLORREF crFill;
        };
        // Each button has its own fill colour. It is sampled three pixels down, in the middle,
        // inside the edge.
        for (const Row& row : {Row{IDC_BUTTON_ENTER, RGB(190, 235, 185)}, Row{IDC_BUTTON_ONLINE_HELP, RGB(120, 255, 255)}}) {
            CWnd* pButton = dlg.GetDlgItem(row.nID);
            CRect rect;
            pButton->GetClientRect(&rect);
            const int nRight = rect.right - 1;
            const int nBottom = rect.bottom - 1;
            // Raised: light top-left corner, dark bottom-right; sunken the other way round.
            const auto brightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
            const auto topLeftLighter = [&] {
                return brightness(afxtest::GrabPixel(pButton, 0, 0)) >
                       brightness(afxtest::GrabPixel(pButton, nRight, nBottom));
            };
            EXPECT_EQ(afxtest::GrabPixel(pButton, rect.Width() / 2, 3), row.crFill) << row.nID;
            EXPECT_TRUE(topLeftLighter()) << row.nID << " at rest";

            // Clicking the online-help button opens its web page, so a no-op hook keeps the
            // release from opening anything. The hook is cleared after both buttons.
            if (row.nID == IDC_BUTTON_ONLINE_HELP)
                afxtest::SetOpenUrlHook([](LPCSTR) {});
            const CPoint centre(rect.Width() / 2, rect.Height() / 2);
            afxtest::Mouse(pButton, WM_LBUTTONDOWN, centre);
            // While the button is held the edge is sunken, so the top-left corner must no longer
            // be the lighter one, and the fill must not change.
            EXPECT_FALSE(topLeftLighter()) << row.nID << " pressed";
            EXPECT_EQ(afxtest::GrabPixel(pButton, rect.Width() / 2, 3), row.crFill) << "the fill stays";
            afxtest::Mouse(pButton, WM_LBUTTONUP, centre);
            EXPECT_TRUE(topLeftLighter()) << row.nID << " released";
        }
        afxtest::SetOpenUrlHook(nullptr);
    });
}

TEST_F(DialogTest, OnlineHelpOpensTheWebPageAndChangesNoField)
{
    std::vector<std::string> opened;
    std::vector<std::string> shown;
    // Both hooks record instead of acting. A successful open must produce exactly one URL and no
    // message box.
    afxtest::SetOpenUrlHook([&](LPCSTR lpszUrl) { opened.push_back(lpszUrl); });
    afxtest::SetMessageBoxHook([&](LPCSTR lpszText, UINT) {
        shown.push_back(lpszText);
        return IDOK;
    });
    RunDialog([](CBrimloxDlg& dlg) {
        dlg.m_editExpression.SetWindowText("2+2");
        dlg.m_editVariables.SetWindowText("x=1");
        afxtest::ClickControl(dlg.GetDlgItem(IDC_BUTTON_ONLINE_HELP));
        EXPECT_EQ(TextOf(dlg.m_editExpression), "2+2") << "no evaluation";
        EXPECT_EQ(TextOf(dlg.m_editVariables), "x=1");
    });
    afxtest::SetOpenUrlHook(nullptr);
    afxtest::SetMessageBoxHook(nullptr);
    EXPECT_TRUE(shown.empty()) << "an opened page needs no message";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], brimlox::kWebPageAddress);
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u) << "a secure address";
}

TEST_F(DialogTest, OnlineHelpSaysSoWhenNoBrowserStarts)
{
    // The offscreen platform has no browser to start.
    std::vector<std::string> shown;
    afxtest::SetMessageBoxHook([&](LPCSTR lpszText, UINT) {
        shown.push_back(lpszText);
        return IDOK;
    });
    RunDialog([](CBrimloxDlg& dlg) {
        afxtest::ClickControl(dlg.GetDlgItem(IDC_BUTTON_ONLINE_HELP));
        EXPECT_EQ(afxtest::ActiveModal(), &dlg) << "the dialog goes on";
    });
    afxtest::SetMessageBoxHook(nullptr);
    // With no browser to start, the open fails. The failure is reported in a single message box
    // and the dialog stays open.
    EXPECT_EQ(shown, std::vector<std::string>{"Failed to open the web page."});
}

TEST_F(DialogTest, MessageBoxesCarryTheApplicationsTitle)
{
    std::vector<std::string> titles;
    // The titled hook also receives the box's caption. Here it is collected to check the title of
    // the message that F1 produces.
    afxtest::SetTitledMessageBoxHook([&](LPCSTR lpszTitle, LPCSTR, UINT) {
        titles.push_back(lpszTitle);
        return IDOK;
    });
    RunDialog([](CBrimloxDlg&) { afxtest::PressKey(afxtest::VK_F1); });
    afxtest::SetMessageBoxHook(nullptr);
    EXPECT_EQ(titles, std::vector<std::string>{"Brimlox"}) << "not the program's file name";
}

} // namespace
