#pragma once

#include <string>

// quarnel1's modules (the window, the printing) are looked for beside the executable (the
// build tree), then where the installation puts them, relative to the executable. Loads
// moduleFile and gives its function entryName, or nullptr and, in failure, why (French).
void* LoadModuleEntry(const char* moduleFile, const char* entryName, std::string* failure);
