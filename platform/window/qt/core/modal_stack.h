// Private: the dialogs whose modal loops run and have not been ended, innermost last.
#pragma once

#include "framework.h"

#include <vector>

std::vector<CDialog*>& AfxModalDialogs();
