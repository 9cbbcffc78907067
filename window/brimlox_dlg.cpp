// The main dialog's construction, control binding, message map and initialisation, the
// system menu's About entry and the bookkeeping of the field focused last.
#include "brimlox_dlg.h"
#include "about_dlg.h"
#include "key_strip.h"
#include "key_strip_setup.h"
#include "resource.h"

CBrimloxDlg::CBrimloxDlg(CWnd* pParent)
    : CDialog(IDD_BRIMLOX_DIALOG, pParent), m_bExpressionFocused(FALSE), m_bVariablesFocused(FALSE),
      m_hIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME)))
{
}

CBrimloxDlg::~CBrimloxDlg() = default;

void CBrimloxDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_EDIT_VARIABLES, m_editVariables);
    DDX_Control(pDX, IDC_EDIT_EXPRESSION, m_editExpression);
}

BEGIN_MESSAGE_MAP(CBrimloxDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_BN_CLICKED(IDC_BUTTON_ENTER, &CBrimloxDlg::OnBnClickedEnter)
    ON_EN_SETFOCUS(IDC_EDIT_EXPRESSION, &CBrimloxDlg::OnEnSetfocusExpression)
    ON_EN_KILLFOCUS(IDC_EDIT_EXPRESSION, &CBrimloxDlg::OnEnKillfocusEdit)
    ON_EN_SETFOCUS(IDC_EDIT_VARIABLES, &CBrimloxDlg::OnEnSetfocusVariables)
    ON_EN_KILLFOCUS(IDC_EDIT_VARIABLES, &CBrimloxDlg::OnEnKillfocusEdit)
    ON_BN_CLICKED(IDC_BUTTON_ONLINE_HELP, &CBrimloxDlg::OnBnClickedOnlineHelp)
    ON_WM_DRAWITEM()
    ON_BN_CLICKED(IDC_BUTTON_DEFAULT, &CBrimloxDlg::OnBnClickedDefault)
END_MESSAGE_MAP()

BOOL CBrimloxDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    AddAboutToSystemMenu();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    ConfigureKeyStrips();
    m_bExpressionFocused = TRUE;
    m_bVariablesFocused = FALSE;
    LayOutKeyStrips();
    SendMessage(DM_SETDEFID, IDC_BUTTON_DEFAULT, 0);
    // The default button is never seen, but being enabled it is what the Enter key presses.
    CWnd* pDefault = GetDlgItem(IDC_BUTTON_DEFAULT);
    pDefault->ShowWindow(SW_HIDE);
    pDefault->EnableWindow(TRUE);
    m_strNewLine.Format("%c%c", 13, 10);
    ShowWindow(SW_SHOWDEFAULT);
    CenterWindow();
    // TRUE lets the dialog manager focus the first Tab stop, the expression field.
    return TRUE;
}

void CBrimloxDlg::AddAboutToSystemMenu()
{
    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu == nullptr)
        return;
    CString strAboutMenu;
    strAboutMenu.LoadString(IDS_ABOUTBOX);
    if (strAboutMenu.IsEmpty())
        return;
    pSysMenu->AppendMenu(MF_SEPARATOR);
    pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
}

void CBrimloxDlg::ConfigureKeyStrips()
{
    for (int i = 0; i < kKeyStripCount; ++i) {
        const KeyStripSetup& setup = kKeyStripSetups[i];
        g_keyStrips[i]->Init(setup.nLeft, setup.nTop, setup.nSpan, setup.nFontHeight, setup.nFontWeight,
                             setup.crText, kKeyColourNormal, kKeyColourHover, kKeyColourPressed);
        CString strCaptions = setup.pszCaptions;
        g_keyStrips[i]->SetCaptions(strCaptions);
    }
}

// The only layout the keys ever get: their positions never change afterwards.
void CBrimloxDlg::LayOutKeyStrips()
{
    CClientDC dc(this);
    for (CKeyStrip* pStrip : g_keyStrips)
        pStrip->Layout(&dc);
}

void CBrimloxDlg::OnSysCommand(UINT nID, LPARAM /*lParam*/)
{
    // The low four bits of a system command are the system's own.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
        return;
    }
    Default();
}

HCURSOR CBrimloxDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CBrimloxDlg::OnEnSetfocusExpression()
{
    m_bExpressionFocused = TRUE;
    m_bVariablesFocused = FALSE;
}

void CBrimloxDlg::OnEnSetfocusVariables()
{
    m_bVariablesFocused = TRUE;
    m_bExpressionFocused = FALSE;
}

// Losing the focus changes nothing: the flags name the field focused last.
void CBrimloxDlg::OnEnKillfocusEdit()
{
}
