// Device contexts on a window's client area: both draw into the window's backing image.
#include "drawing/gdi_objects.h"
#include "core/window_record.h"

namespace {

HDC OpenClientDC(HWND hWnd)
{
    if (!hWnd || !hWnd->widget)
        return nullptr;
    hWnd->FitBacking();
    return CreateImageDC(&hWnd->backing, hWnd->widget);
}

} // namespace

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    m_hDC = OpenClientDC(m_hWnd);
    if (!m_hDC)
        throw CResourceException();
}

CClientDC::~CClientDC()
{
    ReleaseImageDC(Detach());
}

// Erases with the window's background colour when a paint is due, as BeginPaint does.
CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    m_hDC = OpenClientDC(m_hWnd);
    if (!m_hDC)
        throw CResourceException();
    if (m_hWnd->needsPaint)
        m_hWnd->backing.fill(m_hWnd->widget->palette().color(QPalette::Window));
}

CPaintDC::~CPaintDC()
{
    if (m_hWnd)
        m_hWnd->needsPaint = false;
    ReleaseImageDC(Detach());
}
