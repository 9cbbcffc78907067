// A dialog on the program's main template whose handlers record what reaches them, and a
// helper that runs it modally with a test body inside its loop.
#pragma once

#include "framework.h"
#include "resource.h"
#include "test_support.h"

#include <functional>
#include <string>
#include <vector>

class ProbeDialog : public CDialog {
public:
    ProbeDialog() : CDialog(IDD_BRIMLOX_DIALOG) {}

    CEdit m_editExpression;
    CEdit m_editVariables;
    std::vector<std::string> m_events;
    bool m_bThrowOnEnter = false;
    COLORREF m_crPaint = RGB(10, 20, 30);
    int m_nPaints = 0;
    static constexpr COLORREF kButtonFill = RGB(190, 235, 185);

    BOOL OnInitDialog() override;
    // Runs the dialog modally; body runs inside its loop, then the dialog ends with IDOK
    // unless the body ended it. Returns DoModal's code.
    INT_PTR RunWith(const std::function<void()>& body);
    void Record(const std::string& event) { m_events.push_back(event); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnBnClickedEnter();
    void OnBnClickedDefault();
    void OnBnClickedOnlineHelp();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnEnSetfocusExpression() { Record("setfocus 1000"); }
    void OnEnSetfocusVariables() { Record("setfocus 1002"); }
    void OnEnKillfocusEdit() { Record("killfocus"); }

    DECLARE_MESSAGE_MAP()
};

// Once per test program: the toolkit and the program's resources.
void InitLayerForTests();
