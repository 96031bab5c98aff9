#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

/// A folder laid out like `assets/`.
struct Layer {
    std::filesystem::path Root;
    /// If not empty, the one sub-folder that counts.
    std::string Only;
};

struct Options {
    /// A file in a later layer hides the one with the same path in an earlier layer.
    std::vector<Layer> Layers;
    /// Gets `assets/`, which ships with the program, and `content/`, which a web server serves.
    std::filesystem::path Output;
    /// Keeps slow products between runs. Several bakes may share it.
    std::filesystem::path Cache;
};

struct Result {
    /// Each reads "file:line: message".
    std::vector<std::string> Errors;
    /// Neither a source nor this program has changed since the last good run, so nothing was done.
    bool WasUpToDate = false;
};

/// Imports, writes and checks the assets. It runs an engine of its own, so no other may be running.
Result Run(const Options& options);

}  // namespace Bake
