#pragma once

#include <functional>
#include <string>

#include "engine/application/command_line.h"

namespace Engine {

/// A whole program: the command line, the data folder, the window, the frames and the script.
///
///     int main(int argc, char** argv) {
///         return Application{.Name = "game", .Title = "Game", .Version = "1.0", .Start = StartGame}.Run(argc, argv);
///     }
struct Application {
    /// Names the default data folder and begins each message.
    std::string Name;
    std::string Title;
    std::string Version;
    /// Runs before the first frame, with the engine up. An exception ends the program with its message.
    std::function<void(const CommandLine&)> Start;
    /// By default, the assets that were baked or installed with the program.
    std::filesystem::path AssetDirectory;

    /// Answers the exit code: 0 after an orderly quit, 2 for a bad option, and 1 for any other failure.
    int Run(int argc, const char* const* argv) const;
};

}  // namespace Engine
