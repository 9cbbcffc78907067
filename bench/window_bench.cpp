// A key click and an Enter in a variables box of about 1 MB, in the real main dialog run
// offscreen (QT_QPA_PLATFORM=offscreen). Setting the box's text again after a key costs
// about the changed stretch, so each should stay far below 100 ms.
#include "brimlox_dlg.h"
#include "resource.h"
#include "test_support.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBoxBytes = 1 << 20;

CBrimloxDlg* g_pDlg = nullptr;

CString BigDefinitions()
{
    CString strText;
    for (int i = 0; strText.GetLength() < kBoxBytes; ++i)
        strText.AppendFormat("v%d=%d\r\n", i, i);
    return strText;
}

// The caret in the middle of the box, which has the focus.
void FocusBoxAtItsMiddle()
{
    g_pDlg->m_editVariables.SetFocus();
    g_pDlg->m_editVariables.SetSel(kBoxBytes / 2, kBoxBytes / 2);
}

void BM_KeyClickIntoBigVariablesBox(benchmark::State& state)
{
    g_pDlg->m_editVariables.SetWindowText(BigDefinitions());
    FocusBoxAtItsMiddle();
    for (auto _ : state) {
        g_pDlg->InsertKeyText(&g_pDlg->m_editVariables, "7", TRUE);
        afxtest::ProcessEvents();
    }
}
BENCHMARK(BM_KeyClickIntoBigVariablesBox)->Unit(benchmark::kMillisecond);

void BM_EnterKeyInBigVariablesBox(benchmark::State& state)
{
    g_pDlg->m_editVariables.SetWindowText(BigDefinitions());
    FocusBoxAtItsMiddle();
    for (auto _ : state) {
        afxtest::PressKey(afxtest::VK_RETURN);
        afxtest::ProcessEvents();
    }
}
BENCHMARK(BM_EnterKeyInBigVariablesBox)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    AfxWinInit();
    AfxSetResourceModule(AfxGetModuleResources());
    CBrimloxDlg dlg;
    g_pDlg = &dlg;
    afxtest::RunWhenIdle([&dlg] {
        benchmark::RunSpecifiedBenchmarks();
        dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    benchmark::Shutdown();
    return 0;
}
