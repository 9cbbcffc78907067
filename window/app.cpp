#include "app.h"
#include "brimlox_dlg.h"

BEGIN_MESSAGE_MAP(CBrimloxApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CBrimloxApp::CBrimloxApp() : CWinApp(nullptr)
{
}

// Returning FALSE ends the application once the dialog has closed: there is no message
// loop of the application's own.
BOOL CBrimloxApp::InitInstance()
{
    AfxEnableControlContainer();
    CBrimloxDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    return FALSE;
}
