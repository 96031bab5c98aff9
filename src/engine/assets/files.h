#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// A whole file as read-only memory, which the system pages in as it is read. Throws `FileError`.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view GetBytes() const { return _bytes; }

private:
    std::string_view _bytes;
};

/// The running program's own file.
std::filesystem::path GetProgramPath();

/// The bake's "assets" or "content" folder: beside the program in a build, under `share/` once installed.
std::filesystem::path FindBakedFolder(std::string_view name);

}  // namespace Engine
