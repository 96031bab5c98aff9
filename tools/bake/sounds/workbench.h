#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// A private folder in which other programs are run on files. It is removed with everything in it.
class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;
    ~Workbench();

    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;

    /// Runs a program in the folder, without a shell, and answers what it printed. Throws when it fails.
    std::string Run(std::vector<std::string> command) const;

private:
    std::filesystem::path _folder;
};

}  // namespace Bake
