/*
 * Reads INI files once and keeps them parsed in a map by bare name. Loading fills the map, and the
 * getters build on one another, from file to section to value, without ever loading.
 */
#include "content/services/configuration_manager.h"

#include "engine/data/files.h"

namespace Game {

ConfigurationManager::ConfigurationManager(std::filesystem::path basePath, std::vector<std::string> autoLoad)
    : _basePath(std::move(basePath)), _autoLoad(std::move(autoLoad)) {}

void ConfigurationManager::Construct() {
    // A name listed twice does no harm; a file that cannot be read ends the loop with its
    // exception.
    for (const std::string& fileName : _autoLoad) {
        LoadFile(fileName);
    }
}

void ConfigurationManager::LoadFile(const std::string& fileName) {
    if (_files.contains(fileName)) {
        return;
    }
    // "tuning" becomes "tuning.ini" in the base folder. If reading throws, nothing is stored, so a
    // later call tries again.
    _files.emplace(fileName, IniFile::Parse(Engine::ReadFile(_basePath / (fileName + ".ini"))));
}

const IniFile& ConfigurationManager::GetFile(const std::string& fileName) const {
    const auto found = _files.find(fileName);
    if (found == _files.end()) {
        throw IniFileNotLoadedException();
    }
    // The reference survives later loads, since a std::map does not move its elements.
    return found->second;
}

const IniSection& ConfigurationManager::GetSection(const std::string& fileName, std::string_view section) const {
    return GetFile(fileName)[section];
}

std::string ConfigurationManager::GetValue(const std::string& fileName, std::string_view section,
                                           std::string_view key) const {
    return GetSection(fileName, section).GetText(key);
}

}  // namespace Game
