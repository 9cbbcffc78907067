// Feeds arbitrary bytes, NUL bytes included, to the evaluator as one expression. Every
// input must end in a result or a message, with the error state telling which.
#include "evaluator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CString expression(std::string_view(reinterpret_cast<const char*>(data), size));
    CString result = g_evaluator.Evaluate(expression);
    if (g_evaluator.m_bError && !(result == g_evaluator.m_strError))
        std::abort();
    return 0;
}
