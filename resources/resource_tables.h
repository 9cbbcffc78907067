// The parts of the program's resource module, one per file.
#pragma once

#include "resource.h"

#include "framework.h"

std::span<const DialogTemplate> BrimloxDialogTemplates();
std::span<const StringResource> BrimloxStrings();
std::span<const IconResource> BrimloxIcons();
