#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// The last good copy of a remote patch, kept in the data folder so that it applies before, or without, a download.
/// A versioned copy carries the game version in its name ("patch_chest_v2.json_2.14.0.5"), so that a new version
/// never reads the patches of an old one.
class PatchCopy {
public:
    static PatchCopy Versioned(std::string_view fileName);
    static PatchCopy Plain(std::string_view fileName);

    const std::filesystem::path& GetPath() const { return _path; }

    /// Nothing when there is no copy or it cannot be read.
    std::optional<std::string> Read() const;
    /// Throws when the copy cannot be written.
    void Write(std::string_view text) const;
    /// True also when there was no copy.
    bool Delete() const;

private:
    explicit PatchCopy(std::filesystem::path path) : _path(std::move(path)) {}
    /// The name must stay inside the data folder: one that could leave it is refused.
    static std::filesystem::path InDataFolder(std::string_view name);

    std::filesystem::path _path;
};

}  // namespace Game
