// A button that its dialog draws.
#include "dialogs/owner_draw_button.h"

#include "drawing/gdi_objects.h"

#include <QPainter>

OwnerDrawButton::OwnerDrawButton(HWND hWnd, QWidget* parent) : QAbstractButton(parent), m_hWnd(hWnd) {}

// The dialog draws the button into an image of the button's size through WM_DRAWITEM.
void OwnerDrawButton::paintEvent(QPaintEvent*)
{
    m_hWnd->FitBacking();
    m_hWnd->backing.fill(palette().color(QPalette::Button));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(m_hWnd->id);
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0) | (isEnabled() ? 0 : ODS_DISABLED);
    item.hwndItem = m_hWnd;
    item.hDC = CreateImageDC(&m_hWnd->backing, nullptr);
    item.rcItem = RECT{0, 0, width(), height()};
    AfxCallWndProc(m_hWnd->parent, WM_DRAWITEM, static_cast<WPARAM>(m_hWnd->id), reinterpret_cast<LPARAM>(&item));
    ReleaseImageDC(item.hDC);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_hWnd->backing);
}
