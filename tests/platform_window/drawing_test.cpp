/*
 * Drives a ProbeDialog offscreen and reads its pixels back to check what reaches the screen.
 * Drawing done outside a paint stays until the next WM_PAINT. A remade backing image is filled by
 * OnPaint. The owner-drawn Enter button follows its pressed state. Requested font heights give
 * matching text extents. Appended system-menu entries follow the layer's own, and system commands
 * reach the message map. The About box runs modally over the dialog. Every test body runs through
 * RunWith, so it executes inside the dialog's modal loop, and the dialog is ended after the body
 * unless the body ended it.
 */
#include "probe_dialog.h"
#include "core/window_record.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(DrawingTest, ClientAreaDrawingStaysUntilTheNextPaint)
{
    constexpr COLORREF kMark = RGB(200, 0, 0);
    ProbeDialog dlg;
    dlg.RunWith([&] {
        afxtest::ProcessEvents();
        // Before the test draws anything, the pixel must already be the colour OnPaint fills,
        // m_crPaint. The paint count taken next is the baseline for what follows.
        EXPECT_EQ(afxtest::GrabPixel(&dlg, 400, 195), dlg.m_crPaint);
        const int paints = dlg.m_nPaints;
        {
            // The CClientDC lives only in this block, so the fill is finished and the DC released
            // before events are processed.
            CClientDC dc(&dlg);
            dc.FillSolidRect(CRect(395, 190, 405, 200), kMark);
        }
        afxtest::ProcessEvents();
        EXPECT_EQ(afxtest::GrabPixel(&dlg, 400, 195), kMark) << "shown at once";
        EXPECT_EQ(dlg.m_nPaints, paints) << "showing it is no paint";

        // Invalidate causes one more OnPaint. It refills the whole client area with m_crPaint,
        // which wipes out the mark.
        dlg.Invalidate();
        afxtest::ProcessEvents();
        EXPECT_EQ(dlg.m_nPaints, paints + 1);
        EXPECT_EQ(afxtest::GrabPixel(&dlg, 400, 195), dlg.m_crPaint) << "gone after the paint";
    });
}

TEST(DrawingTest, ARemadeBackingImageIsPaintedByTheProgram)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        afxtest::ProcessEvents();
        // What a move to a screen of another scale does: the image is made anew.
        dlg.m_hWnd->backing = QImage();
        // The backing image was just emptied and an update requested, so the next paint starts on
        // a new image. The pixel comes back as m_crPaint only if ProbeDialog::OnPaint draws onto
        // that image.
        dlg.m_hWnd->widget->update();
        afxtest::ProcessEvents();
        EXPECT_EQ(afxtest::GrabPixel(&dlg, 400, 195), dlg.m_crPaint) << "not a blank window";
    });
}

TEST(DrawingTest, OwnerDrawnButtonIsDrawnByItsDialogPressedOrNot)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        CWnd* button = dlg.GetDlgItem(IDC_BUTTON_ENTER);
        CRect rc;
        button->GetClientRect(rc);
        // The raised edge lights the top-left corner; the sunken one shades it.
        const COLORREF atRest = afxtest::GrabPixel(button, 0, 0);
        EXPECT_EQ(afxtest::GrabPixel(button, rc.Width() / 2, 3), ProbeDialog::kButtonFill);
        dlg.m_events.clear();
        // Holding the left button down puts ODS_SELECTED into the draw-item state. OnDrawItem then
        // records the "selected" event and draws the sunken edge.
        afxtest::Mouse(button, WM_LBUTTONDOWN, CPoint(5, 5));
        afxtest::ProcessEvents();
        EXPECT_TRUE(std::ranges::count(dlg.m_events, "drawitem 1006 selected")) << "other buttons may repaint too";
        EXPECT_NE(afxtest::GrabPixel(button, 0, 0), atRest);
        afxtest::Mouse(button, WM_LBUTTONUP, CPoint(5, 5));
        afxtest::ProcessEvents();
        EXPECT_EQ(afxtest::GrabPixel(button, 0, 0), atRest);
    });
    // This is checked after RunWith returns, because m_events is a member and outlives the modal
    // loop. The down and up at (5, 5) must together have reached OnBnClickedEnter.
    EXPECT_TRUE(std::ranges::count(dlg.m_events, "clicked 1006"));
}

TEST(DrawingTest, FontsMapToLiberationWithTheRequestedCellHeight)
{
    struct Row {
        const char* face;
        int height;
        int expectedCy;
    };
    const Row rows[] = {
        {"Times", 16, 16}, // a positive height is the cell height
        {"Times", 28, 28},
        {"Times New Roman", -16, 19}, // a negative one the em: ascent and descent rounded up
    };
    // Each row builds its own font and its own dialog. The CFont takes ownership of the handle
    // from CreateFontA and deletes it at the end of the row, and the ASSERT stops the row if no
    // handle was made.
    for (const Row& row : rows) {
        CFont font;
        ASSERT_TRUE(font.Attach(CreateFontA(row.height, 0, 0, 0, 450, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, row.face)));
        ProbeDialog dlg;
        dlg.RunWith([&] {
            CClientDC dc(&dlg);
            dc.SelectObject(&font);
            SIZE size{};
            // The extent's cy is the height the row checks. The three-character string only has to
            // be non-empty, so that cx comes out positive.
            ASSERT_TRUE(GetTextExtentPoint32A(dc, " 5 ", 3, &size));
            EXPECT_EQ(size.cy, row.expectedCy) << row.face << " " << row.height;
            EXPECT_GT(size.cx, 0);
        });
    }
}

TEST(SystemMenuTest, ProgramEntriesFollowTheLayersOwnAndCommandsReachTheMap)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        CMenu* menu = dlg.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        menu->AppendMenu(MF_SEPARATOR);
        // The separator and the entry with ID 0x10 go after the layer's own items. In the expected
        // list each separator reads as ID 0.
        menu->AppendMenu(MF_STRING, 0x10, "&About Brimlox...");
        const UINT expectedIds[] = {SC_RESTORE, SC_MINIMIZE, 0, SC_CLOSE, 0, 0x10};
        ASSERT_EQ(menu->GetMenuItemCount(), static_cast<int>(std::size(expectedIds)));
        for (int i = 0; i < menu->GetMenuItemCount(); ++i)
            EXPECT_EQ(menu->GetMenuItemID(i), expectedIds[i]) << i;
        CString text;
        menu->GetMenuString(0x10, text, MF_BYCOMMAND);
        EXPECT_STREQ(text, "&About Brimlox...");

        // Alt+Space is the keyboard route to the system menu.
        afxtest::PressKey(afxtest::VK_SPACE, afxtest::kAlt);
        EXPECT_TRUE(afxtest::IsSystemMenuOpen(&dlg));

        // SendMessage runs OnSysCommand synchronously. It records the command and passes it on to
        // CDialog, so minimising and restoring take effect before the checks below.
        dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
        EXPECT_TRUE(dlg.IsIconic());
        dlg.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
        EXPECT_FALSE(dlg.IsIconic());
    });
    // The last recorded event is the restore. OnSysCommand writes the SC_ value in decimal with
    // std::to_string, and the expected string is built the same way.
    EXPECT_EQ(dlg.m_events.back(), "syscommand " + std::to_string(SC_RESTORE));
}

TEST(SystemMenuTest, MenuKeyOpensItFromAnEditRatherThanTheEditsOwnMenu)
{
    // A fresh dialog is made for each edit, so focus or menu state from the first run cannot carry
    // into the second.
    for (int nID : {IDC_EDIT_EXPRESSION, IDC_EDIT_VARIABLES}) {
        ProbeDialog dlg;
        dlg.RunWith([&] {
            dlg.GetDlgItem(nID)->SetFocus();
            afxtest::PressKey(afxtest::VK_APPS);
            EXPECT_TRUE(afxtest::IsSystemMenuOpen(&dlg)) << nID;
        });
    }
}

TEST(AboutBoxTest, OpensOverTheMainDialogAndEnterPressesOk)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        CDialog about(IDD_ABOUTBOX);
        // This callback is queued before DoModal, so it runs inside the About box's own modal
        // loop. There it can read the title and the focus, and press Enter to end the box.
        afxtest::RunWhenIdle([&] {
            CString title;
            about.GetWindowText(title);
            EXPECT_STREQ(title, "About Brimlox");
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDOK);
            afxtest::PressKey(afxtest::VK_RETURN);
        });
        EXPECT_EQ(about.DoModal(), IDOK);
        // Once the About box's loop has returned, the main dialog must be the active modal again.
        EXPECT_EQ(afxtest::ActiveModal(), &dlg);
    });
}

// The About template has no minimise box; the main one has.
TEST(AboutBoxTest, StaysUpWhenTheWindowManagerMinimisesIt)
{
    ProbeDialog dlg;
    dlg.RunWith([&] {
        CDialog about(IDD_ABOUTBOX);
        afxtest::RunWhenIdle([&] {
            // The nested RunWhenIdle lets the minimise request be processed first. Only after that
            // is the About box checked and ended, since nothing else would end it.
            afxtest::MinimizeFromTheWindowManager(&about);
            afxtest::RunWhenIdle([&] {
                EXPECT_FALSE(about.IsIconic());
                about.EndDialog(IDOK);
            });
        });
        about.DoModal();
        afxtest::MinimizeFromTheWindowManager(&dlg);
        EXPECT_TRUE(dlg.IsIconic());
    });
}
