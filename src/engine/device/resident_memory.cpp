#include "engine/device/resident_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

namespace Engine {

namespace {

/// From a line such as "VmRSS:   123456 kB" of the kernel's account of this process.
std::int64_t ReadStatusBytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        if (name.size() == field.size() + 1 && name.starts_with(field) && name.back() == ':') {
            std::int64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

#if defined(__linux__)
/// Where the heap that grows by moving the program's break begins: the 47th field of the kernel's account of the
/// process, counted after its name, which is in brackets and may hold spaces.
std::uintptr_t ReadHeapStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return 0;
    }
    std::istringstream fields(line.substr(nameEnd + 1));
    constexpr int FieldsBeforeStart = 44;
    std::string skipped;
    for (int field = 0; field < FieldsBeforeStart; ++field) {
        fields >> skipped;
    }
    std::uintptr_t start = 0;
    fields >> start;
    return start;
}
#endif

}  // namespace

void ResidentMemory::ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ResidentMemory::BackHeapWithLargePages() {
#if defined(__linux__)
    static const std::uintptr_t start = ReadHeapStart();
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (start != 0 && end > start) {
        // Only a hint: a system without large pages says no, and the heap stays as it was.
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
#endif
}

void ResidentMemory::MapBlocksAlone(std::int64_t bytes) {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
    // The heap's own rule would have set the trim bound to twice the mapping bound, but it moves both only while the
    // mapping bound is its own, and the first large blocks freed at start-up may have raised it to megabytes by now.
    // The heaps of the other threads give back only what lies above that bound, and a trim does not reach it.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
#else
    static_cast<void>(bytes);
#endif
}

void ResidentMemory::LimitHeaps(int count) {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, count);
#else
    static_cast<void>(count);
#endif
}

ResidentMemory ResidentMemory::Read() {
    return {.Now = ReadStatusBytes("VmRSS"), .Peak = ReadStatusBytes("VmHWM")};
}

}  // namespace Engine
