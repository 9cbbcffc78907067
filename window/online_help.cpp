// "Online help" asks the desktop to open the product's web page in the user's browser.
// Whether a browser is found is not reported: the dialog simply goes on.
#include "brimlox_dlg.h"
#include "brimlox_resources.h"

void CBrimloxDlg::OnBnClickedOnlineHelp()
{
    CWaitCursor wait;
    ShellExecuteA(nullptr, "open", brimlox::kWebPageAddress, nullptr, nullptr, SW_SHOWNORMAL);
}
