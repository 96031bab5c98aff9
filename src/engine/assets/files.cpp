#include "engine/assets/files.h"

#include <cstdint>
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

void MappedFile::ReleasePages(std::string_view part) const {
    const auto begin = reinterpret_cast<std::uintptr_t>(part.data());
    const auto end = begin + part.size();
    const auto mappedBegin = reinterpret_cast<std::uintptr_t>(_bytes.data());
    if (part.empty() || begin < mappedBegin || end > mappedBegin + _bytes.size()) {
        return;
    }
    // The mapping is private and never written, so its pages are the file's own: nothing is lost, not even of the
    // neighbours that share the first and last pages. The mapping starts on a page and covers its last page whole.
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t firstPage = begin / pageSize * pageSize;
    const std::uintptr_t endPage = (end + pageSize - 1) / pageSize * pageSize;
    madvise(reinterpret_cast<void*>(firstPage), endPage - firstPage, MADV_DONTNEED);
}

void MappedFile::ReleaseAllPages() const {
    // The mapping starts on a page and its last page lies wholly within it, past the end of the file too.
    if (!_bytes.empty()) {
        madvise(const_cast<char*>(_bytes.data()), _bytes.size(), MADV_DONTNEED);
    }
}

std::filesystem::path GetProgramPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::filesystem::path FindBakedFolder(std::string_view name) {
    const std::filesystem::path folder = GetProgramPath().parent_path();
    // Apart from share/<program>, which an install into ~/.local shares with the player's data folder.
    const std::filesystem::path installed =
        folder.parent_path() / "share" / "games" / GetProgramPath().filename() / name;
    return std::filesystem::exists(installed) ? installed : folder / name;
}

}  // namespace Engine
