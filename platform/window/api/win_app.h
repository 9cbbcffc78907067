// The application object and the process entry. The one CWinApp-derived global object
// registers itself when constructed; the layer's main() (library platform_window_main)
// starts the toolkit and calls InitInstance on it, then Run when that returns TRUE, or
// ExitInstance when it returns FALSE.
#pragma once

#include "wnd.h"

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    CWnd* m_pMainWnd = nullptr;
    LPCSTR m_pszAppName = nullptr;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    // The application's own message loop; returns ExitInstance's code.
    virtual int Run();
    virtual int ExitInstance();

    HICON LoadIcon(UINT nIDResource) const;

    // The help command: there is no help engine, so it reports that help cannot start.
    void OnHelp();

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
// The application's title, which message boxes carry: the name the application object was
// given, else the resource string AFX_IDS_APP_TITLE, else the program's file name.
LPCSTR AfxGetAppName();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// Starts the toolkit once per process (main does it; tests that make windows call it).
void AfxWinInit(int argc = 0, char** argv = nullptr);
// What main does: AfxWinInit, then InitApplication and InitInstance of the application.
int AfxWinMain(int argc = 0, char** argv = nullptr);

// Lets dialogs host embedded controls; there are none here, so it does nothing.
void AfxEnableControlContainer();

int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK);
HICON LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName);
int GetSystemMetrics(int nIndex);

// Shows the busy cursor for the life of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// Opens a document or address with the desktop's default program; only "open" is known.
// Returns a value above 32 on success, as the platform does.
HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                        LPCSTR lpDirectory, int nShowCmd);
