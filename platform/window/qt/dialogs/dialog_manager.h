// Private: the platform's dialog keyboard, as an event filter on a dialog and each of its
// controls: Enter presses the default button, Esc cancels, F1 asks for help, Alt+F4
// closes, Alt+Space and the menu key open the system menu. It also tells the dialog when
// an edit gains or loses the focus (EN_SETFOCUS, EN_KILLFOCUS), selects all of an edit
// that Tab moves into, and hides the selection of an edit without the focus.
#pragma once

#include "core/window_record.h"

#include <QObject>

class QKeyEvent;
class QWidget;

class DialogManager : public QObject {
public:
    DialogManager(HWND hDialog, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleKey(QWidget* target, const QKeyEvent* key);
    void PressDefaultButton(QWidget* focus);
    void OpenSystemMenu();

    HWND m_hDialog;
};
