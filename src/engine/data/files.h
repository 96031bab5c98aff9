#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A file that could not be read or written. The message names it and gives the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FileAccess { Usual, OwnerOnly };

/// The whole file, as bytes. Throws `FileError`.
std::string ReadFile(const std::filesystem::path& path);
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// Replaces the file in one step and waits for the disk: after a crash it holds the old bytes or the new ones.
/// Like the next two, it makes missing folders and throws `FileError`.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Usual);
/// Replaces it in one step without waiting, for a file that can be made again.
void WriteCacheFile(const std::filesystem::path& path, std::string_view bytes);
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Engine
