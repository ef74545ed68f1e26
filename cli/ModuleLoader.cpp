#include "ModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

// The folder of the running executable, whatever the name it was started by.
std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

void* LoadModuleEntry(const char* moduleFile, const char* entryName, std::string* failure)
{
    const std::filesystem::path folder = ExecutableFolder();
    const std::filesystem::path candidates[] = {
        folder / moduleFile,
        folder / QUARNEL1_MODULE_INSTALLED_FOLDER / moduleFile,
    };
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        if (!std::filesystem::exists(candidate, error))
            continue;
        // Functions are bound on their first call: binding all of them now would delay the
        // window by a millisecond and more for the many it never calls. A module is built with
        // this executable, and a missing library or data symbol still fails here.
        void* module = dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (module == nullptr) {
            *failure = dlerror();
            return nullptr;
        }
        if (void* entry = dlsym(module, entryName))
            return entry;
        *failure = candidate.string() + " : " + entryName + " introuvable";
        return nullptr;
    }
    *failure = std::string(moduleFile) + " introuvable dans « " + folder.string() + " » ni dans « "
               + (folder / QUARNEL1_MODULE_INSTALLED_FOLDER).lexically_normal().string() + " »";
    return nullptr;
}
