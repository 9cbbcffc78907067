// Private: finds a resource of the module that AfxSetResourceModule installed.
#pragma once

#include "resource_module.h"

const DialogTemplate* AfxFindDialogTemplate(UINT nID);
const IconResource* AfxFindIcon(UINT nID);
