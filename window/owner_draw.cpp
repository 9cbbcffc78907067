// The owner-drawn "Enter" and "Online help" buttons: each in its own fill and text
// colour, raised at rest and sunken while pressed. Focus and disabled states look the same.
#include "brimlox_dlg.h"
#include "owner_draw.h"
#include "resource.h"

namespace {

struct ButtonColours {
    COLORREF crFill;
    COLORREF crText;
};

constexpr ButtonColours kEnterColours{RGB(190, 235, 185), RGB(0, 0, 125)};
constexpr ButtonColours kOnlineHelpColours{RGB(120, 255, 255), RGB(30, 30, 255)};
// One line, centred both ways, cut with an ellipsis when too wide.
constexpr UINT kButtonTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

const ButtonColours* ColoursOfButton(UINT nID)
{
    switch (nID) {
    case IDC_BUTTON_ENTER:
        return &kEnterColours;
    case IDC_BUTTON_ONLINE_HELP:
        return &kOnlineHelpColours;
    default:
        return nullptr;
    }
}

} // namespace

void DrawButtonText(CDC* pDC, const CString& strText, LPRECT lpRect, COLORREF crText, CFont* pFont)
{
    const COLORREF crPrevious = pDC->SetTextColor(crText);
    pDC->SelectObject(pFont);
    pDC->DrawText(strText, lpRect, kButtonTextFormat);
    pDC->SetTextColor(crPrevious);
}

void CBrimloxDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType == ODT_BUTTON) {
        if (const ButtonColours* pColours = ColoursOfButton(lpDrawItemStruct->CtlID))
            PaintOwnerDrawnButton(lpDrawItemStruct, pColours->crFill, pColours->crText);
    }
    CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CBrimloxDlg::PaintOwnerDrawnButton(LPDRAWITEMSTRUCT lpDrawItemStruct, COLORREF crFill, COLORREF crText)
{
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    RECT rect;
    ::CopyRect(&rect, &lpDrawItemStruct->rcItem);
    dc.FillSolidRect(&rect, crFill);
    const BOOL bPressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    dc.DrawEdge(&rect, bPressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    ::InflateRect(&rect, -1, -1);

    CWnd* pButton = GetDlgItem(static_cast<int>(lpDrawItemStruct->CtlID));
    CString strText;
    pButton->GetWindowText(strText);
    dc.SetBkMode(TRANSPARENT);
    const HFONT hFont = reinterpret_cast<HFONT>(pButton->SendMessage(WM_GETFONT, 0, 0));
    DrawButtonText(&dc, strText, &rect, crText, CFont::FromHandle(hFont));
    dc.Detach();
}
