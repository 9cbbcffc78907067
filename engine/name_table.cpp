#include "name_table.h"

namespace {

// Deliberately not the dispatch table: it reserves four names that have no function
// and leaves some functions ("if", "log", "floor", ...) free for variables.
const char* const kReservedNames[] = {
    "ln", "exp", "asin", "acos", "sin", "cos", "atan", "tan", "log10", "sqrt", "abs", "pow10",
    "pi", "rand", "gauss", "int", "%", "!", "grad", "rad", "sum", "mean", "sigma", "min", "max",
    "student", "trust", "solve1", "solve2p", "solve2m", "lambertw", "pow", "v_coeff", "su",
};

} // namespace

CNameTable::CNameTable()
    : m_strForbiddenChars("+-*^()[],.")
    , m_strDigits("0123456789")
{
    for (const char* name : kReservedNames)
        m_functionNames.InsertAt(m_functionNames.GetSize(), name);
}

CNameTable::~CNameTable()
{
    m_functionNames.RemoveAll();
}

int CNameTable::AreValidNames(const CStringArray& names) const
{
    for (int i = 0; i < names.GetSize(); ++i) {
        const CString& name = names[i];
        if (name.IsEmpty())
            return 0;
        if (m_strDigits.Find(name[0]) >= 0)
            return 0;
        if (name.FindOneOf(m_strForbiddenChars) >= 0)
            return 0;
        for (int j = 0; j < m_functionNames.GetSize(); ++j)
            if (name == m_functionNames[j])
                return 0;
    }
    return 1;
}
