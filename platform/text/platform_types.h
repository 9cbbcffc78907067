// The plain types and constants that the framework-style code uses everywhere:
// the boolean as a 32-bit int, unsigned words, colours, and the layer's exceptions.
#pragma once

#include <cstdint>
#include <exception>

using BOOL = int;
using UINT = unsigned int;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LPCSTR = const char*;
using COLORREF = DWORD;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr unsigned GetRValue(COLORREF c) { return c & 0xFF; }
constexpr unsigned GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr unsigned GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// Base of the exceptions that the layer's classes raise. A message handler that lets
// one escape is caught by the window half's dispatch, which shows an error box.
class CException : public std::exception {
public:
    virtual const char* Describe() const = 0;
    const char* what() const noexcept override { return Describe(); }
};

// Raised when memory for a text or an array cannot be had.
class CMemoryException : public CException {
public:
    const char* Describe() const override { return "Out of memory."; }
};

// Raised for an index outside an array.
class CInvalidArgException : public CException {
public:
    const char* Describe() const override { return "Encountered an improper argument."; }
};
