#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

/// One mapping of this process's memory, from the kernel's account of it.
struct Mapping {
    std::uintptr_t Begin = 0;
    std::uintptr_t End = 0;
    /// The file or the kind, such as "[heap]"; empty for anonymous memory.
    std::string Name;
    std::int64_t ResidentKilobytes = 0;
    /// The line of the kernel's flags for it, such as "VmFlags: rd wr mr mw me ac sd hg".
    std::string Flags;

    bool Contains(const void* address) const;
};

/// Every mapping of this process's memory now, in the order of their addresses. Empty where the system keeps no
/// account.
std::vector<Mapping> ReadProcessMappings();

}  // namespace Testing
