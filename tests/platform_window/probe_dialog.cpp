/*
 * Implements the ProbeDialog used by the platform-window tests. Its message map routes system
 * commands, paints, button clicks, edit focus changes and owner draws to handlers that append
 * short strings to m_events. RunWith runs a test body inside the dialog's modal loop. A googletest
 * global environment calls InitLayerForTests before the tests run, so the toolkit and the
 * resources are ready before the first dialog is built.
 */
#include "probe_dialog.h"

#include <gtest/gtest.h>

BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_BUTTON_ENTER, &ProbeDialog::OnBnClickedEnter)
    ON_EN_SETFOCUS(IDC_EDIT_EXPRESSION, &ProbeDialog::OnEnSetfocusExpression)
    ON_EN_KILLFOCUS(IDC_EDIT_EXPRESSION, &ProbeDialog::OnEnKillfocusEdit)
    ON_EN_SETFOCUS(IDC_EDIT_VARIABLES, &ProbeDialog::OnEnSetfocusVariables)
    ON_EN_KILLFOCUS(IDC_EDIT_VARIABLES, &ProbeDialog::OnEnKillfocusEdit)
    ON_BN_CLICKED(IDC_BUTTON_DEFAULT, &ProbeDialog::OnBnClickedDefault)
    ON_BN_CLICKED(IDC_BUTTON_ONLINE_HELP, &ProbeDialog::OnBnClickedOnlineHelp)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

void InitLayerForTests()
{
    AfxWinInit();
    AfxSetResourceModule(AfxGetModuleResources());
}

BOOL ProbeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // DM_SETDEFID makes IDC_BUTTON_DEFAULT the default push-button. It is then hidden but left
    // enabled, the same state the main-dialog tests check for CBrimloxDlg.
    SendMessage(DM_SETDEFID, IDC_BUTTON_DEFAULT);
    GetDlgItem(IDC_BUTTON_DEFAULT)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_BUTTON_DEFAULT)->EnableWindow(TRUE);
    return TRUE;
}

void ProbeDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_EDIT_VARIABLES, m_editVariables);
    DDX_Control(pDX, IDC_EDIT_EXPRESSION, m_editExpression);
}

INT_PTR ProbeDialog::RunWith(const std::function<void()>& body)
{
    // The idle callback is queued before DoModal starts, so it fires inside the modal loop. If the
    // body already ended the dialog, ActiveModal is no longer this dialog and no second EndDialog
    // is sent.
    afxtest::RunWhenIdle([this, &body] {
        body();
        if (afxtest::ActiveModal() == this)
            EndDialog(IDOK);
    });
    return DoModal();
}

void ProbeDialog::OnPaint()
{
    ++m_nPaints;
    // The base paint runs first. Then a separate client DC fills the whole client area with
    // m_crPaint, giving the drawing tests a known pixel colour, and m_nPaints counts each call for
    // them.
    CDialog::OnPaint();
    CClientDC dc(this);
    CRect rc;
    GetClientRect(rc);
    dc.FillSolidRect(rc, m_crPaint);
}

void ProbeDialog::OnSysCommand(UINT nID, LPARAM lParam)
{
    Record("syscommand " + std::to_string(nID));
    CDialog::OnSysCommand(nID, lParam);
}

void ProbeDialog::OnBnClickedEnter()
{
    Record("clicked 1006");
    if (m_bThrowOnEnter)
        throw CInvalidArgException();
}

void ProbeDialog::OnBnClickedDefault()
{
    Record("clicked 1008");
}

void ProbeDialog::OnBnClickedOnlineHelp()
{
    Record("clicked 1007");
}

// Fills the button and draws its edge, raised or sunken by the pressed state.
void ProbeDialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    Record("drawitem " + std::to_string(nIDCtl) + ((lpDrawItemStruct->itemState & ODS_SELECTED) ? " selected" : ""));
    CDC dc;
    // The DC from the draw-item struct is only borrowed. Detach before dc goes out of scope keeps
    // CDC's destructor from deleting it.
    dc.Attach(lpDrawItemStruct->hDC);
    CRect rc(lpDrawItemStruct->rcItem);
    dc.FillSolidRect(rc, kButtonFill);
    dc.DrawEdge(rc, (lpDrawItemStruct->itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    dc.Detach();
    CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

namespace {

class LayerEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InitLayerForTests(); }
};

// Registering during static initialisation is how googletest learns of the environment, and it
// takes ownership of the object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LayerEnvironment);

} // namespace
