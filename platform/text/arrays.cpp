#include "arrays.h"

// The arrays are templates; this unit keeps one instantiation of each in the library.
template class CCheckedArray<CString>;
template class CCheckedArray<UINT>;
