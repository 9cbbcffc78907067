// CDialog: the modal run of a dialog made from its template.
#include "dialogs/dialog_builder.h"
#include "core/modal_stack.h"
#include "core/resource_lookup.h"

#include <QEventLoop>

#include <algorithm>

// A derived dialog's map is searched first, so it can take IDOK or IDCANCEL before these entries
// do.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

// The end code of a dialog that is ended before its loop starts, or while it runs.
struct ModalState {
    bool ended = false;
    // -1 is what DoModal returns if nothing called EndDialog before the loop ended.
    int result = -1;
};

std::vector<std::pair<CDialog*, ModalState>>& ModalStates()
{
    // Holds one entry per dialog from the start of DoModal until it returns; EndDialog finds no
    // entry for a dialog outside that span and does nothing.
    static std::vector<std::pair<CDialog*, ModalState>> states;
    return states;
}

ModalState* StateOf(CDialog* pDialog)
{
    for (auto& [dialog, state] : ModalStates())
        if (dialog == pDialog)
            return &state;
    return nullptr;
}

// A dialog made without a parent is owned by the window that is active: the innermost
// modal dialog, or else the application's main window.
QWidget* OwnerWidget(CWnd* pParent, CDialog* pDialog)
{
    CWnd* owner = pParent;
    if (!owner && !AfxModalDialogs().empty())
        owner = AfxModalDialogs().back();
    if (!owner && AfxGetApp())
        owner = AfxGetApp()->m_pMainWnd;
    // A dialog that would own itself, or an owner without a window, gives null, and the dialog
    // becomes an unowned top-level window.
    if (!owner || owner == pDialog || !owner->m_hWnd)
        return nullptr;
    return owner->m_hWnd->widget;
}

void FocusFirstTabStop(HWND hDialog)
{
    for (const auto& control : hDialog->children) {
        QWidget* widget = control->widget;
        // isHidden rather than isVisible, because the dialog is not shown yet and every control
        // would count as invisible; only controls explicitly hidden, such as ones without
        // WS_VISIBLE, are skipped.
        if ((control->style & WS_TABSTOP) && widget->isEnabled() && !widget->isHidden()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace

std::vector<CDialog*>& AfxModalDialogs()
{
    // The running modal dialogs, innermost last; OwnerWidget takes its default owner from the
    // back.
    static std::vector<CDialog*> dialogs;
    return dialogs;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
    delete m_hWnd; // a dialog still open when its object goes
}

INT_PTR CDialog::DoModal()
{
    const DialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    // A template that is not found, or a dialog that already has a window, gives -1 without
    // building anything.
    if (!dialogTemplate || m_hWnd)
        return -1;
    HWND hDialog = AfxCreateDialog(*dialogTemplate, this, OwnerWidget(m_pParentWnd, this));
    if (!hDialog)
        return -1;

    // The state entry exists before WM_INITDIALOG, so an EndDialog called from OnInitDialog
    // records its result, and the loop is then never entered.
    ModalStates().emplace_back(this, ModalState{});
    AfxModalDialogs().push_back(this);
    hDialog->widget->setWindowModality(Qt::ApplicationModal);
    // A nonzero result leaves the focus to the layer; zero means the handler set it.
    if (AfxCallWndProc(hDialog, WM_INITDIALOG, 0, 0))
        FocusFirstTabStop(hDialog);

    if (!StateOf(this)->ended) {
        hDialog->widget->show();
        hDialog->widget->activateWindow();
        QEventLoop loop;
        // The loop is reachable through the record only while it runs, so EndDialog exits a
        // running loop and otherwise only sets the state.
        hDialog->modalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        hDialog->modalLoop = nullptr;
    }

    // The result is read before the state entry is erased; StateOf would give null afterwards.
    const int result = StateOf(this)->result;
    std::erase_if(ModalStates(), [this](const auto& entry) { return entry.first == this; });
    std::erase(AfxModalDialogs(), this);
    // A dialog used as the main window is cleared from the application, so no one keeps pointing
    // at it.
    if (AfxGetApp() && AfxGetApp()->m_pMainWnd == this)
        AfxGetApp()->m_pMainWnd = nullptr;
    delete m_hWnd;
    return result;
}

// Hides the window at once; the modal loop ends when the current message is done.
void CDialog::EndDialog(int nResult)
{
    ModalState* state = StateOf(this);
    if (!state || !m_hWnd)
        return;
    state->ended = true;
    state->result = nResult;
    // Leaving the stack at once means a dialog made before this loop returns is owned by the next
    // one down.
    std::erase(AfxModalDialogs(), this);
    m_hWnd->widget->hide();
    if (m_hWnd->modalLoop)
        m_hWnd->modalLoop->exit();
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_INITDIALOG goes straight to the virtual OnInitDialog, not through the message map.
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

// The result is TRUE in every case, so OnOK always ends the dialog.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // A control object is bound once. An object already bound, or an id with no child, is left as
    // it is.
    if (rControl.m_hWnd || !pDX || !pDX->m_pDlgWnd->m_hWnd)
        return;
    HWND hControl = pDX->m_pDlgWnd->m_hWnd->Child(nIDC);
    if (!hControl)
        return;
    // From here on, the control's messages go to this object instead of to a wrapper made by
    // FromHandle.
    hControl->pWnd = &rControl;
    rControl.m_hWnd = hControl;
}
