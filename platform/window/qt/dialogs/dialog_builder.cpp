// Dialog templates to widgets: the dialog font gives the base units, each control becomes
// the matching Qt widget at its converted rectangle, and Tab order follows template order.
#include "dialogs/dialog_builder.h"

#include "dialogs/dialog_manager.h"
#include "dialogs/dialog_surface.h"
#include "dialogs/dialog_units.h"
#include "dialogs/owner_draw_button.h"
#include "drawing/gdi_objects.h"
#include "drawing/icons.h"
#include "edits/edit_text.h"
#include "edits/line_edit.h"
#include "edits/multi_line_edit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdlib>
#include <limits>
#include <cstring>

namespace {

// Dialog fonts are sized in points at the platform's standard 96 dots per inch, so the
// window has the same pixel layout at every setting; high-DPI screens scale it as a whole.
constexpr int kLogicalDpi = 96;
// Icons are square at this size, whatever rectangle the template gives.
constexpr int kIconSize = 32;

Qt::WindowFlags FrameFlags(DWORD style, bool owned)
{
    // CustomizeWindowHint keeps only the buttons named here: a close box only with WS_SYSMENU, a
    // minimise box only with WS_MINIMIZEBOX, and never a maximise box.
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

void FillSystemMenu(CMenu& menu, DWORD style)
{
    // Restore is always greyed; Minimize is added only with WS_MINIMIZEBOX. The tab separates the
    // shortcut text.
    menu.AppendMenu(MF_STRING | MF_GRAYED, SC_RESTORE, "&Restore");
    if (style & WS_MINIMIZEBOX)
        menu.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

// A static's text drops its mnemonic marks unless SS_NOPREFIX; "&&" stands for "&".
QString StaticText(const char* text, DWORD style)
{
    QString shown = QString::fromUtf8(text ? text : "");
    if (style & SS_NOPREFIX)
        return shown;
    QString plain;
    // Each '&' followed by another character is dropped and that character is kept. "Save &&
    // &Quit" gives "Save & Quit": the first '&' of "&&" is skipped and the second kept, then "&Q"
    // gives 'Q'. A trailing lone '&' stays.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == QLatin1Char('&') && i + 1 < shown.size())
            ++i;
        plain.append(shown[i]);
    }
    return plain;
}

QWidget* MakeEdit(HWND control, const DialogItemTemplate& item, QWidget* parent)
{
    if (item.style & ES_MULTILINE) {
        control->kind = WindowKind::MultiLineEdit;
        auto* edit = new MultiLineEdit(parent);
        edit->setTabChangesFocus(true);
        // With ES_AUTOHSCROLL lines do not wrap; otherwise they wrap at the widget's width. The
        // horizontal bar is always off, and the vertical bar follows WS_VSCROLL.
        edit->setLineWrapMode((item.style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy((item.style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!(item.style & WS_BORDER))
            edit->setFrameShape(QFrame::NoFrame);
        edit->setPlainText(WindowsTextToDocument(CString(item.text)));
        return edit;
    }
    control->kind = WindowKind::Edit;
    auto* edit = new LineEdit(parent);
    edit->setFrame((item.style & WS_BORDER) != 0);
    edit->setMaxLength(std::numeric_limits<int>::max()); // a text the program sets is never cut
    edit->setText(QString::fromUtf8(item.text ? item.text : ""));
    return edit;
}

QWidget* MakeButton(HWND control, const DialogItemTemplate& item, QWidget* parent)
{
    QAbstractButton* button = nullptr;
    // Only the type bits are compared, so other BS_ flags do not change which kind is made.
    if ((item.style & BS_TYPEMASK) == BS_OWNERDRAW) {
        control->kind = WindowKind::OwnerDrawButton;
        button = new OwnerDrawButton(control, parent);
    } else {
        control->kind = WindowKind::PushButton;
        auto* push = new QPushButton(parent);
        push->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        button = push;
    }
    button->setText(QString::fromUtf8(item.text ? item.text : ""));
    // The lambda's context is the button, so the connection ends when the button is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, button, [control] { AfxNotifyParent(control, BN_CLICKED); });
    return button;
}

QWidget* MakeStatic(HWND control, const DialogItemTemplate& item, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    if ((item.style & SS_TYPEMASK) == SS_ICON) {
        control->kind = WindowKind::StaticIcon;
        label->setPixmap(AfxIconPixmap(AfxIconFromText(item.text), kIconSize));
        return label;
    }
    control->kind = WindowKind::StaticText;
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setText(StaticText(item.text, item.style));
    return label;
}

QWidget* MakeControlWidget(HWND control, const DialogItemTemplate& item, QWidget* parent)
{
    // Class names must match exactly, case included. Any other class gives null, which makes the
    // whole dialog fail to build.
    if (std::strcmp(item.className, "edit") == 0)
        return MakeEdit(control, item, parent);
    if (std::strcmp(item.className, "button") == 0)
        return MakeButton(control, item, parent);
    if (std::strcmp(item.className, "static") == 0)
        return MakeStatic(control, item, parent);
    return nullptr;
}

Qt::FocusPolicy FocusPolicyOf(const HWND__& control, DWORD style)
{
    // Statics never take the focus. A control with WS_TABSTOP takes it by Tab or click; one
    // without takes it only by click.
    if (control.kind == WindowKind::StaticText || control.kind == WindowKind::StaticIcon)
        return Qt::NoFocus;
    return (style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

std::unique_ptr<HWND__> MakeControl(HWND hDialog, const DialogItemTemplate& item, const DialogBaseUnits& units,
                                    DialogManager* manager)
{
    auto control = std::make_unique<HWND__>();
    control->id = item.id;
    control->style = item.style;
    control->parent = hDialog;
    QWidget* widget = MakeControlWidget(control.get(), item, hDialog->widget);
    // Returning null here destroys the unfinished record.
    if (!widget)
        return nullptr;
    control->widget = widget;
    control->Register();
    const RECT rc = DialogUnitsToPixels(units, item.x, item.y, item.cx, item.cy);
    // An icon keeps its template position but gets the fixed icon size.
    if (control->kind == WindowKind::StaticIcon)
        widget->setGeometry(rc.left, rc.top, kIconSize, kIconSize);
    else
        widget->setGeometry(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    widget->setFocusPolicy(FocusPolicyOf(*control, item.style));
    widget->setEnabled(!(item.style & WS_DISABLED));
    // A control without WS_VISIBLE starts hidden, so FocusFirstTabStop skips it.
    widget->setVisible((item.style & WS_VISIBLE) != 0);
    // The manager sees each control's keys before the control does.
    widget->installEventFilter(manager);
    // The first BS_DEFPUSHBUTTON in template order becomes the default; defaultId 0 means none is
    // chosen yet.
    if (control->kind == WindowKind::PushButton && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && !hDialog->defaultId)
        hDialog->defaultId = item.id;
    return control;
}

// Only tab-stop controls are linked, in template order; each setTabOrder puts the second widget
// right after the first.
void ChainTabOrder(const HWND__& dialog)
{
    QWidget* previous = nullptr;
    for (const auto& control : dialog.children) {
        if (!(control->style & WS_TABSTOP))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control->widget);
        previous = control->widget;
    }
}

} // namespace

HWND AfxCreateDialog(const DialogTemplate& dialogTemplate, CWnd* pDialog, QWidget* owner)
{
    auto dialog = std::make_unique<HWND__>();
    dialog->kind = WindowKind::Dialog;
    dialog->style = dialogTemplate.style;
    dialog->pWnd = pDialog;

    // Points are turned into a size at 96 dpi: 9 points gives MulDiv(9, 96, 72) = 12.
    const QFont font = MakeQFont(dialogTemplate.fontFace, MulDiv(dialogTemplate.fontPointSize, kLogicalDpi, 72),
                                 dialogTemplate.fontWeight, false);
    dialog->font = MakeFontHandle(font, CellHeightOf(font));
    // Every rectangle below, the dialog's and each control's, is converted with these base units.
    const DialogBaseUnits units = DialogBaseUnitsOf(font);

    auto* surface = new DialogSurface(dialog.get(), owner, FrameFlags(dialogTemplate.style, owner != nullptr));
    dialog->widget = surface;
    dialog->Register();
    surface->setWindowTitle(QString::fromUtf8(dialogTemplate.title ? dialogTemplate.title : ""));
    surface->setFont(font);
    const RECT frame = DialogUnitsToPixels(units, dialogTemplate.x, dialogTemplate.y, dialogTemplate.cx, dialogTemplate.cy);
    // The size is fixed, so the dialog cannot be resized.
    surface->setFixedSize(frame.right - frame.left, frame.bottom - frame.top);
    // An owned dialog stands at its template position over the owner's client area.
    if (owner)
        surface->move(owner->mapToGlobal(QPoint(frame.left, frame.top)));
    // The system menu is filled only under the same style bit that GetSystemMenu checks.
    if (dialogTemplate.style & WS_SYSMENU)
        FillSystemMenu(dialog->systemMenu, dialogTemplate.style);

    // One manager per dialog, parented to the surface and filtering the surface and every control.
    auto* manager = new DialogManager(dialog.get(), surface);
    surface->installEventFilter(manager);
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        std::unique_ptr<HWND__> control = MakeControl(dialog.get(), item, units, manager);
        // On failure the unique_ptr destroys the record and the dialog object is left unbound.
        if (!control)
            return nullptr;
        dialog->children.push_back(std::move(control));
    }
    // Tab order is chained only after every control exists.
    ChainTabOrder(*dialog);

    // Ownership of the record passes to the dialog object through m_hWnd, which CDialog deletes.
    HWND hDialog = dialog.release();
    pDialog->m_hWnd = hDialog;
    return hDialog;
}
