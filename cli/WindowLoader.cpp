#include "WindowLoader.h"

#include <cstdio>
#include <string>

#include "ModuleLoader.h"
#include "WindowEntry.h"

int RunWindow(int argc, char** argv)
{
    std::string failure;
    if (auto entry = reinterpret_cast<WindowEntryFunction>(LoadModuleEntry(QUARNEL1_WINDOW_MODULE, kWindowEntryName, &failure)))
        return entry(argc, argv);
    std::fprintf(stderr, "quarnel1: la fenêtre ne peut pas être ouverte : %s\n", failure.c_str());
    return 1;
}
