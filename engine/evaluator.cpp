#include "evaluator.h"

CEvaluator::CEvaluator()
    : m_bError(0)
    , m_dTiny(1e-40)
    , m_dHuge(1e40)
{
}

CEvaluator::~CEvaluator() = default;
