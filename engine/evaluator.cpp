#include "evaluator.h"
#include "random.h"

CEvaluator::CEvaluator()
    : m_bError(0)
    , m_dTiny(1e-40)
    , m_dHuge(1e40)
{
    TausSeedFromClock();
}

CEvaluator::~CEvaluator() = default;
