#include "WindowLoader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "WindowEntry.h"

namespace {

// The folder of the running executable, whatever the name it was started by.
std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

int RunWindow(int argc, char** argv)
{
    const std::filesystem::path folder = ExecutableFolder();
    const std::filesystem::path candidates[] = {
        folder / QUARNEL1_WINDOW_MODULE,
        folder / QUARNEL1_WINDOW_INSTALLED_FOLDER / QUARNEL1_WINDOW_MODULE,
    };
    std::string failure;
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        if (!std::filesystem::exists(candidate, error))
            continue;
        // Everything resolved now: a broken module fails here, not halfway through the window.
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            failure = dlerror();
            break;
        }
        if (auto entry = reinterpret_cast<WindowEntryFunction>(dlsym(module, kWindowEntryName)))
            return entry(argc, argv);
        failure = candidate.string() + " : " + kWindowEntryName + " introuvable";
        break;
    }
    if (failure.empty())
        failure = std::string(QUARNEL1_WINDOW_MODULE) + " introuvable dans « " + folder.string() + " » ni dans « "
                  + (folder / QUARNEL1_WINDOW_INSTALLED_FOLDER).lexically_normal().string() + " »";
    std::fprintf(stderr, "quarnel1: la fenêtre ne peut pas être ouverte : %s\n", failure.c_str());
    return 1;
}
