// A small generator of the tests' own, so that a seed gives the same sequence with every
// standard library.
#pragma once

#include <cstdint>

class SeededSequence {
public:
    explicit SeededSequence(std::uint32_t nSeed) : m_nState(nSeed) {}

    // The next number, from 0 up to nBound (excluded).
    std::uint32_t Below(std::uint32_t nBound)
    {
        m_nState = m_nState * 1664525u + 1013904223u;
        return (m_nState >> 8) % nBound;
    }

private:
    std::uint32_t m_nState;
};
