/*
 * Reads the kernel's text about this process's memory and turns it into a list. A header line
 * opens a new entry, and the figure lines after it fill in the last entry.
 */
#include "tests/support/process_mappings.h"

#include <fstream>
#include <sstream>

namespace Testing {

bool Mapping::Contains(const void* address) const {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    // The end is exclusive: an address where two mappings meet belongs to the later one.
    return Begin <= at && at < End;
}

std::vector<Mapping> ReadProcessMappings() {
    std::ifstream account("/proc/self/smaps");
    std::vector<Mapping> mappings;
    for (std::string line; std::getline(account, line);) {
        // A mapping begins with its range of addresses; the lines of its figures begin with their names.
        std::istringstream fields(line);
        Mapping mapping;
        char dash = 0;
        std::string permissions;
        std::string offset;
        std::string device;
        std::string inode;
        // The name of a figure can begin with a hexadecimal digit, as "AnonHugePages" does, so a
        // first number alone does not prove a header.
        if (fields >> std::hex >> mapping.Begin >> dash >> mapping.End && dash == '-' &&
            fields >> permissions >> offset >> device >> inode) {
            // Skips the padding and takes the rest of the line, since a path may contain spaces.
            // Without a name nothing is read and `Name` stays empty.
            fields >> std::ws;
            std::getline(fields, mapping.Name);
            mappings.push_back(mapping);
        } else if (!mappings.empty() && line.starts_with("Rss:")) {
            // `stoll` skips the leading spaces and stops at the unit.
            mappings.back().ResidentKilobytes = std::stoll(line.substr(4));
        } else if (!mappings.empty() && line.starts_with("VmFlags:")) {
            mappings.back().Flags = line;
        }
    }
    return mappings;
}

}  // namespace Testing
