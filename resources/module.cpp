// The program's resource module as the layer's entry installs it.
#include "resource_tables.h"

const ResourceModule& AfxGetModuleResources()
{
    static const ResourceModule module = {BrimloxDialogTemplates(), BrimloxStrings(), BrimloxIcons()};
    return module;
}
