// PROVISIONAL: stand-ins until the exact runtime conversions are written.
#include "number_text.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace crt {

int atoi(const char* psz)
{
    return std::atoi(psz);
}

double atof(const char* psz)
{
    return std::atof(psz);
}

std::string FormatV(const char* pszFormat, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    std::vector<char> buf(static_cast<size_t>(n > 0 ? n : 0) + 1);
    std::vsnprintf(buf.data(), buf.size(), pszFormat, args);
    return std::string(buf.data());
}

} // namespace crt
