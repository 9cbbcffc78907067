// The taus88 generator and the two functions that draw from it: "rand" (uniform) and
// "gauss" (normal, by the polar method on the quarter disc plus a separate sign draw).
#include "random.h"

#include "evaluator.h"
#include "number_text.h"

#include <cmath>

constinit TausState g_taus;

namespace {

constexpr std::uint32_t kSeed1 = 337643u;
constexpr std::uint32_t kSeed2 = 62047u;
constexpr std::uint32_t kSeed3 = 2751976u;
// The time of day in milliseconds past the hour is reduced modulo this many dropped outputs.
constexpr int kClockDropModulus = 5493;
// 2^32 - 1, not 2^32: both ends of [0, 1] can be drawn.
constexpr double kLargestOutput = 4294967295.0;
constexpr int kGaussTries = 100;

std::uint32_t TausStep(std::uint32_t* pz, int q, int s, std::uint32_t mask, int shift)
{
    const std::uint32_t b = ((*pz << q) ^ *pz) >> shift;
    *pz = ((*pz & mask) << s) ^ b;
    return *pz;
}

std::uint32_t MaskFor(int k)
{
    return 0xFFFFFFFFu << (32 - k);
}

// A seed replaces its word only when it lies above 2^shift.
void TakeSeedAboveBound(std::uint32_t* pz, std::uint32_t seed, int shift)
{
    if (seed > (std::uint32_t{1} << shift))
        *pz = seed;
}

double DrawUniform()
{
    return TausNext() / kLargestOutput;
}

} // namespace

std::uint32_t TausNext()
{
    TausState& t = g_taus;
    return TausStep(&t.z1, t.q1, t.s1, t.mask1, t.shift1)
         ^ TausStep(&t.z2, t.q2, t.s2, t.mask2, t.shift2)
         ^ TausStep(&t.z3, t.q3, t.s3, t.mask3, t.shift3);
}

void TausSeed(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    TausState& t = g_taus;
    t.mask1 = MaskFor(t.k1);
    t.mask2 = MaskFor(t.k2);
    t.mask3 = MaskFor(t.k3);
    t.shift1 = t.k1 - t.s1;
    t.shift2 = t.k2 - t.s2;
    t.shift3 = t.k3 - t.s3;
    TakeSeedAboveBound(&t.z1, a, t.shift1);
    TakeSeedAboveBound(&t.z2, b, t.shift2);
    TakeSeedAboveBound(&t.z3, c, t.shift3);
    TausNext();
}

void TausSeedFromTime(const SYSTEMTIME& time)
{
    TausSeed(kSeed1, kSeed2, kSeed3);
    // Wide enough that even a record with out-of-range fields cannot overflow.
    const std::int64_t nPastHour = (60 * std::int64_t{time.wMinute} + time.wSecond) * 60000 + time.wMilliseconds;
    for (std::int64_t i = nPastHour % kClockDropModulus; i > 0; --i)
        TausNext();
}

void TausSeedFromClock()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    TausSeedFromTime(now);
}

double CEvaluator::RandomSigned()
{
    const double dU = DrawUniform();
    return dU + dU - 1.0;
}

double CEvaluator::RandomGaussMagnitude(double dSigma)
{
    if (!(dSigma > 0))
        return 0;
    for (int nTry = 0; nTry < kGaussTries; ++nTry) {
        const double dU1 = DrawUniform();
        const double dU2 = DrawUniform();
        const double dS = dU1 * dU1 + dU2 * dU2;
        if (dS <= 1)
            return std::sqrt(std::log(dS) * (-2.0) / dS) * dSigma * dU1;
    }
    return 0;
}

double CEvaluator::RandomGauss(double dMean, double dSigma)
{
    const double dMagnitude = RandomGaussMagnitude(dSigma);
    return RandomSigned() > 0 ? dMean + dMagnitude : dMean - dMagnitude;
}

CString CEvaluator::FuncRand(CString strArgs)
{
    const CString strArgument = TakeEvaluatedArgument(strArgs);
    // Only the integer text "0" (an empty or integer-zero argument) means "up to 1";
    // a real zero such as '0.000000' scales the draw to 0.
    const double dFactor = strArgument == "0" ? 1.0 : crt::atof(strArgument);
    return RealText(dFactor * DrawUniform());
}

CString CEvaluator::FuncGauss(CString strArgs)
{
    return RealText(RandomGauss(0.0, TakeArgumentValue(strArgs)));
}
