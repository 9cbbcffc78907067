// Student's t distribution: "student" gives the probability that t with n - 1 degrees of
// freedom lies within d/s of zero, "trust" the half-width that reaches a probability p.
// Nothing here refuses an argument; s = 0 passes its infinite or undefined quotient on.
#include "evaluator.h"

#include <climits>
#include <cmath>
#include <numbers>

namespace {

constexpr int kLargestDof = 100;
constexpr double kCentre = 0.5;
constexpr double kStartFactor = 0.25;
constexpr double kLargestProbability = 0.9999999;
// Evaluations of the two-sided probability in one search, doubling and bisection together.
constexpr int kEvaluationLimit = 10000;

// F(t) - 0.5 for odd degrees of freedom: the series in cos(theta) up to the power dof - 2.
double OddSeries(int nDof, double dTheta)
{
    const double dCos = std::cos(dTheta);
    // One degree of freedom has no cosine terms at all: F is theta * K + 0.5.
    double dSum = nDof >= 3 ? dCos : 0;
    double dTerm = dCos;
    double dCoefficient = 1;
    for (int m = 3; m <= nDof - 2; m += 2) {
        dCoefficient = dCoefficient * (m - 1) / m;
        dTerm = dTerm * dCos * dCos;
        dSum = dSum + dTerm * dCoefficient;
    }
    return (dSum * std::sin(dTheta) + dTheta) * std::numbers::inv_pi;
}

// F(t) - 0.5 for even degrees of freedom: the series in Q = 1 / (t^2/n + 1).
double EvenSeries(int nDof, double dT)
{
    const double dN = nDof;
    const double dQ = 1 / (dT * dT / dN + 1);
    double dSum = 1;
    double dTerm = 1;
    double dCoefficient = 1;
    for (int j = 1; j <= (nDof - 2) / 2; ++j) {
        dCoefficient = dCoefficient * (2 * j - 1) / (2 * j);
        dTerm = dTerm * dQ;
        dSum = dSum + dTerm * dCoefficient;
    }
    return dT / (2 * std::sqrt(dN + dT * dT)) * dSum;
}

// F(t) - 0.5. Every step of both series keeps the sign of t, so the value for -t is the
// negation of the value for t, to the last bit.
double CentredCdf(int nDof, double dT)
{
    if (nDof > kLargestDof)
        nDof = kLargestDof;
    if (nDof <= 0)
        return 0;
    const double dTheta = std::atan(dT / std::sqrt(static_cast<double>(nDof)));
    return nDof % 2 != 0 ? OddSeries(nDof, dTheta) : EvenSeries(nDof, dT);
}

// Each value of F is clamped; an undefined one (from an undefined or infinite t) passes.
double ClampedProbability(double dF)
{
    if (dF <= 0)
        return 0;
    if (dF >= 1)
        return 1;
    return dF;
}

// n - 1 would wrap for the smallest int; any n of 1 or less has no degree of freedom,
// which the distribution treats alike.
int DegreesOfFreedom(int nN)
{
    return nN > INT_MIN ? nN - 1 : nN;
}

} // namespace

double CEvaluator::StudentCdf(int nDof, double dT)
{
    return ClampedProbability(kCentre + CentredCdf(nDof, dT));
}

double CEvaluator::StudentCdfScaled(double dX, double dS, int nN, double dMean)
{
    return StudentCdf(DegreesOfFreedom(nN), (dX - dMean) / dS);
}

// F(h/s) - F(-h/s), from one series: the half-width search calls it again and again.
double CEvaluator::StudentTwoSided(double dS, int nN, double dH)
{
    const double dCentred = CentredCdf(DegreesOfFreedom(nN), dH / dS);
    return ClampedProbability(kCentre + dCentred) - ClampedProbability(kCentre - dCentred);
}

// The half-width to the last digit: the bisection goes on until its interval can shrink no
// further. A probability of 0 or below is reached at 0, with no search.
double CEvaluator::StudentHalfWidth(double dS, int nN, double dP)
{
    // A negative s never has a half-width: its search used to run into the evaluation limit.
    if (dP <= 0 || dS < 0)
        return 0;
    if (dP >= 1)
        dP = kLargestProbability;

    // Double h until the probability reaches p. A probability that cannot be compared
    // with p (undefined) also ends the search, on the side of "reached".
    int nEvaluations = 0;
    double dH = kStartFactor * dS;
    // A start of 0 (s = 0, or an s so small that a quarter of it rounds to 0) never grows:
    // its doubling would only run into the evaluation limit, which gives 0 too.
    if (dH == 0)
        return 0;
    do {
        dH = dH + dH;
        if (++nEvaluations > kEvaluationLimit)
            return 0;
    } while (StudentTwoSided(dS, nN, dH) < dP);

    double dLow = 0;
    double dHigh = dH;
    for (;;) {
        const double dMid = (dLow + dHigh) * 0.5;
        if (dMid == dLow || dMid == dHigh)
            return dMid;
        if (++nEvaluations > kEvaluationLimit)
            return 0;
        if (StudentTwoSided(dS, nN, dMid) < dP)
            dLow = dMid;
        else
            dHigh = dMid;
    }
}

CString CEvaluator::FuncStudent(CString strArgs)
{
    const double dS = TakeArgumentValue(strArgs);
    const int nN = TakeWholeArgument(strArgs);
    const double dD = TakeArgumentValue(strArgs);
    return RealText(StudentTwoSided(dS, nN, dD));
}

CString CEvaluator::FuncTrust(CString strArgs)
{
    const double dS = TakeArgumentValue(strArgs);
    const int nN = TakeWholeArgument(strArgs);
    const double dP = TakeArgumentValue(strArgs);
    return RealText(StudentHalfWidth(dS, nN, dP));
}
