// A slow disk for the benchmarks, loaded before the C library with LD_PRELOAD:
// every fsync and fdatasync waits XB_SYNC_DELAY_US microseconds (3,000 when
// unset, a phone's flash under load) before the real sync runs. It changes
// no byte written, so a benchmark times the same work on a slower disk.

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>

namespace {

using SyncCall = int (*)(int);

std::chrono::microseconds SyncDelay() {
    static const std::chrono::microseconds delay = [] {
        const char* text = std::getenv("XB_SYNC_DELAY_US");
        if (!text || !*text) return std::chrono::microseconds(3000);
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        return std::chrono::microseconds(*end == '\0' && value >= 0 ? value : 3000);
    }();
    return delay;
}

int SlowSync(const char* name, int descriptor) {
    // Looked up on every call: the loader may run a sync before static
    // initialisation, and dlsym is cheap beside the wait.
    const auto real = reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name));
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    std::this_thread::sleep_for(SyncDelay());
    return real(descriptor);
}

} // namespace

extern "C" int fsync(int descriptor) {
    return SlowSync("fsync", descriptor);
}

extern "C" int fdatasync(int descriptor) {
    return SlowSync("fdatasync", descriptor);
}
