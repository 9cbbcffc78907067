// The dialog templates, rectangles in dialog units, controls in Tab order.
#include "resource_tables.h"

namespace {

// Each item gives its id, window class, caption, left, top, width and height, then its styles.
constexpr DialogItemTemplate kMainDialogItems[] = {
    {IDC_EDIT_EXPRESSION, "edit", "", 7, 3, 324, 12,
     WS_CHILD | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    // No ES_WANTRETURN: Enter in the variables box goes to the default button.
    {IDC_EDIT_VARIABLES, "edit", "", 7, 17, 72, 65,
     WS_CHILD | ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {IDC_BUTTON_ENTER, "button", "Enter", 333, 3, 21, 12, WS_CHILD | BS_OWNERDRAW | WS_TABSTOP | WS_VISIBLE},
    {IDC_BUTTON_ONLINE_HELP, "button", "Online help", 310, 71, 44, 11, WS_CHILD | BS_OWNERDRAW | WS_TABSTOP | WS_VISIBLE},
    {IDC_BUTTON_DEFAULT, "button", "", 293, 76, 9, 6, WS_CHILD | BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
};

// The icon item's caption names its picture by number, in the "#n" form.
constexpr DialogItemTemplate kAboutItems[] = {
    {IDC_STATIC, "static", "#128", 11, 17, 20, 20, WS_CHILD | SS_ICON | WS_VISIBLE},
    {IDC_STATIC, "static", "Brimlox Version 3.5", 40, 10, 119, 8, WS_CHILD | SS_LEFT | SS_NOPREFIX | WS_GROUP | WS_VISIBLE},
    {IDOK, "button", "OK", 178, 7, 50, 14, WS_CHILD | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
};

} // namespace

// The templates sit in a function-local static array, built once on the first call, so the
// returned span stays valid for the rest of the program.
std::span<const DialogTemplate> BrimloxDialogTemplates()
{
    // Only the main dialog is WS_VISIBLE and has a minimise box and WS_EX_APPWINDOW. Both start at
    // 0, 0; the main one is 356 by 85 units and the about box 235 by 55.
    static const DialogTemplate templates[] = {
        {IDD_BRIMLOX_DIALOG, "Brimlox", "Times New Roman", 12, 0,
         DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_APPWINDOW,
         0, 0, 356, 85, kMainDialogItems},
        {IDD_ABOUTBOX, "About Brimlox", "MS Sans Serif", 8, 0, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
         0, 0, 235, 55, kAboutItems},
    };
    return templates;
}
