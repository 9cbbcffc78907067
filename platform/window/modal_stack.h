// Private: the dialogs whose modal loops run, innermost last.
#pragma once

#include "framework.h"

#include <vector>

std::vector<CDialog*>& AfxModalDialogs();
