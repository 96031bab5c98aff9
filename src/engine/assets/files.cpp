#include "engine/assets/files.h"

#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Engine {
namespace {

[[noreturn]] void FailOnFile(int error, const std::string& action, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), "Cannot " + action + " " + path.string());
}

}  // namespace

MappedFile::MappedFile(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        FailOnFile(errno, "read", path);
    }
    const auto size = static_cast<size_t>(lseek(file, 0, SEEK_END));
    void* memory = size == 0 ? nullptr : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    const int error = errno;
    close(file);
    if (memory == MAP_FAILED) {
        FailOnFile(error, "read", path);
    }
    _bytes = {static_cast<const char*>(memory), size};
}

MappedFile::~MappedFile() {
    if (!_bytes.empty()) {
        munmap(const_cast<char*>(_bytes.data()), _bytes.size());
    }
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    return std::string(MappedFile(path).GetBytes());
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".draft" + std::to_string(gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        const int error = errno;
        unlink(draft.c_str());
        FailOnFile(error, "write", path);
    }
    std::filesystem::rename(draft, path);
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
