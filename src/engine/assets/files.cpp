#include "engine/assets/files.h"

#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/data/files.h"

namespace Engine {
namespace {

[[noreturn]] void FailToMap(int error, const std::filesystem::path& path) {
    throw FileError("Cannot read " + path.string() + ": " + std::generic_category().message(error));
}

}  // namespace

MappedFile::MappedFile(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        FailToMap(errno, path);
    }
    const auto size = static_cast<size_t>(lseek(file, 0, SEEK_END));
    void* memory = size == 0 ? nullptr : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    const int error = errno;
    close(file);
    if (memory == MAP_FAILED) {
        FailToMap(error, path);
    }
    _bytes = {static_cast<const char*>(memory), size};
}

MappedFile::~MappedFile() {
    if (!_bytes.empty()) {
        munmap(const_cast<char*>(_bytes.data()), _bytes.size());
    }
}

std::filesystem::path GetProgramPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::filesystem::path FindBakedFolder(std::string_view name) {
    const std::filesystem::path folder = GetProgramPath().parent_path();
    const std::filesystem::path installed = folder.parent_path() / "share" / GetProgramPath().filename() / name;
    return std::filesystem::exists(installed) ? installed : folder / name;
}

}  // namespace Engine
