#include "FontLoading.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <system_error>
#include <thread>

namespace {

// The reading's thread, joined by the first wait or, if nothing waited (a run refused before it
// drew), when the program ends.
struct Loading {
    std::mutex mutex;
    std::thread thread;
    bool started = false;

    ~Loading()
    {
        if (thread.joinable())
            thread.join();
    }
};

Loading& TheLoading()
{
    static Loading loading;
    return loading;
}

}  // namespace

void StartLoadingFonts()
{
    Loading& loading = TheLoading();
    const std::lock_guard lock(loading.mutex);
    if (loading.started)
        return;
    loading.started = true;
    try {
        loading.thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: the first look-up reads the configuration itself.
    }
}

void WaitForLoadedFonts()
{
    Loading& loading = TheLoading();
    const std::lock_guard lock(loading.mutex);
    if (loading.thread.joinable())
        loading.thread.join();
}
