// The About box: the icon, the product name with its version, and OK. It holds no data
// and exchanges none; the dialog's own OK and cancel handling close it.
#pragma once

#include "framework.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    DECLARE_MESSAGE_MAP()
};
