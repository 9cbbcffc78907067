// The application object, the toolkit's start, and the process-wide services the program
// calls: message boxes, the wait cursor and opening an address.
#include "core/message_box_hook.h"
#include "core/modal_stack.h"
#include "core/window_record.h"
#include "drawing/gdi_objects.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

CWinApp*& TheApp()
{
    static CWinApp* app = nullptr;
    return app;
}

} // namespace

MessageBoxHook& AfxMessageBoxHook()
{
    static MessageBoxHook hook;
    return hook;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszAppName(lpszAppName)
{
    TheApp() = this;
}

CWinApp::~CWinApp()
{
    if (TheApp() == this)
        TheApp() = nullptr;
}

CWinApp* AfxGetApp()
{
    return TheApp();
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    QApplication::exec();
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::OnHelp()
{
    AfxMessageBox("Failed to launch help.", MB_ICONEXCLAMATION);
}

namespace {

// Qt reports a display it cannot open as a fatal message after some warnings; while the
// toolkit starts, its messages are held back so that the user reads one line instead.
std::vector<std::pair<QtMsgType, QString>>& HeldMessages()
{
    static std::vector<std::pair<QtMsgType, QString>> messages;
    return messages;
}

const char*& ProgramName()
{
    static const char* name = "brimlox";
    return name;
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: cannot open the display\n", ProgramName());
        std::_Exit(1);
    }
    HeldMessages().emplace_back(type, message);
}

void ReleaseStartMessages()
{
    qInstallMessageHandler(nullptr);
    for (const auto& [type, message] : HeldMessages())
        qt_message_output(type, QMessageLogContext(), message);
    HeldMessages().clear();
}

} // namespace

// The program reads no command line, so the toolkit gets only the program's name: options
// such as -reverse must not change the window.
void AfxWinInit(int argc, char** argv)
{
    static int s_argc = 1;
    static char name[] = "brimlox";
    static char* s_argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    if (argc > 0 && argv && argv[0]) {
        s_argv[0] = argv[0];
        const char* slash = std::strrchr(argv[0], '/');
        ProgramName() = slash ? slash + 1 : argv[0];
    }
    qInstallMessageHandler(HoldStartMessage);
    new QApplication(s_argc, s_argv); // lives for the rest of the process
    ReleaseStartMessages();
    RegisterShippedFaces();
}

int AfxWinMain(int argc, char** argv)
{
    AfxWinInit(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    if (!app->InitApplication() || !app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}

void AfxEnableControlContainer() {}

LPCSTR AfxGetAppName()
{
    if (AfxGetApp() && AfxGetApp()->m_pszAppName)
        return AfxGetApp()->m_pszAppName;
    static CString s_strTitle;
    if (!s_strTitle.LoadString(AFX_IDS_APP_TITLE))
        s_strTitle = ProgramName();
    return s_strTitle;
}

// The box is titled with the application's title and owned by the innermost open dialog.
int AfxMessageBox(LPCSTR lpszText, UINT nType)
{
    if (AfxMessageBoxHook())
        return AfxMessageBoxHook()(AfxGetAppName(), lpszText, nType);
    const QString text = QString::fromUtf8(lpszText ? lpszText : "");
    QWidget* owner = nullptr;
    if (!AfxModalDialogs().empty() && AfxModalDialogs().back()->m_hWnd)
        owner = AfxModalDialogs().back()->m_hWnd->widget;
    const QString title = QString::fromUtf8(AfxGetAppName());
    if ((nType & 0xF0) == MB_ICONSTOP)
        QMessageBox::critical(owner, title, text);
    else
        QMessageBox::warning(owner, title, text);
    return IDOK;
}

CWaitCursor::CWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

HINSTANCE ShellExecuteA(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR, LPCSTR, int)
{
    constexpr std::uintptr_t kSuccess = 42;
    constexpr std::uintptr_t kNoAssociation = 31; // SE_ERR_NOASSOC
    if (!lpFile || (lpOperation && std::string_view(lpOperation) != "open"))
        return reinterpret_cast<HINSTANCE>(kNoAssociation);
    const QUrl url = QUrl::fromUserInput(QString::fromUtf8(lpFile));
    const bool opened = QDesktopServices::openUrl(url);
    return reinterpret_cast<HINSTANCE>(opened ? kSuccess : kNoAssociation);
}
