// Test helpers: real Qt events delivered to the layer's widgets, and hooks in place of
// message boxes and the desktop's browser.
#include "test_support.h"

#include "core/message_box_hook.h"
#include "core/modal_stack.h"
#include "core/url_catcher.h"
#include "dialogs/dialog_surface.h"
#include "drawing/gdi_objects.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include <vector>

namespace afxtest {

namespace {

// Each of the three flags adds its Qt modifier; any other bit is ignored, and 0 gives no
// modifiers.
Qt::KeyboardModifiers ToQtModifiers(UINT modifiers)
{
    Qt::KeyboardModifiers mods;
    if (modifiers & kShift)
        mods |= Qt::ShiftModifier;
    if (modifiers & kControl)
        mods |= Qt::ControlModifier;
    if (modifiers & kAlt)
        mods |= Qt::AltModifier;
    return mods;
}

// Shift with Tab becomes Qt's Backtab key, the backwards step of Qt's focus chain; a code outside
// the table gives key 0.
int ToQtKey(UINT vk, UINT modifiers)
{
    switch (vk) {
    case VK_TAB:
        return (modifiers & kShift) ? Qt::Key_Backtab : Qt::Key_Tab;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_F1:
        return Qt::Key_F1;
    case VK_F4:
        return Qt::Key_F4;
    case VK_INSERT:
        return Qt::Key_Insert;
    default:
        // Letters map by offset: 'C' gives Qt::Key_A + 2, which is Qt::Key_C.
        return vk >= 'A' && vk <= 'Z' ? Qt::Key_A + static_cast<int>(vk - 'A') : 0;
    }
}

// Keys go to the focused widget, or else to the innermost modal dialog's window; with neither,
// they are dropped.
QWidget* KeyTarget()
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    if (CDialog* dialog = ActiveModal(); dialog && dialog->m_hWnd)
        return dialog->m_hWnd->widget;
    return nullptr;
}

void SendKey(int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QWidget* target = KeyTarget();
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    // Looked up again because the press may move the focus or close the dialog, as Tab or Escape
    // do; with no target left, no release is sent.
    if (QWidget* after = KeyTarget()) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(after, &release);
    }
}

// The menu key as the X11 platform delivers it: a keyboard context-menu request to the
// focused control, with no key press. A menu other than the system menu that opens on it
// is closed again from its own loop, so a test finds it missing instead of waiting on it.
void SendMenuKey()
{
    QWidget* target = KeyTarget();
    if (!target)
        return;
    // Queued before the request so that it runs inside the loop of the menu the request opens.
    QTimer::singleShot(0, qApp, [] {
        QWidget* popup = QApplication::activePopupWidget();
        // The system menu is told apart by its parent being a dialog's surface, and it stays open.
        if (popup && !dynamic_cast<DialogSurface*>(popup->parentWidget()))
            popup->close();
    });
    // The request lands at the centre of the control's caret rectangle, as a keyboard menu opens
    // at the caret.
    const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // point is in the widget's own coordinates; the global point follows from it, and no keyboard
    // modifiers are held.
    QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QImage Grab(CWnd* pWnd)
{
    if (!pWnd || !pWnd->m_hWnd || !pWnd->m_hWnd->widget)
        return QImage();
    QImage image = pWnd->m_hWnd->widget->grab().toImage();
    // With a ratio of 1 the image is addressed in its own device pixels, so GrabPixel scales
    // coordinates itself.
    image.setDevicePixelRatio(1.0);
    return image;
}

// The clipboard, and the primary selection where there is one.
std::vector<QClipboard::Mode> ClipboardModes()
{
    if (QApplication::clipboard()->supportsSelection())
        return {QClipboard::Clipboard, QClipboard::Selection};
    return {QClipboard::Clipboard};
}

// A press and a release of one button at the middle of a control.
void ClickControlWith(CWnd* pControl, Qt::MouseButton button)
{
    // The press reports the button as held; the release reports none.
    if (!pControl || !pControl->m_hWnd || !pControl->m_hWnd->widget)
        return;
    QWidget* widget = pControl->m_hWnd->widget;
    const QPoint centre = widget->rect().center();
    SendMouse(widget, QEvent::MouseButtonPress, centre, button, button);
    SendMouse(widget, QEvent::MouseButtonRelease, centre, button, Qt::NoButton);
}

} // namespace

// Waits, briefly, for the innermost modal dialog's window to become the active one, since
// focus and keys only reach an active window.
void RunWhenIdle(std::function<void()> fn)
{
    // A zero timeout runs this once control returns to an event loop, such as a modal loop started
    // after the call. It processes events in slices of up to 10 ms until the dialog is active or
    // 2000 ms have passed, then calls fn either way.
    QTimer::singleShot(0, qApp, [fn = std::move(fn)] {
        constexpr int kActivationWaitMs = 2000;
        QElapsedTimer waited;
        waited.start();
        CDialog* dialog = ActiveModal();
        while (dialog && dialog->m_hWnd && QApplication::activeWindow() != dialog->m_hWnd->widget &&
               waited.elapsed() < kActivationWaitMs)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        fn();
    });
}

void ProcessEvents()
{
    QApplication::processEvents();
}

CDialog* ActiveModal()
{
    // The last dialog in AfxModalDialogs is the innermost one.
    return AfxModalDialogs().empty() ? nullptr : AfxModalDialogs().back();
}

void PressKey(UINT vk, UINT modifiers)
{
    // The menu key is sent as a context-menu request alone, never as a key event.
    if (vk == VK_APPS)
        return SendMenuKey();
    const int key = ToQtKey(vk, modifiers);
    // Only Return, Space and Escape carry text, so the other keys type nothing into an edit.
    const QString text = vk == VK_RETURN ? QStringLiteral("\r") : vk == VK_SPACE ? QStringLiteral(" ") : vk == VK_ESCAPE ? QStringLiteral("\x1b") : QString();
    SendKey(key, ToQtModifiers(modifiers), text);
}

void TypeText(LPCSTR text)
{
    // Each code point becomes a press and release keyed by its capital's code, with the character
    // itself as text: 'a' goes as key 'A' with text "a".
    for (const char32_t ch : FromAnsi(CString(text)).toUcs4()) {
        const QString typed = QString::fromUcs4(&ch, 1);
        SendKey(static_cast<int>(typed.toUpper().at(0).unicode()), Qt::NoModifier, typed);
    }
}

void Mouse(CWnd* pWnd, UINT message, CPoint point)
{
    if (!pWnd || !pWnd->m_hWnd || !pWnd->m_hWnd->widget)
        return;
    QWidget* widget = pWnd->m_hWnd->widget;
    const QPoint at(point.x, point.y);
    // Only the three messages listed send an event; any other message sends nothing.
    switch (message) {
    case WM_MOUSEMOVE:
        SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        break;
    case WM_LBUTTONDOWN:
        SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        break;
    case WM_LBUTTONUP:
        SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        break;
    default:
        break;
    }
}

void ClickControl(CWnd* pControl)
{
    ClickControlWith(pControl, Qt::LeftButton);
}

void MiddleClickControl(CWnd* pControl)
{
    ClickControlWith(pControl, Qt::MiddleButton);
}

void RightClick(CWnd* pWnd, CPoint point)
{
    if (!pWnd || !pWnd->m_hWnd || !pWnd->m_hWnd->widget)
        return;
    QWidget* widget = pWnd->m_hWnd->widget;
    const QPoint at(point.x, point.y);
    // Press, request and release, in the order X11 delivers them.
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &request);
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
}

void SetClipboardText(const CString& text)
{
    // The same text goes to every mode ClipboardModes lists.
    for (QClipboard::Mode mode : ClipboardModes())
        QApplication::clipboard()->setText(FromAnsi(text), mode);
}

void ClearClipboard()
{
    // The clipboard takes ownership of each new QMimeData; data with no formats is what
    // MultiLineEdit declines to insert.
    for (QClipboard::Mode mode : ClipboardModes())
        QApplication::clipboard()->setMimeData(new QMimeData, mode);
}

// A drag enters the widget under the pointer, which takes the drop if it took the entry.
void DropText(CWnd* pControl, const CString& text)
{
    if (!pControl || !pControl->m_hWnd || !pControl->m_hWnd->widget)
        return;
    QWidget* control = pControl->m_hWnd->widget;
    const QPoint centre = control->rect().center();
    // An edit such as a plain text edit takes its drops on a child viewport, so the child at the
    // centre, if any, gets the events at the point mapped into its coordinates.
    QWidget* target = control->childAt(centre) ? control->childAt(centre) : control;
    const QPointF at(target->mapFrom(control, centre));
    QMimeData data;
    data.setText(FromAnsi(text));
    // Enter, then drop, with no move between them; data outlives both, since each is sent
    // synchronously.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

BOOL GrabToPng(CWnd* pWnd, LPCSTR lpszPath)
{
    const QImage image = Grab(pWnd);
    // FALSE when there is no picture or the save fails; the path is read in the local 8-bit
    // encoding.
    return !image.isNull() && image.save(QString::fromLocal8Bit(lpszPath), "PNG");
}

COLORREF GrabPixel(CWnd* pWnd, int x, int y)
{
    const QImage image = Grab(pWnd);
    if (image.isNull())
        return 0;
    // Coordinates are logical pixels scaled by the device pixel ratio: at ratio 2, (3, 4) reads
    // image pixel (6, 8).
    const qreal ratio = pWnd->m_hWnd->widget->devicePixelRatioF();
    return FromQColor(image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio)));
}

void SetMessageBoxHook(std::function<int(LPCSTR, UINT)> hook)
{
    // Cleared first, so a null hook leaves none set; a non-null hook is wrapped to drop the title
    // before the call.
    AfxMessageBoxHook() = nullptr;
    if (hook)
        AfxMessageBoxHook() = [hook = std::move(hook)](LPCSTR, LPCSTR lpszText, UINT nType) { return hook(lpszText, nType); };
}

void SetTitledMessageBoxHook(std::function<int(LPCSTR, LPCSTR, UINT)> hook)
{
    AfxMessageBoxHook() = std::move(hook);
}

void SetOpenUrlHook(std::function<void(LPCSTR)> hook)
{
    // The catcher is made for the first hook and kept for the rest of the process.
    static UrlCatcher* catcher = nullptr;
    // Both schemes are unset first, so a null hook hands addresses back to the desktop's own
    // handling.
    for (const char* scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    if (!hook)
        return;
    if (!catcher)
        catcher = new UrlCatcher;
    catcher->hook = std::move(hook);
    for (const char* scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), catcher, "Open");
}

struct CFixedMeasureDC::Image {
    QImage image;
};

CFixedMeasureDC::CFixedMeasureDC(int cxChar, int cyChar, int cxImage, int cyImage)
    : m_pImage(new Image{QImage(cxImage, cyImage, QImage::Format_RGB32)})
{
    // Filled with white first, so untouched pixels read white; the fixed character size goes on
    // the context after it is made over the image.
    m_pImage->image.fill(Qt::white);
    m_hDC = CreateImageDC(&m_pImage->image, nullptr);
    m_hDC->fixedCharSize = SIZE{cxChar, cyChar};
}

CFixedMeasureDC::~CFixedMeasureDC()
{
    // The context is detached and released before the image it draws on is freed.
    ReleaseImageDC(Detach());
    delete m_pImage;
}

COLORREF CFixedMeasureDC::GetPixel(int x, int y) const
{
    // A point outside the image gives 0, the same value as black.
    if (!m_pImage->image.valid(x, y))
        return 0;
    return FromQColor(m_pImage->image.pixelColor(x, y));
}

BOOL IsSystemMenuOpen(CWnd* pWnd)
{
    // Only a dialog has a system menu here; any other window, or none, gives FALSE.
    if (!pWnd || !pWnd->m_hWnd || pWnd->m_hWnd->kind != WindowKind::Dialog)
        return FALSE;
    return static_cast<DialogSurface*>(pWnd->m_hWnd->widget.data())->IsSystemMenuOpen();
}

BOOL IsPopupOpen()
{
    return QApplication::activePopupWidget() != nullptr;
}

void MinimizeFromTheWindowManager(CWnd* pWnd)
{
    if (pWnd && pWnd->m_hWnd && pWnd->m_hWnd->widget)
        pWnd->m_hWnd->widget->setWindowState(Qt::WindowMinimized);
}

} // namespace afxtest

// Fontconfig keeps its font cache until the process ends, which the leak checker of the
// sanitizer builds would report; programs that drive windows in tests do not own it.
extern "C" const char* __lsan_default_suppressions()
{
    // One suppression per line: any leak whose stack passes through libfontconfig.
    return "leak:libfontconfig\n";
}
