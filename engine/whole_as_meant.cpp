#include "whole_as_meant.h"

#include "number_text.h"

#include <cmath>

namespace {

// From here up every 15-digit rounding is whole, so it would move any value.
constexpr double kLargestRounded = 1e14;
constexpr int kHeldDigits = 15;

bool IsWhole(double dX)
{
    return std::isfinite(dX) && std::trunc(dX) == dX;
}

} // namespace

double WholeAsMeant(double dX)
{
    if (IsWhole(dX) || !(std::fabs(dX) < kLargestRounded))
        return dX;
    const double dRounded = crt::RoundedToSignificantDigits(dX, kHeldDigits);
    return IsWhole(dRounded) ? dRounded : dX;
}

bool CountsAsWhole(double dX, double* pdWhole)
{
    *pdWhole = WholeAsMeant(dX);
    return IsWhole(*pdWhole);
}
