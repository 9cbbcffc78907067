// The program's resources as the layer finds them: by id, in the installed module.
#include "core/resource_lookup.h"

#include "cstring.h"

namespace {

ResourceModule& InstalledModule()
{
    // There is one module per process, a default-constructed one until AfxSetResourceModule
    // replaces it whole.
    static ResourceModule module;
    return module;
}

// A linear scan that returns the first match, so a repeated id resolves to the earliest entry. It
// returns null when no entry matches.
template <typename Resource>
const Resource* FindById(std::span<const Resource> resources, UINT nID)
{
    for (const Resource& resource : resources)
        if (resource.id == nID)
            return &resource;
    return nullptr;
}

} // namespace

void AfxSetResourceModule(const ResourceModule& module)
{
    InstalledModule() = module;
}

const ResourceModule& AfxGetResourceModule()
{
    return InstalledModule();
}

const DialogTemplate* AfxFindDialogTemplate(UINT nID)
{
    return FindById(InstalledModule().dialogs, nID);
}

const IconResource* AfxFindIcon(UINT nID)
{
    return FindById(InstalledModule().icons, nID);
}

BOOL CString::LoadString(UINT nID)
{
    // A missing id leaves the string empty and returns FALSE. AfxGetAppName relies on that FALSE
    // to fall back to the program name.
    const StringResource* resource = FindById(InstalledModule().strings, nID);
    *this = resource ? resource->text : "";
    return resource != nullptr;
}
