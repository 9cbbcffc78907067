// The application object: the process's entry into the framework. Its InitInstance runs
// the main dialog modally and then ends the application, so the dialog's loop is the only
// message loop the process runs. It holds no state of its own.
#pragma once

#include "framework.h"

class CBrimloxApp : public CWinApp {
public:
    CBrimloxApp();

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CBrimloxApp theApp;
