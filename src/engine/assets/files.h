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
    /// Drops from memory the pages that `part`, a part of these bytes, touches; the system reads them from the file
    /// again when they are next touched. A page that it shares with a neighbour goes too: a part smaller than a page
    /// would keep it, and the system may have mapped a block of megabytes around it, which goes whole.
    void ReleasePages(std::string_view part) const;
    /// Drops all of its pages from memory, however they came in: the system reads more around a page that is touched.
    void ReleaseAllPages() const;

private:
    std::string_view _bytes;
};

/// The running program's own file.
std::filesystem::path GetProgramPath();

/// The bake's "assets" or "content" folder: beside the program in a build, under `share/games/<program>/` once
/// installed.
std::filesystem::path FindBakedFolder(std::string_view name);

}  // namespace Engine
