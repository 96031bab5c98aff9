#include "engine/device/resident_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <thread>

#if defined(__linux__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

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
/// A line of the kernel's list of mappings reads "start-end permissions offset device inode path". The code of the
/// program and of its libraries is mapped from their files and never written, so only such a private mapping of a
/// file that may run and may not be written holds nothing but the file's bytes.
void ReleaseIfCode(std::string_view line) {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    const char* last = line.data() + line.size();
    const auto [afterBegin, beginError] = std::from_chars(line.data(), last, begin, 16);
    if (beginError != std::errc() || afterBegin == last || *afterBegin != '-') {
        return;
    }
    const auto [afterEnd, endError] = std::from_chars(afterBegin + 1, last, end, 16);
    const std::string_view rest(afterEnd, last);
    if (endError != std::errc() || end <= begin || !rest.starts_with(" r-xp ") || rest.find(" /") == rest.npos) {
        return;
    }
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

/// Reads the list without the heap, on a thread that may outlive the objects of the program as it ends.
void ReleaseCodePagesNow() {
    const int maps = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0) {
        return;
    }
    constexpr size_t BufferSize = 1 << 16;
    std::array<char, BufferSize> buffer{};
    size_t kept = 0;
    for (ssize_t count = 0; (count = read(maps, buffer.data() + kept, buffer.size() - kept)) > 0;) {
        const std::string_view text(buffer.data(), kept + static_cast<size_t>(count));
        size_t lineStart = 0;
        for (size_t lineEnd = 0; (lineEnd = text.find('\n', lineStart)) != text.npos; lineStart = lineEnd + 1) {
            ReleaseIfCode(text.substr(lineStart, lineEnd - lineStart));
        }
        kept = text.size() - lineStart;
        // A line longer than the whole buffer is no mapping of code.
        kept = kept == buffer.size() ? 0 : kept;
        std::memmove(buffer.data(), buffer.data() + lineStart, kept);
    }
    close(maps);
}
#endif

}  // namespace

void ResidentMemory::ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// Some thousand mappings take a few milliseconds, so a thread of its own goes through them, one at a time.
void ResidentMemory::ReleaseIdleCode() {
#if defined(__linux__)
    static std::atomic<bool> isReleasing = false;
    if (isReleasing.exchange(true)) {
        return;
    }
    std::thread([] {
        ReleaseCodePagesNow();
        isReleasing = false;
    }).detach();
#endif
}

void ResidentMemory::MapBlocksAlone(std::int64_t bytes) {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
#else
    static_cast<void>(bytes);
#endif
}

ResidentMemory ResidentMemory::Read() {
    return {.Now = ReadStatusBytes("VmRSS"), .Peak = ReadStatusBytes("VmHWM")};
}

}  // namespace Engine
