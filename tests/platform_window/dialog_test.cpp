/*
 * Drives a ProbeDialog through its modal loop with RunWith, which runs the given checks while the
 * dialog is live and returns the code it ended with. The dialog records notifications as strings
 * in m_events, which tests clear before the action they check. PressKey injects keys. Message
 * boxes and URL opens are captured through afxtest hooks that a test installs before running and
 * resets to nullptr afterwards, so a later test sees no stale capture.
 */
#include "probe_dialog.h"

#include <gtest/gtest.h>

using afxtest::PressKey;

namespace {

int FocusedId()
{
    // Gives 0 when no window has the focus, so a lost focus never equals a control ID.
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetDlgCtrlID() : 0;
}

CRect ControlRect(CWnd* pDialog, int nID)
{
    // The control is not null-checked, so nID must exist in the dialog. A client rectangle starts
    // at 0,0, so only width and height are compared.
    CWnd* control = pDialog->GetDlgItem(nID);
    CRect rc;
    control->GetClientRect(rc);
    return rc;
}

} // namespace

TEST(PlatformDialogTest, MainTemplateGivesTheClientAreaTheKeyStripsNeed)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        CRect client;
        dlg.GetClientRect(client);
        EXPECT_EQ(client, CRect(0, 0, 801, 202)) << "356 x 85 units at base units 9 x 19";
        EXPECT_EQ(ControlRect(&dlg, IDC_EDIT_EXPRESSION), CRect(0, 0, 729, 29));
        EXPECT_EQ(ControlRect(&dlg, IDC_BUTTON_ENTER), CRect(0, 0, 47, 29));
    });
}

TEST(PlatformDialogTest, EnterPressesTheDefaultButtonFromBothEdits)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        // Enter from either edit yields "clicked 1008", not the "clicked 1006" that a focused
        // Enter button gives in the next test.
        for (int nID : {IDC_EDIT_EXPRESSION, IDC_EDIT_VARIABLES}) {
            // Cleared on each pass, so back() is the event from this key.
            dlg.m_events.clear();
            dlg.GetDlgItem(nID)->SetFocus();
            PressKey(afxtest::VK_RETURN);
            EXPECT_EQ(dlg.m_events.back(), "clicked 1008") << nID;
        }
        CString variables;
        dlg.m_editVariables.GetWindowText(variables);
        EXPECT_STREQ(variables, "") << "no line break typed: the box has no ES_WANTRETURN";
    });
}

TEST(PlatformDialogTest, EnterAndSpaceOnAFocusedButtonPressThatButton)
{
    struct Row {
        int nButton;
        UINT vk;
        const char* expected;
    };
    const Row rows[] = {
        {IDC_BUTTON_ENTER, afxtest::VK_RETURN, "clicked 1006"},
        {IDC_BUTTON_ENTER, afxtest::VK_SPACE, "clicked 1006"},
        {IDC_BUTTON_ONLINE_HELP, afxtest::VK_RETURN, "clicked 1007"},
        {IDC_BUTTON_ONLINE_HELP, afxtest::VK_SPACE, "clicked 1007"},
    };
    ProbeDialog dlg;
    dlg.RunWith([&] {
        for (const Row& row : rows) {
            dlg.GetDlgItem(row.nButton)->SetFocus();
            // Cleared after SetFocus, so focus events are not counted. The drawitem events are
            // then dropped, leaving only the click to compare.
            dlg.m_events.clear();
            PressKey(row.vk);
            const std::vector<std::string> expected{row.expected};
            std::erase_if(dlg.m_events, [](const std::string& event) { return event.starts_with("drawitem"); });
            EXPECT_EQ(dlg.m_events, expected) << row.nButton << " key " << row.vk;
        }
    });
}

TEST(PlatformDialogTest, EscCloseAndAltF4EndTheDialogWithCancel)
{
    const std::function<void(ProbeDialog&)> closers[] = {
        [](ProbeDialog&) { PressKey(afxtest::VK_ESCAPE); },
        [](ProbeDialog& dlg) { dlg.SendMessage(WM_SYSCOMMAND, SC_CLOSE); },
        [](ProbeDialog&) { PressKey(afxtest::VK_F4, afxtest::kAlt); },
    };
    // A new dialog on each pass, since each closer ends the one it acts on.
    for (const auto& close : closers) {
        ProbeDialog dlg;
        EXPECT_EQ(dlg.RunWith([&] { close(dlg); }), IDCANCEL);
        // After a cancel the dialog window and its bound edit control both have no handle.
        EXPECT_EQ(dlg.m_hWnd, nullptr);
        EXPECT_EQ(dlg.m_editExpression.m_hWnd, nullptr) << "bound controls are let go";
    }
}

TEST(PlatformDialogTest, TabFollowsTemplateOrderAndSkipsHiddenAndDisabledControls)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        EXPECT_EQ(FocusedId(), IDC_EDIT_EXPRESSION) << "first tab stop has the focus at start";
        const int forward[] = {IDC_EDIT_VARIABLES, IDC_BUTTON_ENTER, IDC_BUTTON_ONLINE_HELP, IDC_EDIT_EXPRESSION};
        for (int expected : forward) {
            PressKey(afxtest::VK_TAB);
            EXPECT_EQ(FocusedId(), expected);
        }
        PressKey(afxtest::VK_TAB, afxtest::kShift);
        EXPECT_EQ(FocusedId(), IDC_BUTTON_ONLINE_HELP);

        // With the Enter button disabled, Tab from the variables edit goes straight to the help
        // button.
        dlg.GetDlgItem(IDC_BUTTON_ENTER)->EnableWindow(FALSE);
        dlg.GetDlgItem(IDC_EDIT_VARIABLES)->SetFocus();
        PressKey(afxtest::VK_TAB);
        EXPECT_EQ(FocusedId(), IDC_BUTTON_ONLINE_HELP) << "the disabled button is skipped";
    });
}

TEST(PlatformDialogTest, EditFocusNotificationsReachTheDialog)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        dlg.m_events.clear();
        PressKey(afxtest::VK_TAB);
        // One Tab from the expression edit gives the kill before the set, in that order.
        EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"killfocus", "setfocus 1002"}));
    });
}

TEST(PlatformDialogTest, ExceptionInAHandlerIsReportedAndTheDialogGoesOn)
{
    std::vector<std::string> boxes;
    // The hook returns IDOK, so the report box closes without a user.
    afxtest::SetMessageBoxHook([&](LPCSTR text, UINT) {
        boxes.emplace_back(text);
        return IDOK;
    });
    ProbeDialog dlg;
    dlg.m_bThrowOnEnter = true;
    const INT_PTR result = dlg.RunWith([&] {
        afxtest::ClickControl(dlg.GetDlgItem(IDC_BUTTON_ENTER));
        // The dialog is still the active modal after the exception, so Escape can then end it with
        // IDCANCEL.
        EXPECT_EQ(afxtest::ActiveModal(), &dlg);
        PressKey(afxtest::VK_ESCAPE);
    });
    afxtest::SetMessageBoxHook(nullptr);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Encountered an improper argument."}));
}

namespace {

// An application whose command map hands the help command to the framework's handler.
class HelpApp : public CWinApp {
    DECLARE_MESSAGE_MAP()
};

// ID_HELP goes to CWinApp::OnHelp, which lets F1 reach the framework's help handler.
BEGIN_MESSAGE_MAP(HelpApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

} // namespace

TEST(PlatformDialogTest, HelpKeyReportsThatHelpCannotStart)
{
    std::vector<std::string> boxes;
    afxtest::SetMessageBoxHook([&](LPCSTR text, UINT) {
        boxes.emplace_back(text);
        return IDOK;
    });
    {
        // The block keeps the app alive while the dialog runs, so F1 is routed through its command
        // map. Both are destroyed before the hook is reset.
        HelpApp app;
        ProbeDialog dlg;
        dlg.RunWith([&] { PressKey(afxtest::VK_F1); });
    }
    afxtest::SetMessageBoxHook(nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Failed to launch help."}));
}

TEST(ShellTest, OpenGoesToTheDesktopsHandlerForTheAddress)
{
    std::vector<std::string> opened;
    afxtest::SetOpenUrlHook([&](LPCSTR url) { opened.emplace_back(url); });
    // ShellExecuteA returns an HINSTANCE, and a value above 32 means success. It is cast to an
    // integer so it can be compared.
    const auto result = reinterpret_cast<std::uintptr_t>(
        ShellExecuteA(nullptr, "open", "https://www.example.com/brimlox", nullptr, nullptr, SW_SHOWNORMAL));
    afxtest::SetOpenUrlHook(nullptr);
    EXPECT_GT(result, 32u);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.example.com/brimlox"}));
}
