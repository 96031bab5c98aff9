#pragma once

#include <map>

#include "tools/bake/bake.h"
#include "tools/bake/importer.h"

namespace Bake {

/// The files of all layers, seen as one folder. Hidden files do not count.
class SourceTree {
public:
    explicit SourceTree(const std::vector<Layer>& layers);

    /// Changes whenever a file is added, removed or written, or the running program is. It reads no file.
    std::string GetFingerprint() const;

    /// The empty folder stands for the files that no importer claims.
    std::vector<Source> Read(std::string_view folder, std::string_view extension) const;

private:
    /// By the path under the layer's root.
    std::map<std::string, std::filesystem::path> _files;
};

}  // namespace Bake
