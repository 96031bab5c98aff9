#pragma once

#include <exception>
#include <filesystem>
#include <map>

#include "core/prelude.h"
#include "engine/data/ini.h"

namespace Game {

/// Asked for a file that was never loaded.
class IniFileNotLoadedException : public std::exception {};

/// Settings in INI files of the build's own read-only content, looked up by file, section and key.
///
///     _configuration->LoadFile("tuning");
///     const std::string speed = _configuration->GetValue("tuning", "workers", "speed");
class ConfigurationManager final : public Service {
public:
    /// Files are named without their folder and extension.
    ConfigurationManager(std::filesystem::path basePath, std::vector<std::string> autoLoad);

    /// Loads the folder's file of that name, unless it is loaded already. Throws `FileError` when it cannot be read.
    void LoadFile(const std::string& fileName);

    /// These throw `IniFileNotLoadedException` for a file that was never loaded.
    const IniFile& GetFile(const std::string& fileName) const;
    const IniSection& GetSection(const std::string& fileName, std::string_view section) const;
    /// Empty when the section has no such key.
    std::string GetValue(const std::string& fileName, std::string_view section, std::string_view key) const;

private:
    void Construct() override;

    std::filesystem::path _basePath;
    std::vector<std::string> _autoLoad;
    std::map<std::string, IniFile, std::less<>> _files;
};

}  // namespace Game
