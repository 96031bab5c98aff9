#include "engine/data/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/data/format.h"

namespace Engine {

namespace {

[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path) {
    const std::string reason = std::generic_category().message(errno);
    throw FileError(Format("Cannot {0} {1}: {2}", action, path.string(), reason));
}

/// What `open` returned.
struct Descriptor {
    int Value;
};

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags, mode_t mode = 0666)
        : OpenFile(path, Descriptor{open(path.c_str(), flags | O_CLOEXEC, mode)}) {}
    OpenFile(const std::filesystem::path& path, Descriptor descriptor) : _path(path), _descriptor(descriptor.Value) {
        if (_descriptor < 0) {
            ThrowFileError("open", _path);
        }
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() {
        std::string bytes;
        char buffer[1 << 16];
        while (const ssize_t count = read(_descriptor, buffer, sizeof buffer)) {
            bytes.append(buffer, Transferred(count, "read"));
        }
        return bytes;
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            bytes.remove_prefix(Transferred(write(_descriptor, bytes.data(), bytes.size()), "write"));
        }
    }

    void WaitForDisk() {
        // Some file systems cannot do this for a folder, and say so with EINVAL.
        if (fsync(_descriptor) != 0 && errno != EINVAL) {
            ThrowFileError("write", _path);
        }
    }

private:
    size_t Transferred(ssize_t count, std::string_view action) const {
        if (count < 0 && errno != EINTR) {
            ThrowFileError(action, _path);
        }
        return count < 0 ? 0 : count;
    }

    std::filesystem::path _path;
    int _descriptor;
};

/// A failure here shows when the file is opened.
std::filesystem::path MakeFolderFor(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, mode_t mode, bool isDurable) {
    const std::filesystem::path folder = MakeFolderFor(path);
    const std::string draftPath = Format("{0}.{1}.tmp", path.string(), gettid());
    unlink(draftPath.c_str());
    try {
        OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL, mode);
        draft.Write(bytes);
        if (isDurable) {
            draft.WaitForDisk();
        }
        if (rename(draftPath.c_str(), path.c_str()) != 0) {
            ThrowFileError("replace", path);
        }
    } catch (const FileError&) {
        unlink(draftPath.c_str());
        throw;
    }
    if (isDurable) {
        OpenFile(folder, O_RDONLY).WaitForDisk();
    }
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<std::string> TryReadFile(const std::filesystem::path& path) {
    // A file that is not there, the usual answer, is told without an exception.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    try {
        return OpenFile(path, Descriptor{descriptor}).ReadAll();
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    ReplaceFile(path, bytes, access == FileAccess::OwnerOnly ? 0600 : 0666, true);
}

void WriteCacheFile(const std::filesystem::path& path, std::string_view bytes) {
    ReplaceFile(path, bytes, 0666, false);
}

void AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    MakeFolderFor(path);
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

}  // namespace Engine
