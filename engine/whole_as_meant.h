// A real read as a whole number is taken as the user meant it: 4.35*100 is
// 434.99999999999994 in binary, but int() of it must be 435. A value a few units in the
// last place from a whole number counts as that number; any other is left as it is.
#pragma once

// The whole number x counts as, or x itself. An x that is not whole and lies below 1e14
// in magnitude is rounded to the 15 significant digits a double always holds; if that
// gives a whole number, x counts as it. A whole x is never moved.
double WholeAsMeant(double dX);

// Whether x counts as a whole number; *pdWhole receives WholeAsMeant(x) either way.
bool CountsAsWhole(double dX, double* pdWhole);
