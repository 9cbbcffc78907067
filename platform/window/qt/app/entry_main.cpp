// The program's entry: installs the resources the program links, then hands over to the
// layer's start-up, which runs the application object's InitInstance.
#include "framework.h"

int main(int argc, char** argv)
{
    AfxSetResourceModule(AfxGetModuleResources());
    return AfxWinMain(argc, argv);
}
