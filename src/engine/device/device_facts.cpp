/*
 * Collects facts about a Linux machine from uname, sysconf, the environment and a few system
 * files. A value that cannot be read from a file is replaced by a fallback from the caller.
 */
#include "engine/device/device_facts.h"

#include <cstdlib>
#include <fstream>

#include <sys/utsname.h>
#include <unistd.h>

namespace Engine {

namespace {

/// The rest of the first line that starts with `key`, without the separators and quotes around it.
std::string ReadSystemValue(const char* path, std::string_view key, std::string fallback) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // A line such as `PRETTY_NAME="Some Linux"` yields `Some Linux`. A matching line with no
        // value is passed over, and an empty key takes the first line that has one.
        const size_t start = line.find_first_not_of(" \t:=\"", key.size());
        if (line.starts_with(key) && start != std::string::npos) {
            return line.substr(start, line.find_last_not_of(" \"") + 1 - start);
        }
    }
    return fallback;
}

std::string_view ReadLocale() {
    // The first variable that is set and not empty wins, so LANGUAGE goes before LANG. The view
    // points into the environment and should be used at once.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) {
            return value;
        }
    }
    return "C";
}

}  // namespace

DeviceFacts DeviceFacts::Detect() {
    utsname system{};
    uname(&system);
    DeviceFacts facts;
    facts.Language = LanguageOfLocale(ReadLocale());
    facts.Model = ReadSystemValue("/sys/class/dmi/id/product_name", "", facts.Model);
    facts.Name = system.nodename;
    facts.OperatingSystem += std::string(" ") + system.release;
    facts.OperatingSystem += " " + ReadSystemValue("/etc/os-release", "PRETTY_NAME", system.machine);
    facts.Processor = ReadSystemValue("/proc/cpuinfo", "model name", system.machine);
    facts.ProcessorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    facts.ProcessorMegahertz = std::atoi(ReadSystemValue("/proc/cpuinfo", "cpu MHz", "0").c_str());
    // The product is taken before the shift: 4,194,304 pages of 4096 bytes give 16,384.
    facts.MemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    return facts;
}

}  // namespace Engine
