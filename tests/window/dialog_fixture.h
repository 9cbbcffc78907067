// Runs the real main dialog, offscreen, once per test: the test body runs inside the
// dialog's modal loop, as a person's input would, and the dialog is ended afterwards.
// Helpers find and click the painted keys and read the fields.
#pragma once

#include "brimlox_dlg.h"
#include "key_strip.h"
#include "resource.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>

class DialogTest : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        AfxWinInit();
        AfxSetResourceModule(AfxGetModuleResources());
    }

    // Builds the dialog, runs body inside its modal loop and returns the code it ended with.
    INT_PTR RunDialog(const std::function<void(CBrimloxDlg&)>& body)
    {
        CBrimloxDlg dlg;
        bool bRan = false;
        afxtest::RunWhenIdle([&] {
            bRan = true;
            body(dlg);
            if (afxtest::ActiveModal() == &dlg)
                dlg.EndDialog(IDCANCEL);
        });
        const INT_PTR nResult = dlg.DoModal();
        EXPECT_TRUE(bRan) << "the dialog's modal loop never ran the test";
        return nResult;
    }

    static CString TextOf(CWnd& wnd)
    {
        CString strText;
        wnd.GetWindowText(strText);
        return strText;
    }

    static int FocusedControlId()
    {
        CWnd* pFocus = CWnd::GetFocus();
        return pFocus != nullptr ? pFocus->GetDlgCtrlID() : 0;
    }

    struct KeyPlace {
        CKeyStrip* pStrip;
        int nKey;
    };

    static KeyPlace FindKey(const CString& strCaption)
    {
        for (CKeyStrip* pStrip : g_keyStrips) {
            for (int i = 0; i < pStrip->m_nKeys; ++i) {
                if (pStrip->m_captions[i] == strCaption)
                    return {pStrip, i};
            }
        }
        ADD_FAILURE() << "no key " << strCaption.GetString();
        return {&g_stripDigits, 0};
    }

    // The middle of a key as painted; a point there hits no other key.
    static CPoint KeyCentre(const CString& strCaption)
    {
        const KeyPlace place = FindKey(strCaption);
        const int x = static_cast<int>(place.pStrip->m_keyPos[place.nKey] + place.pStrip->m_keyLen[place.nKey] / 2);
        const int y = (place.pStrip->m_nTop + place.pStrip->KeyBottom()) / 2;
        return CPoint(x, y);
    }

    // Moves the mouse onto the key, presses and releases the left button there.
    static void ClickKey(CBrimloxDlg& dlg, const CString& strCaption)
    {
        const CPoint point = KeyCentre(strCaption);
        afxtest::Mouse(&dlg, WM_MOUSEMOVE, point);
        afxtest::Mouse(&dlg, WM_LBUTTONDOWN, point);
        afxtest::Mouse(&dlg, WM_LBUTTONUP, point);
    }

    static void ClickEnterButton(CBrimloxDlg& dlg) { afxtest::ClickControl(dlg.GetDlgItem(IDC_BUTTON_ENTER)); }
};
