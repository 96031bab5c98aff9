#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// An option that is unknown or has a bad value. The game's start hook may throw it for its own options.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The program's options. A text that was not given is empty.
struct CommandLine {
    /// Takes "--name value" and "--name=value". Throws `UsageError`.
    static CommandLine Parse(std::span<const char* const> arguments);
    static std::string GetHelp(std::string_view program);

    std::filesystem::path DataDirectory;
    /// A name or a file; the game decides what it means.
    std::string Settings;
    /// An http or https address, or "none".
    std::string Server;
    int Width = 1280;
    int Height = 720;
    bool IsHeadless = false;
    std::optional<std::uint64_t> Seed;
    /// A file, or "-" for standard input.
    std::string Script;
    bool WantsHelp = false;
    bool WantsVersion = false;
};

}  // namespace Engine
