#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// A whole file as read-only memory, which the system pages in as it is read. Throws `std::system_error`.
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

/// Throws `std::system_error`.
std::string ReadWholeFile(const std::filesystem::path& path);

/// Writes a file, and the folders above it, so that a reader sees the old one or the new one and never a part. Throws
/// `std::system_error`.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// The running program's own file.
std::filesystem::path GetProgramPath();

/// The bake's "assets" or "content" folder: beside the program in a build, under `share/` once installed.
std::filesystem::path FindBakedFolder(std::string_view name);

}  // namespace Engine
