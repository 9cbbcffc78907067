// A real sum that counts a total which cancels to within the rounding of its own terms as
// 0, so that 0.1+0.2-0.3 is 0 rather than the 5.55e-17 that binary fractions leave over.
// Only a term of the opposite sign to the running total can cancel it; a term added after
// an exact cancellation is kept whole. It knows nothing of texts.
#pragma once

class CCancellingSum {
public:
    void Add(double dTerm);
    double Total() const { return m_dTotal; }

    // The sum of two terms by the same rule.
    static double OfTwo(double dFirst, double dSecond);

private:
    double m_dTotal = 0;
    double m_dLargest = 0; // the largest magnitude among the terms and running totals
    double m_dTerms = 0;   // counted in a double: a text may hold more terms than an int counts
};
