// "Online help" asks the desktop to open the product's web page in the user's browser,
// and tells the user when no browser could be started.
#include "brimlox_dlg.h"
#include "brimlox_resources.h"

namespace {

// ShellExecuteA returns a value above this one when it started a program.
constexpr std::uintptr_t kLastShellError = 32;

} // namespace

void CBrimloxDlg::OnBnClickedOnlineHelp()
{
    CWaitCursor wait;
    const HINSTANCE hResult =
        ShellExecuteA(nullptr, "open", brimlox::kWebPageAddress, nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<std::uintptr_t>(hResult) <= kLastShellError)
        AfxMessageBox("Failed to open the web page.", MB_ICONEXCLAMATION);
}
