// The conditional "if": a condition and three branches, of which only the chosen one is
// evaluated, so a failure in another branch's own text never happens.
#include "evaluator.h"
#include "number_text.h"

CString CEvaluator::FuncIf(CString strArgs)
{
    const double dCondition = TakeArgumentValue(strArgs);
    const CString strNegative = PopArgument(strArgs);
    const CString strZero = PopArgument(strArgs);
    const CString strPositive = PopArgument(strArgs);

    CString strChosen = dCondition < 0 ? strNegative : dCondition == 0 ? strZero : strPositive;
    EvaluateFlat(&strChosen);
    return RealText(crt::atof(strChosen));
}
