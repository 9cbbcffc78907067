// CWnd and the message dispatch: a message goes to the object bound to the window, whose
// message map chain is searched; what no entry takes goes to the window's default handling.
#include "core/window_record.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <new>

// The base map is this class's own; a class with a message map of its own answers with its map,
// whose base chain ends at the one below.
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// An empty entry list and a null base link, so a search that reaches this map stops here and finds
// nothing.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

// Walks from the given map through each base map in turn, scanning entries up to the one with a
// null handler, and returns the first match, so an entry in a derived map shadows one for the same
// message in a base. Only WM_COMMAND also needs the notification code and control id to match; any
// other message matches on the message alone.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID)
{
    for (; pMap; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = pMap->lpEntries; entry->pfn; ++entry) {
            if (entry->nMessage != nMessage)
                continue;
            if (nMessage != WM_COMMAND || (entry->nCode == nCode && entry->nID == nID))
                return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode)
{
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (!entry)
        return FALSE;
    // The handler gets the id in the low word and the code in the high word, as WM_COMMAND carries
    // them, with lParam 0.
    entry->pfn(this, MAKEWPARAM(nID, static_cast<UINT>(nCode)), 0);
    return TRUE;
}

// A null handle is not dispatched and gives 0. After a reported exception the result is 0 as well.
// std::bad_alloc is caught before std::exception because it derives from it; swapped, its own
// message would never be shown.
LRESULT AfxCallWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hWnd)
        return 0;
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    try {
        return pWnd->WindowProc(message, wParam, lParam);
    } catch (const CException& e) {
        AfxMessageBox(e.Describe(), MB_ICONEXCLAMATION);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Out of memory.", MB_ICONEXCLAMATION);
    } catch (const std::exception& e) {
        AfxMessageBox(e.what(), MB_ICONEXCLAMATION);
    }
    return 0;
}

// Only a back-pointer to this object is cleared; from then on FromHandle hands out the record's
// own wrapper for the window.
CWnd::~CWnd()
{
    if (m_hWnd && m_hWnd->pWnd == this)
        m_hWnd->pWnd = nullptr;
}

// The bound object comes first. Otherwise the record's wrapper is made on first use and reused, so
// repeated calls give the same pointer, owned by the record.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    if (hWnd->pWnd)
        return hWnd->pWnd;
    if (!hWnd->ownedWrapper) {
        hWnd->ownedWrapper = std::make_unique<CWnd>();
        hWnd->ownedWrapper->m_hWnd = hWnd;
    }
    return hWnd->ownedWrapper.get();
}

// A focused widget that is not the layer's has no record, so the result is null.
CWnd* CWnd::GetFocus()
{
    return FromHandle(HWND__::FromWidget(QApplication::focusWidget()));
}

// The current message is saved and put back by a scope guard, so a handler that sends another
// message still sees its own message in Default(). The guard also restores it when a handler
// throws.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CurrentMessage saved = m_currentMsg;
    m_currentMsg = {message, wParam, lParam};
    struct Restore {
        CWnd* self;
        CurrentMessage saved;
        ~Restore() { self->m_currentMsg = saved; }
    } restore{this, saved};

    // The id and code are unpacked and go through the virtual OnCmdMsg, so overrides (such as
    // CWnd's, which reaches the application) take part before the default handling.
    if (message == WM_COMMAND) {
        if (OnCmdMsg(LOWORD(wParam), HIWORD(wParam)))
            return 0;
        return DefWindowProc(message, wParam, lParam);
    }
    if (const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message, 0, 0))
        return entry->pfn(this, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

// A command that the window's map does not take goes on to the application, as the
// framework routes commands of a dialog.
BOOL CWnd::OnCmdMsg(UINT nID, int nCode)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    // Only a window without a parent record passes an untaken command to the application; a
    // control's commands stop here.
    return m_hWnd && !m_hWnd->parent && pApp && pApp->OnCmdMsg(nID, nCode);
}

LRESULT CWnd::Default()
{
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return AfxDefaultProc(m_hWnd, message, wParam, lParam);
}

// Each of these base handlers runs the default handling of the message being dispatched, so a
// derived handler that calls its base gets the platform's behaviour.
void CWnd::OnPaint()
{
    Default();
}

void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT)
{
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return AfxCallWndProc(m_hWnd, message, wParam, lParam);
}

LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return AfxCallWndProc(hWnd, message, wParam, lParam);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return m_hWnd ? FromHandle(m_hWnd->Child(nID)) : nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return m_hWnd ? m_hWnd->id : 0;
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ::GetClientRect(m_hWnd, lpRect);
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    // The rectangle is zeroed before the handle is checked, so a caller gets an empty rectangle on
    // failure. The client origin is always 0,0.
    if (!lpRect)
        return FALSE;
    *lpRect = RECT{0, 0, 0, 0};
    if (!hWnd || !hWnd->widget)
        return FALSE;
    *lpRect = RECT{0, 0, hWnd->widget->width(), hWnd->widget->height()};
    return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_hWnd || !m_hWnd->widget)
        return FALSE;
    QWidget* widget = m_hWnd->widget;
    const BOOL wasVisible = widget->isVisible();
    // Every command other than SW_HIDE shows the window; the result is whether it was visible
    // before.
    switch (nCmdShow) {
    case SW_HIDE:
        widget->hide();
        break;
    default:
        widget->show();
        break;
    }
    return wasVisible;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!m_hWnd || !m_hWnd->widget)
        return FALSE;
    // The result is TRUE when the window was disabled before the call.
    const BOOL wasDisabled = !m_hWnd->widget->isEnabled();
    m_hWnd->widget->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd && m_hWnd->widget && m_hWnd->widget->isEnabled();
}

BOOL CWnd::IsWindowVisible() const
{
    return m_hWnd && m_hWnd->widget && m_hWnd->widget->isVisible();
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

BOOL IsIconic(HWND hWnd)
{
    return hWnd && hWnd->widget && hWnd->widget->isMinimized();
}

CWnd* CWnd::SetFocus()
{
    // The previous focus is read before it moves, since afterwards GetFocus would return this
    // window.
    CWnd* previous = GetFocus();
    if (m_hWnd && m_hWnd->widget)
        m_hWnd->widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

// Centres on the owner, or on the screen's work area for a window without one.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    if (!m_hWnd || !m_hWnd->widget)
        return;
    QWidget* widget = m_hWnd->widget;
    // An alternate owner given without a window falls through to a null widget here, not to the
    // parent.
    QWidget* owner = pAlternateOwner && pAlternateOwner->m_hWnd ? pAlternateOwner->m_hWnd->widget.data() : widget->parentWidget();
    QRect area;
    if (owner)
        area = owner->frameGeometry();
    else if (QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const QRect frame = widget->frameGeometry();
    // The frame, not the client area, is centred. With an area centred at (500,400) and a 200x100
    // frame, the frame's corner goes to (400,350), plus the offset between pos() and the frame's
    // corner.
    widget->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2) + (widget->pos() - frame.topLeft()));
}

void CWnd::Invalidate(BOOL)
{
    if (!m_hWnd || !m_hWnd->widget)
        return;
    // Marking the record makes the next paint event send WM_PAINT instead of just showing the
    // backing image. The BOOL argument is ignored.
    m_hWnd->needsPaint = true;
    m_hWnd->widget->update();
}

CMenu* CWnd::GetSystemMenu(BOOL) const
{
    // Only a dialog with WS_SYSMENU has a system menu. The pointer is into the record and is valid
    // only while the record lives.
    if (!m_hWnd || m_hWnd->kind != WindowKind::Dialog || !(m_hWnd->style & WS_SYSMENU))
        return nullptr;
    return &m_hWnd->systemMenu;
}
