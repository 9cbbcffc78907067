// The dispatch of a named call to its built-in function, and the function pi, which
// needs no argument. The handlers of the other functions live in functions/.
#include "evaluator.h"
#include "messages.h"

#include <initializer_list>

namespace {

using Handler = CString (CEvaluator::*)(CString);

struct NamedHandler {
    LPCSTR pszName;
    Handler handler;
};

// The handler of the first name of the group that equals the whole name, or none.
Handler FindInGroup(const CString& strName, std::initializer_list<NamedHandler> group)
{
    for (const NamedHandler& entry : group)
        if (strName == entry.pszName)
            return entry.handler;
    return nullptr;
}

// Narrowed by length, then by the first character, before whole names are compared.
Handler FindHandler(const CString& strName)
{
    char chFirst = strName.IsEmpty() ? '\0' : strName[0];
    switch (strName.GetLength()) {
    case 1:
        return FindInGroup(strName, {{"%", &CEvaluator::FuncPercent}, {"!", &CEvaluator::FuncFactorial}});
    case 2:
        switch (chFirst) {
        case 'l': return FindInGroup(strName, {{"ln", &CEvaluator::FuncLn}});
        case 'p': return FindInGroup(strName, {{"pi", &CEvaluator::FuncPi}});
        case 'i': return FindInGroup(strName, {{"if", &CEvaluator::FuncIf}});
        }
        return nullptr;
    case 3:
        switch (chFirst) {
        case 'e': return FindInGroup(strName, {{"exp", &CEvaluator::FuncExp}});
        case 'l': return FindInGroup(strName, {{"log", &CEvaluator::FuncLog}});
        case 's': return FindInGroup(strName, {{"sin", &CEvaluator::FuncSin}, {"sum", &CEvaluator::FuncSum}});
        case 'c': return FindInGroup(strName, {{"cos", &CEvaluator::FuncCos}});
        case 'a': return FindInGroup(strName, {{"abs", &CEvaluator::FuncAbs}});
        case 't': return FindInGroup(strName, {{"tan", &CEvaluator::FuncTan}});
        case 'i': return FindInGroup(strName, {{"int", &CEvaluator::FuncInt}});
        case 'r': return FindInGroup(strName, {{"rad", &CEvaluator::FuncRad}});
        case 'm': return FindInGroup(strName, {{"min", &CEvaluator::FuncMin}, {"max", &CEvaluator::FuncMax}});
        case 'p': return FindInGroup(strName, {{"pow", &CEvaluator::FuncPow}, {"pct", &CEvaluator::FuncPercent}});
        }
        return nullptr;
    case 4:
        switch (chFirst) {
        case 'a':
            return FindInGroup(strName, {{"asin", &CEvaluator::FuncAsin}, {"acos", &CEvaluator::FuncAcos}, {"atan", &CEvaluator::FuncAtan}});
        case 's': return FindInGroup(strName, {{"sqrt", &CEvaluator::FuncSqrt}});
        case 'r': return FindInGroup(strName, {{"rand", &CEvaluator::FuncRand}});
        case 'm': return FindInGroup(strName, {{"mean", &CEvaluator::FuncMean}});
        case 'c': return FindInGroup(strName, {{"ctan", &CEvaluator::FuncCtan}});
        }
        return nullptr;
    case 5:
        switch (chFirst) {
        case 'a': return FindInGroup(strName, {{"actan", &CEvaluator::FuncActan}});
        case 'l': return FindInGroup(strName, {{"log10", &CEvaluator::FuncLog10}});
        case 'g': return FindInGroup(strName, {{"gauss", &CEvaluator::FuncGauss}});
        case 's': return FindInGroup(strName, {{"sigma", &CEvaluator::FuncSigma}});
        case 't': return FindInGroup(strName, {{"trust", &CEvaluator::FuncTrust}});
        case 'p': return FindInGroup(strName, {{"pow10", &CEvaluator::FuncPow10}});
        case 'f': return FindInGroup(strName, {{"floor", &CEvaluator::FuncFloor}});
        }
        return nullptr;
    default:
        switch (chFirst) {
        case 's':
            return FindInGroup(strName, {{"student", &CEvaluator::FuncStudent}, {"solve1", &CEvaluator::FuncSolve1},
                                            {"solve2p", &CEvaluator::FuncSolve2p}, {"solve2m", &CEvaluator::FuncSolve2m}});
        case 'd': return FindInGroup(strName, {{"degree", &CEvaluator::FuncDegree}});
        }
        return nullptr;
    }
}

} // namespace

// The handler's result goes back unchanged, even the empty text of a failure: the driver
// tests the flag.
CString CEvaluator::DispatchFunction(CString strName, CString strArgs)
{
    Handler handler = FindHandler(strName);
    if (handler == nullptr) {
        // The name goes in exactly as received, whatever characters it holds.
        m_strError = CString(messages::kFunctionNotSupportedBefore) + strName +
                     messages::kFunctionNotSupportedAfter;
        m_bError = 1;
        return "0";
    }
    return (this->*handler)(strArgs);
}

// Longer than the constant "pi" of normalisation. The list is never read, so nothing in
// it can fail.
CString CEvaluator::FuncPi(CString)
{
    return "3.1415926535897932384626433";
}
