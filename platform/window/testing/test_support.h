// Helpers for tests that drive real windows offscreen without touching the toolkit:
// queue work into a running modal loop, send keys and mouse input as a person would,
// read back the picture, and catch message boxes and opened addresses.
#pragma once

#include "framework.h"

#include <functional>

namespace afxtest {

// Virtual key codes that PressKey understands.
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_INSERT = 0x2D;
// Letters are their capitals' codes, 'A' to 'Z'.
constexpr UINT VK_APPS = 0x5D;
constexpr UINT VK_F1 = 0x70;
constexpr UINT VK_F4 = 0x73;
// Modifier flags for PressKey.
constexpr UINT kShift = 0x1;
constexpr UINT kControl = 0x2;
constexpr UINT kAlt = 0x4;

// Runs fn from the event loop once the current work is done and the innermost modal
// dialog, if any, is the active window: queue it before DoModal to run inside its loop.
void RunWhenIdle(std::function<void()> fn);
// Handles the events that are waiting, then returns.
void ProcessEvents();
// The innermost dialog whose modal loop runs, or null.
CDialog* ActiveModal();

// A key press and release delivered to the control that has the focus.
void PressKey(UINT vk, UINT modifiers = 0);
// Typed characters delivered to the control that has the focus.
void TypeText(LPCSTR text);
// A mouse event at client coordinates of pWnd: WM_MOUSEMOVE, WM_LBUTTONDOWN or WM_LBUTTONUP.
void Mouse(CWnd* pWnd, UINT message, CPoint point);
// Presses and releases the left button over the centre of the control.
void ClickControl(CWnd* pControl);
// Presses and releases the middle button over the centre of the control.
void MiddleClickControl(CWnd* pControl);
// Presses and releases the right button at client coordinates of pWnd, with the request
// for a context menu that X11 sends on the press; it goes on to the parents unanswered.
void RightClick(CWnd* pWnd, CPoint point);

// Puts the whole text, NULs too, on the clipboard and on the primary selection where there is one.
void SetClipboardText(const CString& text);
// Leaves both with no data at all, as X11 reports them while no one owns them.
void ClearClipboard();
// Drops the whole text, NULs too, on the centre of the control, as from another program.
void DropText(CWnd* pControl, const CString& text);

// The window as shown, children included.
BOOL GrabToPng(CWnd* pWnd, LPCSTR lpszPath);
COLORREF GrabPixel(CWnd* pWnd, int x, int y);

// A device context over an image of its own, where every character of every font
// measures cxChar by cyChar pixels: for layout arithmetic with known widths.
class CFixedMeasureDC : public CDC {
public:
    CFixedMeasureDC(int cxChar, int cyChar, int cxImage = 800, int cyImage = 200);
    ~CFixedMeasureDC() override;
    COLORREF GetPixel(int x, int y) const;

private:
    struct Image;
    Image* m_pImage;
};

// Message boxes call hook(text, type) and return its answer instead of showing.
void SetMessageBoxHook(std::function<int(LPCSTR lpszText, UINT nType)> hook);
// The same, with the title the box would carry.
void SetTitledMessageBoxHook(std::function<int(LPCSTR lpszTitle, LPCSTR lpszText, UINT nType)> hook);
// Addresses opened with ShellExecuteA reach hook instead of the desktop.
void SetOpenUrlHook(std::function<void(LPCSTR lpszUrl)> hook);
// Whether the window's system menu is showing now.
BOOL IsSystemMenuOpen(CWnd* pWnd);
// Whether any popup, such as a menu, is showing now.
BOOL IsPopupOpen();
// Minimises a window from outside the program, as a window manager's own button would.
void MinimizeFromTheWindowManager(CWnd* pWnd);

} // namespace afxtest
