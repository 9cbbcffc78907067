// The runtime's number reading and writing, independent of the process locale:
// atoi and atof as the program's runtime reads number texts, and the printf-style
// conversions "%d", "%g", "%f", "%s" and "%c" as it writes them (three-digit
// exponents, 1.#INF-style texts, round half away from zero on 17 significant digits).
// The names live in namespace crt so they never collide with <cstdlib>.
#pragma once

#include <cstdarg>
#include <string>

namespace crt {

int atoi(const char* psz);
double atof(const char* psz);

std::string FormatV(const char* pszFormat, va_list args);

} // namespace crt
