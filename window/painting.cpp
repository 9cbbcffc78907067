// Painting the dialog: the five key strips at rest on its surface, or the icon alone
// while the window is minimised.
#include "brimlox_dlg.h"
#include "key_strip.h"

void CBrimloxDlg::OnPaint()
{
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        const int x = (rect.Width() - cxIcon + 1) / 2;
        const int y = (rect.Height() - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
        return;
    }
    CDialog::OnPaint();
    CClientDC dc(this);
    for (CKeyStrip* pStrip : g_keyStrips)
        pStrip->Draw(&dc);
}
