// Temporary stand-ins for the built-in function handlers that are not written yet: each
// reports its function as unsupported. Stubs leave this file as the real handlers land.
#include "evaluator.h"

namespace {

// The name is used as given, so the message shows exactly the literal each handler passes: for the
// factorial it reads "The function name ! is not supported". The message and the error flag are
// written straight into the fields of the evaluator passed in, so it must be the one whose handler
// was called.
CString Unsupported(CEvaluator& evaluator, LPCSTR pszName)
{
    evaluator.m_strError = CString("The function name ") + pszName + " is not supported";
    evaluator.m_bError = 1;
    // The result is the integer text "0", not an empty text, so a caller that reads it with atof
    // gets 0.
    return "0";
}

} // namespace

// Each handler below ignores its argument list, so none of its arguments is evaluated and no
// failure inside an argument is reported, only that the name is not supported. The name passed is
// the function's short name, as "pct" for percent, and not the handler's name.
CString CEvaluator::FuncIf(CString) { return Unsupported(*this, "if"); }
CString CEvaluator::FuncExp(CString) { return Unsupported(*this, "exp"); }
CString CEvaluator::FuncPercent(CString) { return Unsupported(*this, "pct"); }
CString CEvaluator::FuncFactorial(CString) { return Unsupported(*this, "!"); }
CString CEvaluator::FuncLn(CString) { return Unsupported(*this, "ln"); }
CString CEvaluator::FuncLog(CString) { return Unsupported(*this, "log"); }
CString CEvaluator::FuncLog10(CString) { return Unsupported(*this, "log10"); }
CString CEvaluator::FuncSqrt(CString) { return Unsupported(*this, "sqrt"); }
CString CEvaluator::FuncPow(CString) { return Unsupported(*this, "pow"); }
CString CEvaluator::FuncPow10(CString) { return Unsupported(*this, "pow10"); }
CString CEvaluator::FuncSin(CString) { return Unsupported(*this, "sin"); }
CString CEvaluator::FuncCos(CString) { return Unsupported(*this, "cos"); }
CString CEvaluator::FuncTan(CString) { return Unsupported(*this, "tan"); }
CString CEvaluator::FuncCtan(CString) { return Unsupported(*this, "ctan"); }
CString CEvaluator::FuncAtan(CString) { return Unsupported(*this, "atan"); }
CString CEvaluator::FuncAsin(CString) { return Unsupported(*this, "asin"); }
CString CEvaluator::FuncAcos(CString) { return Unsupported(*this, "acos"); }
CString CEvaluator::FuncActan(CString) { return Unsupported(*this, "actan"); }
CString CEvaluator::FuncDegree(CString) { return Unsupported(*this, "degree"); }
CString CEvaluator::FuncRad(CString) { return Unsupported(*this, "rad"); }
CString CEvaluator::FuncAbs(CString) { return Unsupported(*this, "abs"); }
CString CEvaluator::FuncInt(CString) { return Unsupported(*this, "int"); }
CString CEvaluator::FuncFloor(CString) { return Unsupported(*this, "floor"); }
CString CEvaluator::FuncSolve1(CString) { return Unsupported(*this, "solve1"); }
CString CEvaluator::FuncSolve2p(CString) { return Unsupported(*this, "solve2p"); }
CString CEvaluator::FuncSolve2m(CString) { return Unsupported(*this, "solve2m"); }
CString CEvaluator::FuncSum(CString) { return Unsupported(*this, "sum"); }
CString CEvaluator::FuncMean(CString) { return Unsupported(*this, "mean"); }
CString CEvaluator::FuncSigma(CString) { return Unsupported(*this, "sigma"); }
CString CEvaluator::FuncMin(CString) { return Unsupported(*this, "min"); }
CString CEvaluator::FuncMax(CString) { return Unsupported(*this, "max"); }
CString CEvaluator::FuncStudent(CString) { return Unsupported(*this, "student"); }
CString CEvaluator::FuncTrust(CString) { return Unsupported(*this, "trust"); }
CString CEvaluator::FuncRand(CString) { return Unsupported(*this, "rand"); }
CString CEvaluator::FuncGauss(CString) { return Unsupported(*this, "gauss"); }
