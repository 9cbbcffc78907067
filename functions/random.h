// The combined Tausworthe generator taus88 (three 32-bit components) behind "rand" and
// "gauss". Its state is one global record, seeded once from fixed seeds and the local
// time when the evaluator is constructed. It is not guarded: only one thread draws.
#pragma once

#include "clock.h"

#include <cstdint>

struct TausState {
    std::uint32_t z1 = 390451501u;
    std::uint32_t z2 = 613566701u;
    std::uint32_t z3 = 858993401u;
    int k1 = 31;
    int k2 = 29;
    int k3 = 28;
    int q1 = 13;
    int q2 = 2;
    int q3 = 3;
    int s1 = 12;
    int s2 = 4;
    int s3 = 17;
    // Derived by TausSeed; zero until the first seeding.
    std::uint32_t mask1 = 0;
    std::uint32_t mask2 = 0;
    std::uint32_t mask3 = 0;
    int shift1 = 0;
    int shift2 = 0;
    int shift3 = 0;
};

extern TausState g_taus;

// Advances the state by one step and returns the output. Not before the first seeding.
std::uint32_t TausNext();
// Derives the masks and shifts, takes each seed that lies above its bound, makes one step.
void TausSeed(std::uint32_t a, std::uint32_t b, std::uint32_t c);
// Seeds from the fixed seeds, then drops a number of outputs chosen by the time of day.
void TausSeedFromTime(const SYSTEMTIME& time);
// TausSeedFromTime with the local time; the evaluator's constructor calls it once.
void TausSeedFromClock();
